#pragma once

#include <QPlainTextEdit>

namespace vr {

// Every multi-line text box of the program: a paste or drop of nothing (an emptied clipboard hands
// over data without a text) is refused, where a bare QPlainTextEdit crashes.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace vr
