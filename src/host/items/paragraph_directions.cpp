#include "host/items/paragraph_directions.h"

#include <QTextDocument>
#include <QTextOption>

namespace zv::host {

void ParagraphDirections::setDocument(QQuickTextDocument* document) {
    if (document == document_) return;
    disconnect(contents_);
    document_ = document;
    if (QTextDocument* text = document ? document->textDocument() : nullptr) {
        // After the input's own handler, which sets one direction for the whole text.
        contents_ =
            connect(text, &QTextDocument::contentsChanged, this, &ParagraphDirections::apply);
    }
    apply();
    Q_EMIT documentChanged();
}

void ParagraphDirections::apply() {
    QTextDocument* text = document_ ? document_->textDocument() : nullptr;
    // An empty text keeps the input's own alignment, which follows the interface's direction:
    // with no strong character, a block would otherwise put the caret at the left.
    if (!text || text->isEmpty()) return;
    QTextOption option = text->defaultTextOption();
    // No direction for the document: each block finds its own from its first strong character.
    // No horizontal alignment: each block then aligns to its own direction's start.
    const Qt::Alignment vertical = option.alignment() & Qt::AlignVertical_Mask;
    if (option.textDirection() == Qt::LayoutDirectionAuto && option.alignment() == vertical) return;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setAlignment(vertical);
    text->setDefaultTextOption(option);
}

}  // namespace zv::host
