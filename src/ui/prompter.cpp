#include "prompter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace vr {

namespace {

QMessageBox::Icon ToBoxIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Prompter::FileChoice AskForFile(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QStringLiteral("Save Config as..."));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QStringLiteral("Config file (*.CFG)"), QStringLiteral("All Files (*.*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    return {path, QFileInfo(path).fileName()};
}

} // namespace

void WidgetPrompter::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool WidgetPrompter::okCancel(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

Prompter::FileChoice WidgetPrompter::openFile(QWidget* parent) { return AskForFile(parent, QFileDialog::AcceptOpen); }

Prompter::FileChoice WidgetPrompter::saveFile(QWidget* parent) { return AskForFile(parent, QFileDialog::AcceptSave); }

} // namespace vr
