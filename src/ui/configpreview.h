#pragma once

#include "pages.h"

#include <QDialog>

#include <optional>
#include <QMetaObject>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vr {

inline constexpr const char* PreviewTitle = QT_TRANSLATE_NOOP("ConfigPreview", "Config Preview");

// "Config Preview": the config text Save As would write for one game, kept up to date with every
// change of that game's page. Modeless, owned by the main window, deleted when closed.
class ConfigPreview : public QDialog {
    Q_OBJECT
public:
    // `saveAs` is File > Save As...: the preview's own button runs it and is enabled as it is.
    ConfigPreview(GamePages& pages, Game game, QAction* saveAs, QWidget* owner);

    Game game() const { return m_game.value_or(Game::Quake); }
    // The text shown, lines ended by LF; as windows-1252 with CR LF it is the file's bytes.
    QString text() const { return m_text; }

    // Shows it beside its owner where the screen has room (moving the owner over if that makes
    // room), always inside the screen's available area.
    void present();

    // Follows Edit > Leave Out the Game's Own Values, as Save As does.
    void setLeaveOutGameValues(bool leaveOut);

public slots:
    void showGame(Game game);

protected:
    void reject() override; // Esc closes
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    GamePages& m_pages;
    std::optional<Game> m_game;
    QString m_text;
    QPlainTextEdit* m_view;
    QLabel* m_gameName;
    QPushButton* m_saveAs;
    QMetaObject::Connection m_bindingChanges;
    QMetaObject::Connection m_settingChanges;
    QMetaObject::Connection m_clearBindsChanges;
    bool m_leaveOut = false;
};

} // namespace vr
