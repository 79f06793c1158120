#pragma once
// Reads the interface of a QML module from the .qmltypes file that qmltyperegistrar writes: each
// C++ type with its QML names, its C++ base, and its properties, methods and signals.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zv::check {

struct Parameter {
    QString name, type;
};

struct Member {
    enum class Kind { Property, Method, Signal };
    Kind kind;
    QString name;
    QString type;  // a property's type, a method's return type ("" for void)
    bool pointer = false;
    bool list = false;
    QList<Parameter> parameters;
};

struct Component {
    QString className;     // "zv::host::ShellBridge"
    QString prototype;     // the C++ base, "" for none
    QStringList qmlNames;  // "Shell" for the export "Zentavo.Host/Shell 1.0"
    bool singleton = false;
    QList<Member> members;
};

struct Module {
    QHash<QString, Component> byClass;  // every component by its C++ name
    QHash<QString, QString> classOf;    // an exported QML name to its C++ name

    // The component exported as `qmlName`, or null.
    const Component* exported(const QString& qmlName) const;
    // Every member named `name` of `component` or of its bases within the module.
    QList<Member> lookup(const Component& component, const QString& name) const;
};

// The module described by the text of a .qmltypes file; nothing on a syntax error, with the
// reason in `error`.
std::optional<Module> parseQmlTypes(const QString& text, QString* error);

}  // namespace zv::check
