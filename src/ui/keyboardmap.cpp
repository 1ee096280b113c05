#include "keyboardmap.h"

#include "keyassign.h"
#include "look.h"
#include "textfile.h"
#include "programtitle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStaticText>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace vr {

namespace {

// The map in quarters of a key: a margin around it, the legend under the keyboard.
constexpr double kMargin = 2;
constexpr double kLegendGap = 1.5;
constexpr double kLegendHeight = 3;
constexpr double kWidth = kKeyPlacesWidth + 2 * kMargin;
constexpr double kHeight = kKeyPlacesHeight + kLegendGap + kLegendHeight + 2 * kMargin;
constexpr double kKeyGap = 0.3;  // between two caps
constexpr double kPadding = 0.3; // inside a cap
constexpr int kGap = 8;          // pixels between the main window and the map

// The panes in the order the legend and the menu list them (Half-Life's second controls page
// follows its first).
constexpr std::array<Pane, kMostPanes> kPaneOrder = {Pane::Controls, Pane::Controls2, Pane::Multiplayer,
                                                     Pane::Options, Pane::Alias};

QColor PaneColour(Pane pane) {
    switch (pane) {
    case Pane::Controls:
        return {143, 188, 235};
    case Pane::Controls2:
        return {190, 168, 232};
    case Pane::Multiplayer:
        return {245, 186, 112};
    case Pane::Options:
        return {152, 209, 132};
    case Pane::Alias:
        break;
    }
    return {232, 156, 176};
}

const QColor kBackground(246, 246, 246);
const QColor kCase(226, 226, 226);
const QColor kFree(255, 255, 255);
const QColor kGreyed(208, 208, 208);
const QColor kBorder(112, 112, 112);
const QColor kText(28, 28, 28);
const QColor kGreyText(140, 140, 140);
const QColor kTwice(208, 24, 24);

bool HasPane(const GameDef& def, Pane pane) {
    return std::any_of(def.slotDefs.begin(), def.slotDefs.end(),
                       [pane](const SlotDef& s) { return s.pane == pane; });
}

// The pane's name in the legend and the menu: its button's caption, with the page number where a
// game has two controls pages.
QString PaneName(const GameDef& def, Pane pane) {
    const bool twoPages = HasPane(def, Pane::Controls2);
    if (pane == Pane::Controls2) return QCoreApplication::translate("Page", def.paneButtonCaptions[PaneIndex(Pane::Controls)]) + QStringLiteral(" 2");
    const QString name = QCoreApplication::translate("Page", def.paneButtonCaptions[PaneIndex(pane)]);
    return pane == Pane::Controls && twoPages ? name + QStringLiteral(" 1") : name;
}

// An action's name in the user's language, as the page shows its caption.
QString ShownAction(const SlotDef& slot) {
    QString name = QCoreApplication::translate("Page", slot.label).simplified();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Its name on a cap: the shortened English name has its own translation.
QString ShownShortName(const SlotDef& slot) {
    const QString shorter = ActionShortName(slot);
    if (shorter == ActionName(slot)) return ShownAction(slot);
    return QCoreApplication::translate("KeyboardMap", shorter.toLatin1().constData());
}

// A KeyList entry as the lists show it.
QString KeyEntry(int key) {
    return QCoreApplication::translate("Lists", KeyList()[key]);
}

QFont PixelFont(const QFont& base, double pixels, bool bold = false) {
    QFont font(base);
    font.setPixelSize(std::max(5, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

} // namespace

// ---- KeyboardMapView --------------------------------------------------------------------------

KeyboardMapView::KeyboardMapView(GamePages& pages, Game game, QWidget* parent)
    : QWidget(parent), m_pages(pages), m_game(game) {
    setObjectName(QStringLiteral("KeyboardMapView"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGame(game);
}

void KeyboardMapView::setGame(Game game) {
    disconnect(m_bindingChanges);
    m_game = game;
    // Every change of a binding, one by one or a whole page at once, is drawn on the next paint.
    m_bindingChanges =
        connect(&m_pages.page(game), &GameSettings::bindingChanged, this, [this] { update(); });
    update();
}

QSize KeyboardMapView::sizeHint() const {
    return {1280, static_cast<int>(1280 * kHeight / kWidth)};
}

QSize KeyboardMapView::minimumSizeHint() const {
    return {static_cast<int>(kWidth * 6), static_cast<int>(kHeight * 6)};
}

KeyboardMapView::Geometry KeyboardMapView::geometryFor(QSizeF size) const {
    Geometry g;
    g.size = size;
    g.quarter = std::min(size.width() / kWidth, size.height() / kHeight);
    g.origin = QPointF((size.width() - kWidth * g.quarter) / 2 + kMargin * g.quarter,
                       (size.height() - kHeight * g.quarter) / 2 + kMargin * g.quarter);
    return g;
}

QRectF KeyboardMapView::placeRect(int place) const {
    const auto places = KeyPlaces();
    if (place < 0 || place >= static_cast<int>(places.size())) return {};
    const Geometry g = geometryFor(size());
    const KeyPlace& p = places[static_cast<size_t>(place)];
    const double inset = kKeyGap / 2 * g.quarter;
    return QRectF(g.origin.x() + p.left * g.quarter, g.origin.y() + p.top * g.quarter, p.width * g.quarter,
                  p.height * g.quarter)
        .adjusted(inset, inset, -inset, -inset);
}

int KeyboardMapView::placeAt(QPointF point) const {
    const int count = static_cast<int>(KeyPlaces().size());
    for (int place = 0; place < count; ++place) {
        if (placeRect(place).contains(point)) return place;
    }
    return -1;
}

QString KeyboardMapView::toolTipText(int place) const {
    const auto places = KeyPlaces();
    if (place < 0 || place >= static_cast<int>(places.size())) return {};
    const KeyPlace& p = places[static_cast<size_t>(place)];
    const GameSettings& page = m_pages.page(m_game);
    const QString gameName = Latin(page.def().name);
    const int key = PlaceKey(p);
    if (key == kNoSelection) return Latin(p.cap) + QLatin1Char('\n') + QCoreApplication::translate("KeyboardMap", "No game binds this key.");
    const QString entry = KeyEntry(key);
    if (!GameCanBind(m_game, key)) return entry + QLatin1Char('\n') + QCoreApplication::translate("KeyboardMap", "%1 cannot bind this key.").arg(gameName);

    const QString token = EngineKeyName(m_game, key);
    QStringList lines{entry + QStringLiteral(" (") + token + QLatin1Char(')')};
    const KeyState state = KeyStates(page)[static_cast<size_t>(place)];
    for (const int slot : state.boundSlots) {
        const SlotDef& def = page.def().slotDefs[slot];
        lines << ShownAction(def) + QStringLiteral(": ") + Latin(def.command);
    }
    if (state.boundSlots.empty()) lines << QCoreApplication::translate("KeyboardMap", "Not bound");
    if (state.boundTwice)
        lines << QCoreApplication::translate("KeyboardMap", "Bound twice: %1 keeps only the last bind of %2.").arg(gameName, token);
    return lines.join(QLatin1Char('\n'));
}

QImage KeyboardMapView::picture(QSize size, qreal ratio) const {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintMap(painter, size);
    return image;
}

void KeyboardMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintMap(painter, size());
}

void KeyboardMapView::prepareFonts(const Geometry& g) const {
    if (m_fontQuarter == g.quarter) return;
    m_fontQuarter = g.quarter;
    m_legendFont = PixelFont(font(), 0.95 * g.quarter);
    m_nameFont = PixelFont(font(), 0.9 * g.quarter);
    m_smallNameFont = PixelFont(font(), 0.8 * g.quarter);
    m_titleFont = PixelFont(font(), 1.35 * g.quarter, true);
    m_capTexts.clear();
    m_legendTexts.clear();
    m_capPictures.clear();
}

// An action's name in a cap of `width` pixels: as many whole words to a line as fit, a word too
// long for a line broken with a hyphen, two lines at most; the smaller font where the larger does
// not fit, the last line shortened where neither does.
const KeyboardMapView::CapText& KeyboardMapView::capText(const QString& name, double width,
                                                         double height) const {
    const QString cacheKey = name + QLatin1Char('\n') + QString::number(width, 'f', 1) + QLatin1Char('x') +
                             QString::number(height, 'f', 1);
    if (const auto found = m_capTexts.constFind(cacheKey); found != m_capTexts.constEnd()) return *found;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto wrap = [&](const QFontMetricsF& metrics, QStringList& lines, bool hyphens) {
        const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
        QStringList pieces;
        for (const QString& word : words) {
            if (!hyphens || fits(word)) {
                pieces << word;
                continue;
            }
            // After a slash or hyphen of its own, else a hyphen nearest the middle; both halves fit.
            qsizetype best = -1;
            bool own = false;
            for (qsizetype at = 2; at + 2 <= word.size(); ++at) {
                const bool mark = word[at - 1] == QLatin1Char('/') || word[at - 1] == QLatin1Char('-');
                const QString first = mark ? word.left(at) : word.left(at) + QLatin1Char('-');
                if (!fits(first) || !fits(word.mid(at)) || (own && !mark)) continue;
                if (best < 0 || (mark && !own) || qAbs(at - word.size() / 2) < qAbs(best - word.size() / 2)) {
                    best = at;
                    own = mark;
                }
            }
            if (best < 0) {
                pieces << word;
            } else {
                // The first half ends its line: marked by a line feed, taken off below.
                pieces << (own ? word.left(best) : word.left(best) + QLatin1Char('-')) + QLatin1Char('\n')
                       << word.mid(best);
            }
        }
        lines.clear();
        bool lineEnded = true;
        for (const QString& piece : std::as_const(pieces)) {
            const bool ends = piece.endsWith(QLatin1Char('\n'));
            const QString text = ends ? piece.chopped(1) : piece;
            if (!lineEnded && fits(lines.last() + QLatin1Char(' ') + text))
                lines.last() += QLatin1Char(' ') + text;
            else
                lines << text;
            lineEnded = ends;
        }
        return lines.size() <= 2 && std::all_of(lines.begin(), lines.end(), fits);
    };
    // Whole words in either font before broken ones; as many lines as the cap has room for.
    const QFontMetricsF large(m_nameFont);
    const QFontMetricsF small(m_smallNameFont);
    QStringList lines;
    bool smallFont = false;
    bool done = false;
    for (const bool hyphens : {false, true}) {
        if ((done = wrap(large, lines, hyphens))) break;
        if ((done = wrap(small, lines, hyphens))) {
            smallFont = true;
            break;
        }
    }
    if (!done) {
        // Neither fits: whole words in the smaller font, the second line shortened.
        smallFont = true;
        wrap(small, lines, false);
    }
    const QFontMetricsF& metrics = smallFont ? small : large;
    const int room = std::max(1, static_cast<int>(height / metrics.height()));
    const int shown = std::min<int>(std::min(room, 2), static_cast<int>(lines.size()));
    if (shown < lines.size()) {
        const QString rest = lines.mid(shown - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, shown - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, width);
    }
    CapText text;
    text.small = smallFont;
    text.lineHeight = metrics.height();
    for (const QString& line : std::as_const(lines)) {
        QStaticText prepared(line);
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(QTransform(), smallFont ? m_smallNameFont : m_nameFont);
        text.lines.push_back(prepared);
    }
    return *m_capTexts.insert(cacheKey, text);
}

// A key's legend, shortened to its cap's width where it must be.
const QStaticText& KeyboardMapView::legendText(const QString& legend, double width) const {
    const QString cacheKey = legend + QLatin1Char('\n') + QString::number(width, 'f', 1);
    if (const auto found = m_legendTexts.constFind(cacheKey); found != m_legendTexts.constEnd())
        return *found;
    QStaticText prepared(QFontMetricsF(m_legendFont).elidedText(legend, Qt::ElideRight, width));
    prepared.setTextFormat(Qt::PlainText);
    prepared.prepare(QTransform(), m_legendFont);
    return *m_legendTexts.insert(cacheKey, prepared);
}

// A cap's face and edge, drawn once for its size and colours.
const QPixmap& KeyboardMapView::capPicture(QSizeF size, const QColor& fill, bool twice, double quarter,
                                           double ratio) const {
    const QString cacheKey = QStringLiteral("%1x%2 %3 %4 %5")
                                 .arg(size.width(), 0, 'f', 1)
                                 .arg(size.height(), 0, 'f', 1)
                                 .arg(fill.rgb())
                                 .arg(twice)
                                 .arg(ratio);
    if (const auto found = m_capPictures.constFind(cacheKey); found != m_capPictures.constEnd())
        return *found;
    QPixmap picture((QSizeF(std::ceil(size.width()), std::ceil(size.height())) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen =
        twice ? QPen(kTwice, std::max(2.0, quarter / 3)) : QPen(kBorder, std::max(1.0, quarter / 10));
    const double inset = pen.widthF() / 2;
    const QRectF face = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRoundedRect(face, quarter / 2, quarter / 2);
    if (twice) paintTwiceCorner(painter, face, quarter);
    painter.end();
    return *m_capPictures.insert(cacheKey, picture);
}

void KeyboardMapView::paintMap(QPainter& painter, QSizeF size) const {
    const Geometry g = geometryFor(size);
    prepareFonts(g);
    const double q = g.quarter;
    painter.fillRect(QRectF(QPointF(0, 0), size), kBackground);
    painter.setRenderHint(QPainter::Antialiasing);

    // The keyboard's case and the mouse's body under the caps.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCase);
    painter.drawRoundedRect(
        QRectF(g.origin.x() - q, g.origin.y() - q, (kMouseBody.left - 1) * q, (kKeyPlacesHeight + 2) * q), q,
        q);
    painter.setPen(QPen(kBorder, std::max(1.0, q / 8)));
    painter.drawRoundedRect(QRectF(g.origin.x() + kMouseBody.left * q, g.origin.y() + kMouseBody.top * q,
                                   kMouseBody.width * q, kMouseBody.height * q),
                            4 * q, 4 * q);

    const GameSettings& page = m_pages.page(m_game);
    const std::vector<KeyState> states = KeyStates(page);
    const auto places = KeyPlaces();
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double padding = kPadding * q;
    const double legendHeight = QFontMetricsF(m_legendFont).height();
    for (size_t i = 0; i < places.size(); ++i) {
        const KeyPlace& place = places[i];
        const KeyState& state = states[i];
        const QRectF r(g.origin.x() + place.left * q + kKeyGap / 2 * q,
                       g.origin.y() + place.top * q + kKeyGap / 2 * q, (place.width - kKeyGap) * q,
                       (place.height - kKeyGap) * q);
        QColor fill = kGreyed;
        if (state.bindable)
            fill = state.boundSlots.empty() ? kFree
                                            : PaneColour(page.def().slotDefs[state.boundSlots.front()].pane);
        const QPointF corner(std::floor(r.x()), std::floor(r.y()));
        painter.drawPixmap(corner, capPicture(r.size(), fill, state.boundTwice, q, ratio));

        const QRectF inner =
            QRectF(corner, r.size()).adjusted(padding, padding * 0.6, -padding, -padding * 0.6);
        painter.setPen(state.bindable ? kText : kGreyText);
        painter.setFont(m_legendFont); // a static text is drawn in the painter's font
        painter.drawStaticText(inner.topLeft(), legendText(Latin(place.cap), inner.width()));
        if (state.boundSlots.empty()) continue;

        const QString name = ShownShortName(page.def().slotDefs[state.boundSlots.front()]);
        const QRectF below = inner.adjusted(0, legendHeight, 0, 0);
        const CapText& text = capText(name, inner.width(), below.height());
        painter.setFont(text.small ? m_smallNameFont : m_nameFont);
        double top = below.center().y() - text.lineHeight * static_cast<double>(text.lines.size()) / 2;
        for (const QStaticText& line : text.lines) {
            painter.drawStaticText(QPointF(below.center().x() - line.size().width() / 2, top), line);
            top += text.lineHeight;
        }
    }
    paintLegend(painter, g);
}

// A red corner as well as the red edge: the mark stays when printed without colour.
void KeyboardMapView::paintTwiceCorner(QPainter& painter, const QRectF& cap, double quarter) {
    const double size = std::min(1.6 * quarter, cap.height() / 2);
    QPainterPath corner;
    corner.moveTo(cap.topRight() + QPointF(-size, 0));
    corner.lineTo(cap.topRight());
    corner.lineTo(cap.topRight() + QPointF(0, size));
    corner.closeSubpath();
    painter.fillPath(corner, kTwice);
}

void KeyboardMapView::paintLegend(QPainter& painter, const Geometry& g) const {
    const double q = g.quarter;
    const GameDef& def = m_pages.page(m_game).def();
    const double top = g.origin.y() + (kKeyPlacesHeight + kLegendGap) * q;
    const double swatch = 1.8 * q;
    const double middle = top + kLegendHeight * q / 2;
    double x = g.origin.x();

    painter.setFont(m_titleFont);
    painter.setPen(kText);
    const QString title = Latin(def.name);
    const double titleWidth = QFontMetricsF(m_titleFont).horizontalAdvance(title);
    painter.drawText(QRectF(x, top, titleWidth + q, kLegendHeight * q), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    x += titleWidth + 3 * q;

    struct Item {
        QString text;
        QColor fill;
        bool twice = false;
    };
    std::vector<Item> items;
    for (const Pane pane : kPaneOrder) {
        if (HasPane(def, pane)) items.push_back({PaneName(def, pane), PaneColour(pane)});
    }
    items.push_back({QCoreApplication::translate("KeyboardMap", "Not bound"), kFree});
    items.push_back({QCoreApplication::translate("KeyboardMap", "%1 cannot bind").arg(Latin(def.name)), kGreyed});
    items.push_back({QCoreApplication::translate("KeyboardMap", "Bound twice"), kFree, true});

    painter.setFont(m_legendFont);
    const QFontMetricsF metrics(m_legendFont);
    for (const Item& item : items) {
        const QRectF box(x, middle - swatch / 2, swatch, swatch);
        painter.setBrush(item.fill);
        painter.setPen(item.twice ? QPen(kTwice, std::max(2.0, q / 3))
                                  : QPen(kBorder, std::max(1.0, q / 10)));
        painter.drawRoundedRect(box, q / 3, q / 3);
        if (item.twice) paintTwiceCorner(painter, box, q);
        x += swatch + 0.6 * q;
        const double width = metrics.horizontalAdvance(item.text);
        painter.setPen(kText);
        painter.drawText(QRectF(x, top, width + 1, kLegendHeight * q), Qt::AlignLeft | Qt::AlignVCenter,
                         item.text);
        x += width + 2.2 * q;
    }
}

void KeyboardMapView::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton ? placeAt(event->position()) : -1;
    event->accept();
}

void KeyboardMapView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const int place = event->button() == Qt::LeftButton ? placeAt(event->position()) : -1;
    const bool same = place >= 0 && place == m_pressed;
    m_pressed = -1;
    if (!same) return;
    const int key = PlaceKey(KeyPlaces()[static_cast<size_t>(place)]);
    if (key != kNoSelection && GameCanBind(m_game, key))
        emit keyClicked(key, event->globalPosition().toPoint());
}

bool KeyboardMapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int place = placeAt(help->pos());
        if (place < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), toolTipText(place), this, placeRect(place).toAlignedRect());
        }
        return true;
    }
    return QWidget::event(event);
}

// ---- KeyboardMap ------------------------------------------------------------------------------

KeyboardMap::KeyboardMap(GamePages& pages, Prompter& prompter, Game game, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMaximizeButtonHint),
      m_pages(pages), m_prompter(prompter) {
    setObjectName(QStringLiteral("Frm_KeyboardMap"));
    setWindowTitle(QCoreApplication::translate("KeyboardMap", KeyboardMapTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_WindowPropagation);
    setModal(false);

    m_view = new KeyboardMapView(pages, game, this);
    connect(m_view, &KeyboardMapView::keyClicked, this, &KeyboardMap::chooseAction);

    auto* hint = new QLabel(
        QCoreApplication::translate("KeyboardMap", "Click a key to bind it; rest the pointer on a key for its commands."), this);
    hint->setObjectName(QStringLiteral("Lbl_KeyboardMapHint"));
    m_save = new QPushButton(QCoreApplication::translate("KeyboardMap", "Save Picture..."), this);
    m_save->setObjectName(QStringLiteral("Cmd_KeyboardMapSave"));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &KeyboardMap::savePicture);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
}

void KeyboardMap::present() {
    if (!isVisible()) {
        QSize size = sizeHint();
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        if (room.isValid()) size = size.boundedTo(room.size() * 0.95);
        resize(size);
        if (QWidget* owner = parentWidget()) {
            // Below the main window, so that the page and the map are seen together.
            const QRect main = owner->frameGeometry();
            const QPoint below(main.left(), main.bottom() + 1 + kGap);
            if (room.contains(QRect(below, frameGeometry().size().expandedTo(size)))) move(below);
        }
    }
    show();
    raise();
    activateWindow();
}

void KeyboardMap::showGame(Game game) {
    if (game != m_view->game()) m_view->setGame(game);
}

QMenu* KeyboardMap::actionMenu(int key, QWidget* parent) const {
    const GameSettings& page = m_pages.page(game());
    const GameDef& def = page.def();
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnu_keyboard_map_key"));
    const auto header = [menu](const QString& text) {
        QAction* action = menu->addAction(text);
        action->setEnabled(false);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
    };
    header(QCoreApplication::translate("KeyboardMap", "%1 binds:").arg(KeyEntry(key)));
    QAction* none = menu->addAction(KeyEntry(kKeyNoneEntry));
    none->setData(-1);
    none->setCheckable(true);
    bool bound = false;
    for (const Pane pane : kPaneOrder) {
        if (!HasPane(def, pane)) continue;
        menu->addSeparator();
        header(PaneName(def, pane));
        for (int slot = 0; slot < page.slotCount(); ++slot) {
            if (def.slotDefs[slot].pane != pane) continue;
            QAction* action = menu->addAction(ShownAction(def.slotDefs[slot]));
            action->setData(slot);
            action->setCheckable(true);
            action->setChecked(page.binding(slot) == key);
            bound = bound || page.binding(slot) == key;
        }
    }
    none->setChecked(!bound);
    return menu;
}

void KeyboardMap::chooseAction(int key, QPoint globalPos) {
    const QPointer<KeyboardMap> guard(this);
    QMenu* menu = actionMenu(key, this);
    QAction* chosen = menu->exec(globalPos);
    const int slot = chosen ? chosen->data().toInt() : -2;
    delete menu;
    if (!guard || slot == -2) return;
    GameSettings& page = m_pages.page(game());
    if (slot >= 0) {
        bindSlot(slot, key);
        return;
    }
    for (int s = 0; s < page.slotCount(); ++s) {
        if (page.binding(s) == key) bindSlot(s, kKeyNoneEntry);
    }
}

// The map binds a key as "Press a Key" does: a key another action holds asks Swap, Replace or
// Cancel, and no slot is left holding the key twice.
void KeyboardMap::bindSlot(int slot, int key) {
    const Game g = game();
    GameSettings& page = m_pages.page(g);
    const GameDef& def = GameDefOf(g);
    KeyConflict choice = KeyConflict::Replace;
    const std::vector<int> holders = SlotsHoldingKey(page, key, slot);
    if (!holders.empty()) {
        QStringList names;
        for (const int holder : holders) names << ShownAction(def.slotDefs[holder]);
        const int own = page.binding(slot);
        const QString ownKey = KeyEntry(own >= 0 && own < kKeyCount ? own : kKeyNoneEntry);
        const QString text =
            QCoreApplication::translate("KeyCapture", "\"%1\" is already bound to %2.\n")
                .arg(KeyEntry(key), names.join(QStringLiteral(", "))) +
            QCoreApplication::translate("KeyboardMap", "Swap: %1 gets %2, the key %3 has now.\nReplace: %1 gets (none).")
                .arg(names.constFirst(), ownKey, ShownAction(def.slotDefs[slot]));
        const int answer = m_prompter.choose(
            parentWidget() ? parentWidget()->window() : this, Latin(ProgramTitle), text,
            {QCoreApplication::translate("KeyCapture", "&Swap"), QCoreApplication::translate("KeyCapture", "&Replace"),
             QCoreApplication::translate("KeyCapture", "Cancel")});
        if (answer == 0)
            choice = KeyConflict::Swap;
        else if (answer != 1)
            return;
    }
    AssignKey(page, slot, key, choice);
}

void KeyboardMap::savePicture() {
    const QString name = Latin(GameDefOf(game()).name) + QStringLiteral(" keyboard map.png");
    const QString path = m_prompter.savePicture(this, name);
    if (path.isEmpty()) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = m_view->picture(m_view->size(), m_view->devicePixelRatioF()).save(&buffer, "PNG");
    const FileResult saved = drawn ? SaveFileInOneStep(path, bytes) : FileResult::failure(QString());
    if (!saved) {
        m_prompter.message(
            this, Latin(ProgramTitle),
            QCoreApplication::translate("KeyboardMap", "The picture could not be saved to %1.").arg(QDir::toNativeSeparators(path)),
            Prompter::Icon::Warning);
    }
}

void KeyboardMap::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The keyboard goes back to the page, also where no window manager hands it back.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}

void KeyboardMap::reject() {
    QDialog::reject();
    close(); // Esc alone would only hide it; closing deletes it
}

} // namespace vr
