#include "configpreview.h"

#include "textbox.h"
#include "textfile.h"
#include "writer.h"

#include <QAction>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vr {

namespace {

// Columns and lines the text box shows at first: every generated line and most of a config.
constexpr int kColumns = 46;
constexpr int kLines = 30;
constexpr int kGap = 8; // pixels between the main window and the preview

} // namespace

ConfigPreview::ConfigPreview(GamePages& pages, Game game, QAction* saveAs, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pages(pages) {
    setObjectName(QStringLiteral("Frm_Preview"));
    setWindowTitle(QString::fromLatin1(PreviewTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_WindowPropagation);
    setModal(false);

    m_view = new TextBox(this);
    m_view->setObjectName(QStringLiteral("Txt_Preview"));
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(m_view->font());
    m_view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 20, metrics.lineSpacing() * 8);

    m_gameName = new QLabel(this);
    m_gameName->setObjectName(QStringLiteral("Lbl_PreviewGame"));
    m_saveAs = new QPushButton(QStringLiteral("Save As..."), this);
    m_saveAs->setObjectName(QStringLiteral("Cmd_PreviewSaveAs"));
    // Enter in the text box is not a click on Save As.
    m_saveAs->setAutoDefault(false);
    m_saveAs->setEnabled(saveAs->isEnabled());
    connect(m_saveAs, &QPushButton::clicked, saveAs, &QAction::trigger);
    connect(saveAs, &QAction::changed, m_saveAs,
            [this, saveAs] { m_saveAs->setEnabled(saveAs->isEnabled()); });
    addAction(saveAs); // its F12 works here too

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_gameName, 1);
    buttons->addWidget(m_saveAs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    const QMargins frame = m_view->contentsMargins();
    resize(layout->contentsMargins().left() + layout->contentsMargins().right() + frame.left() +
               frame.right() + metrics.horizontalAdvance(QString(kColumns, QLatin1Char('M'))) +
               m_view->verticalScrollBar()->sizeHint().width() +
               2 * static_cast<int>(m_view->document()->documentMargin()),
           metrics.lineSpacing() * kLines + m_saveAs->sizeHint().height());
    showGame(game);
}

void ConfigPreview::present() {
    if (!isVisible()) {
        if (QWidget* owner = parentWidget()) {
            // Beside the main window, so that the page stays in view while it is edited.
            const QRect main = owner->frameGeometry();
            const QScreen* screen = owner->screen();
            const QRect room = screen ? screen->availableGeometry() : QRect();
            const QSize size = frameGeometry().size().expandedTo(this->size());
            const QPoint right(main.right() + 1 + kGap, main.top());
            const QPoint left(main.left() - kGap - size.width(), main.top());
            if (room.contains(QRect(right, size)))
                move(right);
            else if (room.contains(QRect(left, size)))
                move(left);
        }
    }
    show();
    raise();
    activateWindow();
}

void ConfigPreview::showGame(Game game) {
    if (game == m_game) return;
    m_game = game;
    disconnect(m_bindingChanges);
    disconnect(m_settingChanges);
    GameSettings& page = m_pages.page(game);
    m_bindingChanges = connect(&page, &GameSettings::bindingChanged, this, &ConfigPreview::refresh);
    m_settingChanges = connect(&page, &GameSettings::settingChanged, this, &ConfigPreview::refresh);
    m_gameName->setText(QString::fromLatin1(page.def().name));
    refresh();
}

void ConfigPreview::refresh() {
    QString text = DecodeWindows1252(GameConfigText(m_pages.page(game())));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text == m_text) return;
    m_text = text;
    // The place the user scrolled to stays in view.
    const int top = m_view->verticalScrollBar()->value();
    const int across = m_view->horizontalScrollBar()->value();
    m_view->setPlainText(m_text);
    m_view->verticalScrollBar()->setValue(top);
    m_view->horizontalScrollBar()->setValue(across);
}

void ConfigPreview::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The keyboard goes back to the page, also where no window manager hands it back.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}

void ConfigPreview::reject() {
    QDialog::reject();
    close(); // Esc alone would only hide it; closing deletes it
}

} // namespace vr
