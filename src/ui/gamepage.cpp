#include "gamepage.h"

#include "keycapture.h"
#include "look.h"
#include "snippetmenu.h"
#include "textbox.h"
#include "twips.h"
#include "undo.h"
#include "wheelguard.h"
#include "pagerules.h"
#include "programtitle.h"
#include "appearance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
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
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <map>

namespace vr {

namespace {

// A slot's caption as an action's name: "Attack:" is "Attack".
QString ActionName(QString label) {
    label = label.trimmed();
    while (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.trimmed();
}

QString Indexed(const QString& array, int index) {
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The tables' texts in the user's language.
QString Shown(const char* text, const char* context = "Page") {
    return QCoreApplication::translate(context, text);
}

// Buttons and check boxes would take "&" for an access key; captions show it as written.
QString Literal(const char* caption) {
    return Shown(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

template <typename W> W* Placed(W* widget, const QString& name, const vr::Place& place) {
    widget->setObjectName(name);
    widget->setGeometry(TwipsRect(place));
    return widget;
}

QLabel* Caption(QWidget* pane, const char* text, const vr::Place& place) {
    auto* label = new QLabel(Shown(text), pane);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(TwipsRect(place));
    return label;
}

// A screen reader names a control by its caption.
void Label(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    control->setAccessibleName(caption->text());
}

QPixmap GameIcon(Game game, QSize box, qreal devicePixelRatio) {
    const QSizeF icon(32, 32);
    return Picture(QStringLiteral("game%1").arg(GameIndex(game)), box, devicePixelRatio,
                   QRectF(QPointF((box.width() - icon.width()) / 2.0, (box.height() - icon.height()) / 2.0), icon));
}

// A slider speaks the text of its value label ("0.5"), not its position (5).
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        const QString shown = slider()->property(kValueText).toString();
        return shown.isEmpty() ? QString::number(slider()->value()) : shown;
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }
    static constexpr const char* kValueText = "valueText";

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* PageAccessibleFactory(const QString&, QObject* object) {
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider && slider->property(SliderAccessible::kValueText).isValid()) return new SliderAccessible(slider);
    return nullptr;
}

void InstallAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(PageAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// ---- one binder per kind: user edits go into the page, the returned refresh shows the page ----

using Refresh = std::function<void()>;

// The list's entries are the keys the game can bind, so a row is a key only up to the first 97.
Refresh BindKeySlot(QComboBox* box, GameSettings& page, int slot) {
    const std::span<const int> keys = OfferedKeys(page.game());
    QObject::connect(box, &QComboBox::activated, &page, [&page, slot, keys](int index) {
        if (index >= 0 && index < static_cast<int>(keys.size())) page.setBinding(slot, keys[index]);
    });
    return [box, &page, slot, keys] {
        const auto found = std::find(keys.begin(), keys.end(), page.binding(slot));
        box->setCurrentIndex(found == keys.end() ? -1 : static_cast<int>(found - keys.begin()));
    };
}

// Holds typed and pasted text to its game's rule. A text already in the box (loaded from defaults
// or a file) is kept as it is and may shrink, but an edit never makes it break the rule further.
class TextRuleValidator : public QValidator {
public:
    TextRuleValidator(const TextRule& rule, const char* game, QObject* parent)
        : QValidator(parent), m_rule(rule), m_game(game) {}

    void setKept(const QString& text) { m_kept = text; }
    QString problem() const { return m_problem; }

    State validate(QString& input, int&) const override {
        const QString problem = TextRuleProblem(m_rule, input, m_game);
        if (!problem.isEmpty() && Worse(input)) {
            m_problem = problem;
            return Invalid;
        }
        m_kept = input;
        return Acceptable;
    }

private:
    bool Worse(const QString& input) const {
        const auto count = [](const QString& text, auto&& test) {
            return std::count_if(text.begin(), text.end(), test);
        };
        if (m_rule.digitsOnly) {
            const auto other = [](QChar c) { return c < u'0' || c > u'9'; };
            if (count(input, other) > count(m_kept, other)) return true;
        }
        for (const char* refused = m_rule.refused; *refused; ++refused) {
            const auto same = [refused](QChar c) { return c == QLatin1Char(*refused); };
            if (count(input, same) > count(m_kept, same)) return true;
        }
        return m_rule.maxLength > 0 && input.size() > m_rule.maxLength && input.size() > m_kept.size();
    }

    TextRule m_rule;
    const char* m_game;
    mutable QString m_kept;
    mutable QString m_problem;
};

Refresh BindText(QLineEdit* edit, GameSettings& page, int s) {
    QObject::connect(edit, &QLineEdit::textEdited, &page,
                     [&page, s](const QString& text) { page.setText(s, text); });
    const TextRule& rule = page.setting(s).textRule;
    TextRuleValidator* validator = nullptr;
    if (rule.maxLength > 0 || *rule.refused || rule.digitsOnly) {
        validator = new TextRuleValidator(rule, page.def().name, edit);
        edit->setValidator(validator);
        // A refused key press or paste says why, under the box.
        QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator] {
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), validator->problem(), edit);
        });
    }
    return [edit, &page, s, validator] {
        if (edit->text() == page.text(s)) return;
        if (validator) validator->setKept(page.text(s));
        edit->setText(page.text(s));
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
            for (const QString& entry : entries)
                box->addItem(QCoreApplication::translate("Lists", entry.toLatin1().constData()));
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
    slider->setProperty(SliderAccessible::kValueText, QString());
    // Only the user's moves arrive here: the refresh below blocks the slider's signals.
    QObject::connect(slider, &QSlider::valueChanged, &page,
                     [&page, s](int position) { page.setSlider(s, position); });
    return [slider, label, &page, s] {
        const QSignalBlocker blocker(slider);
        slider->setValue(page.sliderPosition(s));
        // Only the Quake III Arena handicap's "(none)" has a translation.
        const QString shown = QCoreApplication::translate("Lists", page.sliderLabel(s).toLatin1().constData());
        if (label) label->setText(shown);
        slider->setProperty(SliderAccessible::kValueText, label ? shown : QString());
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

// The room a caption needs: a check box's box and gap come on top of its text.
int NeededWidth(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) return box->sizeHint().width();
    const auto* label = static_cast<const QLabel*>(widget);
    return label->fontMetrics().horizontalAdvance(label->text());
}

// The places were made for English: a longer caption takes the free room to its right, up to the
// next control of its row or the frame; what still does not fit is cut short, whole in its tooltip.
void FitCaptions(QGroupBox* pane) {
    const QList<QWidget*> children = pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int frameRight = pane->contentsRect().right() - Px(60);
    for (QWidget* widget : children) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* box = qobject_cast<QCheckBox*>(widget);
        if ((!label || label->text().isEmpty()) && !box) continue;
        const int needed = NeededWidth(widget);
        if (needed <= widget->width()) continue;
        int right = frameRight;
        const QRect at = widget->geometry();
        for (const QWidget* other : children) {
            const QRect r = other->geometry();
            if (other == widget || r.left() <= at.left() || r.bottom() < at.top() || r.top() > at.bottom()) continue;
            right = std::min(right, r.left() - Px(45));
        }
        widget->setProperty("placedWidth", at.width());
        widget->resize(std::clamp(needed, at.width(), std::max(at.width(), right - at.left())), at.height());
        if (needed <= widget->width()) continue;
        if (label) {
            label->setToolTip(label->text());
            label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->width()));
        } else {
            box->setToolTip(box->text());
            const int room = box->width() - (needed - box->fontMetrics().horizontalAdvance(box->text()));
            box->setText(box->fontMetrics().elidedText(box->text(), Qt::ElideRight, room));
        }
    }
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

void GamePage::setOrigin(QPoint origin) {
    m_origin = origin;
    if (m_canvas) m_canvas->move(-origin);
}

QWidget* GamePage::paneWidget(Pane pane) const {
    Q_ASSERT(this->pane(pane));
    return this->pane(pane);
}

void GamePage::build() {
    InstallAccessibleFactoryOnce();
    const GameDef& def = settings().def();
    const QString prefix = Latin(def.prefix);

    // Everything is placed in the tab control's coordinates; the canvas is shifted to match.
    m_canvas = new QWidget(this);
    m_canvas->setGeometry(-m_origin.x(), -m_origin.y(), Px(7215), Px(5775));

    auto* icon = Placed(new QLabel(m_canvas), Indexed(QStringLiteral("Picture1"), GameIndex(m_game)),
                        {1080, 480, 540, 540});
    icon->setPixmap(GameIcon(m_game, icon->size(), icon->devicePixelRatioF()));

    for (int i = 0; i < static_cast<int>(def.paneButtonCaptions.size()); ++i) {
        auto* button = Placed(new QPushButton(Literal(def.paneButtonCaptions[i]), m_canvas),
                              Indexed(QStringLiteral("Cmd_") + prefix + QStringLiteral("Menu"), i),
                              {3600 + 840 * i, 660, 855, 255});
        connect(button, &QPushButton::clicked, this, [this, i] { showPane(static_cast<Pane>(i)); });
        m_paneButtons[i] = button;
    }
    for (int p = 0; p < static_cast<int>(def.paneCaptions.size()); ++p) {
        if (!def.paneCaptions[p]) continue;
        auto* pane = Placed(new QGroupBox(Shown(def.paneCaptions[p]), m_canvas),
                            Indexed(QStringLiteral("Frame_") + prefix + QStringLiteral("Menu"), p),
                            {120, 960, 6975, 4695});
        pane->setVisible(p == PaneIndex(Pane::Controls));
        m_panes[p] = pane;
    }

    // A second controls page comes with Next/Previous on both pages, two of them never usable.
    if (def.hasPane(Pane::Controls2)) {
        struct Paging {
            const char* caption;
            Pane pane;
            int left;
            bool enabled;
        };
        constexpr Paging paging[] = {{QT_TRANSLATE_NOOP("Page", "Next"), Pane::Controls, 6000, true},
                                     {QT_TRANSLATE_NOOP("Page", "Previous"), Pane::Controls, 5160, false},
                                     {QT_TRANSLATE_NOOP("Page", "Next"), Pane::Controls2, 6000, false},
                                     {QT_TRANSLATE_NOOP("Page", "Previous"), Pane::Controls2, 5160, true}};
        for (int k = 0; k < static_cast<int>(std::size(paging)); ++k) {
            auto* button = Placed(new QPushButton(Literal(paging[k].caption), pane(paging[k].pane)),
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
        FitCaptions(pane);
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

    m_paneButtons[PaneIndex(Pane::Controls)]->setEnabled(false);
    // Made after the window may already be up: a late child is not shown with its parent.
    m_canvas->show();
}

void GamePage::buildSlots() {
    const GameDef& def = settings().def();
    const QString array = Latin(def.bindingArray);
    QStringList keys;
    for (const int key : OfferedKeys(m_game))
        keys << Latin(KeyList()[key]);
    keys[0] = Shown(KeyList()[0], "Lists");
    // One list for all slots; created after the canvas so that it outlives the combos.
    auto* keyModel = new QStringListModel(keys, this);

    for (int slot = 0; slot < static_cast<int>(def.slotDefs.size()); ++slot) {
        const SlotDef& slotDef = def.slotDefs[slot];
        QWidget* pane = paneWidget(slotDef.pane);
        QLabel* caption = Caption(pane, slotDef.label, slotDef.labelPlace);
        auto* box = Placed(new QComboBox(pane), Indexed(array, slot), slotDef.comboPlace);
        Label(caption, box);
        box->setModel(keyModel);
        box->setMaxVisibleItems(kListRows);
        box->setProperty("slot", slot);
        box->installEventFilter(this);
        IgnoreWheelUnlessFocused(box);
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
        QLabel* caption = nullptr;
        if (sd.kind != Kind::Check && sd.caption && sd.captionPlace.width > 0)
            caption = Caption(pane, sd.caption, sd.captionPlace);

        Refresh refresh;
        switch (sd.kind) {
        case Kind::Text:
            refresh = BindText(Placed(new QLineEdit(pane), name, sd.place), page, s);
            break;
        case Kind::List: {
            auto* box = Placed(new QComboBox(pane), name, sd.place);
            box->setMaxVisibleItems(kListRows);
            IgnoreWheelUnlessFocused(box);
            refresh = BindList(box, page, s);
            break;
        }
        case Kind::Check:
            refresh = BindCheck(Placed(new QCheckBox(Literal(sd.caption), pane), name, sd.place), page, s);
            break;
        case Kind::Slider: {
            auto* slider = Placed(new QSlider(Qt::Horizontal, pane), name, sd.place);
            IgnoreWheelUnlessFocused(slider);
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
            auto* edit = Placed(new TextBox(pane), name, sd.place);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            UseAliasContextMenu(edit, m_game);
            refresh = BindAlias(edit, page, s);
            break;
        }
        }
        m_settingRefresh[s].push_back(std::move(refresh));
        if (QWidget* control = pane->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
            if (caption) Label(caption, control);
            else if (sd.kind == Kind::Alias) control->setAccessibleName(this->pane(sd.pane)->title().trimmed());
        }
    }
}

void GamePage::buildDecorations() {
    const GameDef& def = settings().def();
    for (const DecorationDef& decoration : def.decorations) {
        QWidget* pane = paneWidget(decoration.pane);
        const QString name = Latin(decoration.name);
        switch (decoration.type) {
        case DecorationDef::Label: {
            QLabel* label = Placed(Caption(pane, decoration.text, decoration.place), name, decoration.place);
            // A server number names the box beside it, under the list's caption.
            const QRect r = label->geometry();
            if (auto* box = qobject_cast<QLineEdit*>(pane->childAt(r.right() + Px(60), r.center().y()));
                box && box->accessibleName().isEmpty())
                box->setAccessibleName(Shown(QT_TRANSLATE_NOOP("Page", "Server List:")) + QLatin1Char(' ') +
                                       label->text());
            break;
        }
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
            m_settingRefresh[decoration.setting.index].push_back(BindSwatch(swatch, settings(), decoration.setting.index));
            break;
        }
        }
    }
}

void GamePage::showPane(Pane pane) {
    // Every pane but the second controls page has its button.
    const int button = PaneIndex(pane);
    Q_ASSERT(button < kPaneButtons);
    for (QPushButton* b : m_paneButtons)
        b->setEnabled(true);
    for (QGroupBox* p : m_panes)
        if (p) p->hide();
    m_paneButtons[button]->setEnabled(false);
    this->pane(pane)->show();
    m_currentPane = pane;
}

void GamePage::turnControlsPage(int button) {
    // Only "Next" on the first page and "Previous" on the second can be pressed.
    if (!pane(Pane::Controls2) || (button != 0 && button != 3)) return;
    pane(Pane::Controls)->hide();
    pane(Pane::Controls2)->hide();
    m_currentPane = button == 0 ? Pane::Controls2 : Pane::Controls;
    pane(m_currentPane)->show();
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
    const QString label = Shown(settings().def().slotDefs[slot].label);
    auto* prompt = new KeyCapturePrompt(label, window());
    prompt->setGame(m_game);
    prompt->setHolders(
        [this, slot](int key) {
            QStringList names;
            for (const int holder : SlotsHoldingKey(settings(), key, slot))
                names << ActionName(Shown(settings().def().slotDefs[holder].label));
            return names;
        },
        settings().binding(slot));
    connect(prompt, &KeyCapturePrompt::keyChosen, this, [this, slot, prompt, label](int key) {
        const KeyConflict choice = prompt->conflictChoice();
        const auto assign = [this, slot, key, choice] { AssignKey(settings(), slot, key, choice); };
        if (m_history)
            m_history->run(ActionName(label), assign);
        else
            assign();
    });
    prompt->present();
    return prompt;
}

void GamePage::leaveSlot(int slot) {
    GameSettings& page = settings();
    int messages = 0;
    const auto rule = [&] {
        messages = CheckDuplicateKey(m_pages, m_game, slot, page.binding(slot), page.slotCount());
    };
    if (m_history)
        m_history->joinSlotStep(m_game, slot, rule);
    else
        rule();
    for (int i = 0; i < messages; ++i)
        m_prompter.message(window(), Latin(ProgramTitle), Shown(DuplicateKeyMessage, "Messages"));
}

} // namespace vr
