#include "configpreview.h"

#include "look.h"
#include "placement.h"

#include "textbox.h"
#include "textfile.h"
#include "writer.h"

#include <QCoreApplication>
#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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
    setWindowTitle(QCoreApplication::translate("ConfigPreview", PreviewTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_WindowPropagation);
    setModal(false);

    m_view = new TextBox(this);
    m_view->setObjectName(QStringLiteral("Txt_Preview"));
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setFont(FixedPitchFont());
    const QFontMetrics metrics(m_view->font());
    m_view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 20, metrics.lineSpacing() * 8);

    m_gameName = new QLabel(this);
    m_gameName->setObjectName(QStringLiteral("Lbl_PreviewGame"));
    m_saveAs = new QPushButton(QCoreApplication::translate("ConfigPreview", "Save As..."), this);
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
            const QSize frame = FrameSize(this, owner);
            const QSize margins = frame - size();
            // Never narrower: every generated line stays whole.
            const Beside place = PlaceBeside(owner->frameGeometry(), frame, AvailableArea(owner), kGap);
            if (place.owner.topLeft() != owner->frameGeometry().topLeft()) owner->move(place.owner.topLeft());
            resize(place.window.size() - margins);
            move(place.window.topLeft());
        }
    }
    show();
    KeepOnScreen(this);
    raise();
    activateWindow();
}

void ConfigPreview::showGame(Game game) {
    if (game == m_game) return;
    m_game = game;
    disconnect(m_bindingChanges);
    disconnect(m_settingChanges);
    disconnect(m_clearBindsChanges);
    GameSettings& page = m_pages.page(game);
    m_bindingChanges = connect(&page, &GameSettings::bindingChanged, this, &ConfigPreview::refresh);
    m_settingChanges = connect(&page, &GameSettings::settingChanged, this, &ConfigPreview::refresh);
    m_clearBindsChanges = connect(&page, &GameSettings::clearBindsFirstChanged, this, &ConfigPreview::refresh);
    m_gameName->setText(QString::fromLatin1(page.def().name));
    refresh();
}

void ConfigPreview::setLeaveOutGameValues(bool leaveOut) {
    if (leaveOut == m_leaveOut) return;
    m_leaveOut = leaveOut;
    refresh();
}

void ConfigPreview::refresh() {
    QString text = DecodeWindows1252(GameConfigText(m_pages.page(game()), {m_leaveOut}));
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
