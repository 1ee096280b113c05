#include "textbox.h"

#include <QMimeData>

namespace vr {

namespace {

bool HoldsText(const QMimeData* source) {
    return source && source->hasText() && !source->text().isEmpty();
}

} // namespace

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (HoldsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

} // namespace vr
