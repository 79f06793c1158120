#pragma once
// Lays out each paragraph of a text input in the direction of its own first strong character
// and aligns it to that direction's start. A Qt Quick TextEdit takes one direction for its whole
// text, from the first paragraph, so an Arabic-script paragraph under a Latin one would run and
// align left to right.

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>

class QTextDocument;

namespace zv::host {

class ParagraphDirections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The input's `textDocument`.
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)

public:
    using QObject::QObject;
    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);

    // Called again whenever the input may have put its own single direction back.
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void documentChanged();

private:
    QPointer<QQuickTextDocument> document_;
    QMetaObject::Connection contents_;
};

}  // namespace zv::host
