#pragma once

#include "pages.h"
#include "keyplaces.h"
#include "prompter.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QMetaObject>
#include <QPixmap>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QMenu;
class QPushButton;

namespace vr {

inline constexpr const char* KeyboardMapTitle = QT_TRANSLATE_NOOP("KeyboardMap", "Keyboard Map");

// The keyboard and mouse drawn with what one game's page binds to each key, coloured by the pane
// of the action, with a legend. Scales with its size; drawn from KeyPlaces().
class KeyboardMapView : public QWidget {
    Q_OBJECT
public:
    KeyboardMapView(GamePages& pages, Game game, QWidget* parent = nullptr);

    Game game() const { return m_game; }
    void setGame(Game game);

    // Where place `place` of KeyPlaces() is drawn in this widget; the first place under `point`, or -1.
    QRectF placeRect(int place) const;
    int placeAt(QPointF point) const;
    // The hover text of a place: the key, and each action on it with its console command.
    QString toolTipText(int place) const;

    // The whole map drawn into a picture of `size` (device-independent pixels) at `ratio`.
    QImage picture(QSize size, qreal ratio) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void keyClicked(int key, QPoint globalPos); // a key the game can bind, clicked

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Geometry {
        double quarter = 1; // pixels per quarter of a key
        QPointF origin;     // the top-left corner of the function row
        QSizeF size;
    };
    // An action's name as set on a cap of one size: its lines, laid out in their font.
    struct CapText {
        std::vector<QStaticText> lines;
        double lineHeight = 0;
        bool small = false;
    };
    Geometry geometryFor(QSizeF size) const;
    void paintMap(QPainter& painter, QSizeF size) const;
    void paintLegend(QPainter& painter, const Geometry& g) const;
    static void paintTwiceCorner(QPainter& painter, const QRectF& cap, double quarter);
    const CapText& capText(const QString& name, double width, double height) const;
    const QStaticText& legendText(const QString& legend, double width) const;
    const QPixmap& capPicture(QSizeF size, const QColor& fill, bool twice, double quarter,
                              double ratio) const;
    void prepareFonts(const Geometry& g) const;

    GamePages& m_pages;
    Game m_game;
    QMetaObject::Connection m_bindingChanges;
    int m_pressed = -1;
    // Fonts and wrapped names for the size last drawn; a new size starts them afresh.
    mutable double m_fontQuarter = 0;
    mutable QFont m_legendFont;
    mutable QFont m_nameFont;
    mutable QFont m_smallNameFont;
    mutable QFont m_titleFont;
    mutable QHash<QString, CapText> m_capTexts;
    mutable QHash<QString, QStaticText> m_legendTexts;
    mutable QHash<QString, QPixmap> m_capPictures;
};

// View > "Keyboard Map": the map of the selected tab's game. Modeless, owned by the main window,
// deleted when closed. A click on a key offers the game's actions to bind it to.
class KeyboardMap : public QDialog {
    Q_OBJECT
public:
    KeyboardMap(GamePages& pages, Prompter& prompter, Game game, QWidget* owner);

    Game game() const { return m_view->game(); }
    KeyboardMapView* view() const { return m_view; }

    // Shows it below its owner where the screen has room, else where the window system puts it.
    void present();

    // The menu a click on `key` opens: "(none)" and the game's actions, grouped by pane.
    QMenu* actionMenu(int key, QWidget* parent) const;

public slots:
    void showGame(Game game);
    void savePicture(); // "Save Picture...": a PNG named after the game

protected:
    void reject() override; // Esc closes
    void hideEvent(QHideEvent* event) override;

private:
    void chooseAction(int key, QPoint globalPos);
    void bindSlot(int slot, int key);

    GamePages& m_pages;
    Prompter& m_prompter;
    KeyboardMapView* m_view;
    QPushButton* m_save;
};

} // namespace vr
