#include "gamepage.h"

#include "keycapture.h"
#include "look.h"
#include "snippetmenu.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringListModel>

#include <algorithm>
#include <map>

namespace vr {

namespace {

QString Indexed(const QString& array, int index) {
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Buttons and check boxes would take "&" for an access key; captions show it as written.
QString Literal(const char* caption) {
    return Latin(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

template <typename W> W* Placed(W* widget, const QString& name, const vr::Place& place) {
    widget->setObjectName(name);
    widget->setGeometry(TwipsRect(place));
    return widget;
}

QLabel* Caption(QWidget* pane, const char* text, const vr::Place& place) {
    auto* label = new QLabel(Latin(text), pane);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(TwipsRect(place));
    return label;
}

QPixmap GameIcon(Game game, QSize box) {
    QPixmap pixmap(box);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QSize icon(32, 32);
    painter.drawPixmap((box.width() - icon.width()) / 2, (box.height() - icon.height()) / 2,
                       Picture(QStringLiteral("game%1").arg(GameIndex(game)), icon));
    return pixmap;
}

// ---- one binder per kind: user edits go into the page, the returned refresh shows the page ----

using Refresh = std::function<void()>;

Refresh BindKeySlot(QComboBox* box, GameSettings& page, int slot) {
    QObject::connect(box, &QComboBox::activated, &page,
                     [&page, slot](int index) { page.setBinding(slot, index); });
    return [box, &page, slot] { box->setCurrentIndex(page.binding(slot)); };
}

Refresh BindText(QLineEdit* edit, GameSettings& page, int s) {
    QObject::connect(edit, &QLineEdit::textEdited, &page,
                     [&page, s](const QString& text) { page.setText(s, text); });
    return [edit, &page, s] {
        if (edit->text() != page.text(s)) edit->setText(page.text(s));
    };
}

Refresh BindList(QComboBox* box, GameSettings& page, int s) {
    QObject::connect(box, &QComboBox::activated, &page,
                     [&page, s](int index) { page.setListPosition(s, index); });
    // Fixed lists are filled once; the Quake II skin list follows its model.
    return [box, &page, s, shown = QStringList()]() mutable {
        const QStringList entries = page.listEntries(s);
        if (entries != shown) {
            box->clear();
            box->addItems(entries);
            shown = entries;
        }
        box->setCurrentIndex(page.listPosition(s));
    };
}

Refresh BindCheck(QCheckBox* box, GameSettings& page, int s) {
    QObject::connect(box, &QCheckBox::clicked, &page,
                     [&page, s](bool checked) { page.setChecked(s, checked); });
    return [box, &page, s] { box->setChecked(page.checked(s)); };
}

Refresh BindSlider(QSlider* slider, QLineEdit* label, GameSettings& page, int s) {
    const SliderDef& def = page.setting(s).slider;
    slider->setRange(def.minimum, def.maximum);
    slider->setSingleStep(def.smallStep);
    slider->setPageStep(def.largeStep);
    slider->setTickInterval(def.tickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    // Only the user's moves arrive here: the refresh below blocks the slider's signals.
    QObject::connect(slider, &QSlider::valueChanged, &page,
                     [&page, s](int position) { page.setSlider(s, position); });
    return [slider, label, &page, s] {
        const QSignalBlocker blocker(slider);
        slider->setValue(page.sliderPosition(s));
        if (label) label->setText(page.sliderLabel(s));
    };
}

Refresh BindAlias(QPlainTextEdit* edit, GameSettings& page, int s) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, &page,
                     [edit, &page, s] { page.setText(s, edit->toPlainText()); });
    return [edit, &page, s] {
        if (edit->toPlainText() == page.text(s)) return;
        const QSignalBlocker blocker(edit);
        edit->setPlainText(page.text(s));
    };
}

// A Quake colour swatch shows its list's colour, the button face while nothing is chosen.
Refresh BindSwatch(QLabel* swatch, GameSettings& page, int s) {
    swatch->setAutoFillBackground(true);
    return [swatch, &page, s] {
        const auto colours = QuakeColourTable();
        const int position = page.listPosition(s);
        QPalette palette = swatch->palette();
        QColor colour = swatch->palette().color(QPalette::Button);
        if (position >= 0 && position < static_cast<int>(colours.size()))
            colour = QColor(colours[position].red, colours[position].green, colours[position].blue);
        palette.setColor(QPalette::Window, colour);
        swatch->setPalette(palette);
    };
}

// The frame's caption takes more room than the places allow for (an alias box starts 16 pixels
// down); a control that would cross the frame's line is cut to keep the gap the first rows keep.
void KeepInsideFrame(QGroupBox* pane) {
    const QRect inside = pane->contentsRect();
    const QRect cut = inside.adjusted(Px(60), Px(60), -Px(60), -Px(60));
    for (QWidget* child : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!inside.contains(child->geometry())) child->setGeometry(child->geometry().intersected(cut));
}

// Tab goes down a pane in bands, a band ending where a gap of a quarter inch runs across the
// pane; within a band it goes column by column from the left, each column from the top.
void OrderTabStops(QWidget* pane) {
    constexpr int kBandGap = Px(225);
    constexpr int kColumnSpread = Px(960); // lefts this close to the one before share a column
    std::vector<QWidget*> stops;
    for (QWidget* child : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus) stops.push_back(child);
    const auto byTop = [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    };
    std::sort(stops.begin(), stops.end(), byTop);

    std::vector<QWidget*> ordered;
    for (auto band = stops.begin(); band != stops.end();) {
        auto end = band;
        for (int bottom = (*band)->geometry().bottom(); end != stops.end() && (*end)->y() < bottom + kBandGap;
             ++end)
            bottom = std::max(bottom, (*end)->geometry().bottom());
        std::vector<QWidget*> columns(band, end);
        std::stable_sort(columns.begin(), columns.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        std::map<const QWidget*, int> column;
        for (size_t i = 0; i < columns.size(); ++i)
            column[columns[i]] =
                i == 0 ? 0 : column[columns[i - 1]] + (columns[i]->x() - columns[i - 1]->x() > kColumnSpread);
        std::stable_sort(band, end,
                         [&column](const QWidget* a, const QWidget* b) { return column[a] < column[b]; });
        ordered.insert(ordered.end(), band, end);
        band = end;
    }
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

} // namespace

GamePage::GamePage(GamePages& pages, Game game, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_pages(pages), m_game(game), m_prompter(prompter) {}

void GamePage::ensureBuilt() {
    if (!isBuilt()) build();
}

int GamePage::paneCount() const {
    return m_panes[PaneControls2] ? 5 : 4;
}

void GamePage::setOrigin(QPoint origin) {
    m_origin = origin;
    if (m_canvas) m_canvas->move(-origin);
}

QWidget* GamePage::paneWidget(int pane) const {
    Q_ASSERT(pane >= 0 && pane < static_cast<int>(m_panes.size()) && m_panes[pane]);
    return m_panes[pane];
}

void GamePage::build() {
    const GameDef& def = settings().def();
    const QString prefix = Latin(def.prefix);

    // Everything is placed in the tab control's coordinates; the canvas is shifted to match.
    m_canvas = new QWidget(this);
    m_canvas->setGeometry(-m_origin.x(), -m_origin.y(), Px(7215), Px(5775));

    auto* icon = Placed(new QLabel(m_canvas), Indexed(QStringLiteral("Picture1"), GameIndex(m_game)),
                        {1080, 480, 540, 540});
    icon->setPixmap(GameIcon(m_game, icon->size()));

    for (int i = 0; i < 4; ++i) {
        auto* button = Placed(new QPushButton(Literal(def.paneButtonCaptions[i]), m_canvas),
                              Indexed(QStringLiteral("Cmd_") + prefix + QStringLiteral("Menu"), i),
                              {3600 + 840 * i, 660, 855, 255});
        connect(button, &QPushButton::clicked, this, [this, i] { showPane(i); });
        m_paneButtons[i] = button;
    }
    for (int p = 0; p < 5; ++p) {
        if (!def.paneCaptions[p]) continue;
        auto* pane = Placed(new QGroupBox(Latin(def.paneCaptions[p]), m_canvas),
                            Indexed(QStringLiteral("Frame_") + prefix + QStringLiteral("Menu"), p),
                            {120, 960, 6975, 4695});
        pane->setVisible(p == PaneControls);
        m_panes[p] = pane;
    }

    // A second controls page comes with Next/Previous on both pages, two of them never usable.
    if (m_panes[PaneControls2]) {
        struct Paging {
            const char* caption;
            int pane;
            int left;
            bool enabled;
        };
        constexpr Paging paging[] = {{"Next", PaneControls, 6000, true},
                                     {"Previous", PaneControls, 5160, false},
                                     {"Next", PaneControls2, 6000, false},
                                     {"Previous", PaneControls2, 5160, true}};
        for (int k = 0; k < 4; ++k) {
            auto* button = Placed(new QPushButton(Literal(paging[k].caption), m_panes[paging[k].pane]),
                                  Indexed(QStringLiteral("Cmd_") + prefix + QStringLiteral("Controls"), k),
                                  {paging[k].left, 4320, 855, 255});
            button->setEnabled(paging[k].enabled);
            connect(button, &QPushButton::clicked, this, [this, k] { turnControlsPage(k); });
        }
    }

    m_settingRefresh.resize(def.settings.size());
    buildSlots();
    buildSettings();
    buildDecorations();
    for (QGroupBox* pane : m_panes) {
        if (!pane) continue;
        KeepInsideFrame(pane);
        OrderTabStops(pane);
    }

    GameSettings& page = settings();
    connect(&page, &GameSettings::bindingChanged, this, [this](int slot) { m_bindingRefresh[slot](); });
    connect(&page, &GameSettings::settingChanged, this, [this](int s) {
        for (const Refresh& refresh : m_settingRefresh[s])
            refresh();
    });
    for (const Refresh& refresh : m_bindingRefresh)
        refresh();
    for (const auto& refreshes : m_settingRefresh)
        for (const Refresh& refresh : refreshes)
            refresh();

    m_paneButtons[PaneControls]->setEnabled(false);
    // Made after the window may already be up: a late child is not shown with its parent.
    m_canvas->show();
}

void GamePage::buildSlots() {
    const GameDef& def = settings().def();
    const QString array = Latin(def.bindingArray);
    QStringList keys;
    for (const char* key : KeyList())
        keys << Latin(key);
    // One list for all slots; created after the canvas so that it outlives the combos.
    auto* keyModel = new QStringListModel(keys, this);

    for (int slot = 0; slot < static_cast<int>(def.slotDefs.size()); ++slot) {
        const SlotDef& slotDef = def.slotDefs[slot];
        QWidget* pane = paneWidget(slotDef.pane);
        Caption(pane, slotDef.label, slotDef.labelPlace);
        auto* box = Placed(new QComboBox(pane), Indexed(array, slot), slotDef.comboPlace);
        box->setModel(keyModel);
        box->setMaxVisibleItems(kListRows);
        box->setProperty("slot", slot);
        box->installEventFilter(this);
        AddKeyCapture(box, [this, slot] { captureKey(slot); });
        m_bindingRefresh.push_back(BindKeySlot(box, settings(), slot));
    }
}

void GamePage::buildSettings() {
    const GameDef& def = settings().def();
    GameSettings& page = settings();
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        QWidget* pane = paneWidget(sd.pane);
        const QString name = Latin(sd.name);
        if (sd.kind != Kind::Check && sd.caption && sd.captionPlace.width > 0)
            Caption(pane, sd.caption, sd.captionPlace);

        Refresh refresh;
        switch (sd.kind) {
        case Kind::Text:
            refresh = BindText(Placed(new QLineEdit(pane), name, sd.place), page, s);
            break;
        case Kind::List: {
            auto* box = Placed(new QComboBox(pane), name, sd.place);
            box->setMaxVisibleItems(kListRows);
            refresh = BindList(box, page, s);
            break;
        }
        case Kind::Check:
            refresh = BindCheck(Placed(new QCheckBox(Literal(sd.caption), pane), name, sd.place), page, s);
            break;
        case Kind::Slider: {
            auto* slider = Placed(new QSlider(Qt::Horizontal, pane), name, sd.place);
            QLineEdit* label = nullptr;
            if (sd.slider.labelName) {
                label = Placed(new QLineEdit(pane), Latin(sd.slider.labelName), sd.slider.labelPlace);
                label->setReadOnly(true);
                label->setFocusPolicy(Qt::NoFocus);
            }
            refresh = BindSlider(slider, label, page, s);
            break;
        }
        case Kind::Alias: {
            auto* edit = Placed(new QPlainTextEdit(pane), name, sd.place);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            UseAliasContextMenu(edit, m_game);
            refresh = BindAlias(edit, page, s);
            break;
        }
        }
        m_settingRefresh[s].push_back(std::move(refresh));
    }
}

void GamePage::buildDecorations() {
    const GameDef& def = settings().def();
    for (const DecorationDef& decoration : def.decorations) {
        QWidget* pane = paneWidget(decoration.pane);
        const QString name = Latin(decoration.name);
        switch (decoration.type) {
        case DecorationDef::Label:
            Placed(Caption(pane, decoration.text, decoration.place), name, decoration.place);
            break;
        case DecorationDef::Line: {
            auto* line = new QFrame(pane);
            line->setObjectName(name);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            const QRect r = TwipsRect(decoration.place);
            line->setGeometry(r.left(), r.top() - 1, r.width(), 2);
            break;
        }
        case DecorationDef::Swatch: {
            auto* swatch = Placed(new QLabel(pane), name, decoration.place);
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            m_settingRefresh[decoration.setting].push_back(BindSwatch(swatch, settings(), decoration.setting));
            break;
        }
        }
    }
}

void GamePage::showPane(int button) {
    for (QPushButton* b : m_paneButtons)
        b->setEnabled(true);
    for (QGroupBox* pane : m_panes)
        if (pane) pane->hide();
    m_paneButtons[button]->setEnabled(false);
    m_panes[button]->show();
    m_currentPane = button;
}

void GamePage::turnControlsPage(int button) {
    // Only "Next" on the first page and "Previous" on the second can be pressed.
    if (!m_panes[PaneControls2] || (button != 0 && button != 3)) return;
    m_panes[PaneControls]->hide();
    m_panes[PaneControls2]->hide();
    m_currentPane = button == 0 ? PaneControls2 : PaneControls;
    m_panes[m_currentPane]->show();
}

bool GamePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A slot is left only for another control of this window: its own list (opened the first
        // time, it takes the focus with no popup reason), the menu bar or another window is not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* next = QApplication::focusWidget();
        const bool left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                          reason != Qt::MenuBarFocusReason && next && next->window() == window() &&
                          !qobject_cast<const QMenuBar*>(next);
        const QVariant slot = watched->property("slot");
        if (left && slot.isValid()) leaveSlot(slot.toInt());
    }
    return QWidget::eventFilter(watched, event);
}

KeyCapturePrompt* GamePage::captureKey(int slot) {
    auto* prompt = new KeyCapturePrompt(Latin(settings().def().slotDefs[slot].label), window());
    connect(prompt, &KeyCapturePrompt::keyChosen, this, [this, slot](int key) {
        settings().setBinding(slot, key);
        leaveSlot(slot);
    });
    prompt->present();
    return prompt;
}

void GamePage::leaveSlot(int slot) {
    GameSettings& page = settings();
    const int messages = CheckDuplicateKey(m_pages, m_game, slot, page.binding(slot), page.slotCount());
    for (int i = 0; i < messages; ++i)
        m_prompter.message(window(), Latin(ProgramTitle), Latin(DuplicateKeyMessage));
}

} // namespace vr
