// The program in every language it is translated into: captions whole, a screen reader's names,
// and files that never change with the language.

#include "defaults.h"
#include "fakeprompter.h"
#include "gamepage.h"
#include "keycapture.h"
#include "language.h"
#include "mainwindow.h"
#include "harness.h"
#include "writer.h"
#include "quakeids.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace vr;
using namespace vr::test;

namespace {

// The order must match TranslatedLanguages(), which eachLanguageIsCarriedAndChosenByName compares
// with it.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("fr"),
                                QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru")};

// What a user picks on every page, through the widgets, so that translated list entries are chosen.
void ChooseOnEveryPage(MainWindow* w) {
    const std::pair<const char*, int> choices[] = {
        {"Combo_Q1Color(0)", 5},  {"Combo_Q1Color(1)", 13}, {"Combo_Q2Model", 1},     {"Combo_Q2Skin", 3},
        {"Combo_Q2Handness", 2},  {"Combo_Q2Crosshair", 0}, {"Combo_HlPlayerModel", 2}, {"Combo_Q3Model", 40},
        {"Combo_Q1Control(0)", 0}, {"Combo_Q2Control(1)", 30}, {"Combo_Q3Control(3)", 60}};
    // setCurrentIndex alone does not emit activated, so it is emitted by hand to run the page's
    // handler for a user's pick.
    for (const auto& [name, entry] : choices) {
        auto* box = w->findChild<QComboBox*>(QLatin1String(name));
        QVERIFY2(box, name);
        box->setCurrentIndex(entry);
        emit box->activated(entry);
    }
    w->gamePage(Game::Quake3)->findChild<QSlider*>(QStringLiteral("Slider_Q3Handicap"))->setValue(100);
}

// Every file a page is written to, for all four games.
QByteArray AllFiles(const GamePages& pages) {
    QByteArray bytes;
    for (const Game g : kAllGames) {
        const GameSettings& page = pages.page(g);
        // Each game's page is written through every writer, GameConfigText twice, once with its
        // flag set, and the texts are concatenated game by game.
        bytes += GameConfigText(page) + GameConfigText(page, {true}) + NumericFileText(page) +
                 AliasFileText(page) + PageFileText(page);
    }
    return bytes;
}

// Collects a node and all its descendants, depth first; a null child is skipped.
void WalkAccessibleTree(QAccessibleInterface* node, QList<QAccessibleInterface*>& out) {
    out << node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) WalkAccessibleTree(child, out);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* open() { return OpenMainWindow(m_window, m_prompter); }

    // English first and then every translation, one row each, named by language.
    static void languageRows() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void cleanup() {
        m_window.reset();
        // The language is put back to English, so a test that switches language leaves no
        // translation behind.
        UseLanguage(QLocale(QLocale::English));
    }

    void eachLanguageIsCarriedAndChosenByName() {
        QCOMPARE(TranslatedLanguages(), kLanguages);
        for (const QString& language : kLanguages) {
            QVERIFY2(UseLanguage(QLocale(language)), qPrintable(language));
            // Each carried language must translate at least this caption.
            QVERIFY(QCoreApplication::translate("Page", "Attack:") != QLatin1String("Attack:"));
        }
        // The texts as written: English, and a language without a translation.
        QVERIFY(!UseLanguage(QLocale(QStringLiteral("en_GB"))));
        QCOMPARE(QCoreApplication::translate("Page", "Attack:"), QStringLiteral("Attack:"));
        QVERIFY(!UseLanguage(QLocale(QStringLiteral("ja"))));
        QCOMPARE(QCoreApplication::translate("Page", "Attack:"), QStringLiteral("Attack:"));

        const auto chosen = [](const char* a, const char* b = nullptr) {
            // The first argument stands for the program name, as in a real command line.
            QStringList args{QStringLiteral("vevaruza-rore"), QLatin1String(a)};
            if (b) args << QLatin1String(b);
            return ChosenLanguage(args).name();
        };
        QCOMPARE(chosen("--lang", "pt_BR"), QStringLiteral("pt_BR"));
        // A bare language given with = comes back as a full locale name, pl as pl_PL.
        QCOMPARE(chosen("--lang=pl"), QStringLiteral("pl_PL"));
        // --lang with no value falls back to the system locale.
        QCOMPARE(chosen("--lang"), QLocale::system().name());
    }

    void captionsAreWholeOnEveryPane_data() { languageRows(); }
    void captionsAreWholeOnEveryPane() {
        QFETCH(QString, language);
        // Only English has no translation, so UseLanguage is true for every other row.
        QCOMPARE(UseLanguage(QLocale(language)), language != QLatin1String("en"));
        MainWindow* w = open();
        for (const Game g : kAllGames) {
            GamePage* page = w->gamePage(g);
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                // Cut short, it would carry the whole caption as its tooltip.
                QVERIFY2(label->toolTip().isEmpty(), qPrintable(label->toolTip()));
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
                // One pixel of slack is allowed on a label's height.
                QVERIFY2(label->fontMetrics().height() <= label->height() + 1, qPrintable(label->text()));
            }
            for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
                QVERIFY2(box->toolTip().isEmpty(), qPrintable(box->toolTip()));
                QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
            }
            // A button's text needs 8 pixels to spare within its width.
            for (QPushButton* button : page->findChildren<QPushButton*>())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                         qPrintable(button->text()));
            // A caption widened into free room never runs into another control.
            for (int p = 0; p < page->paneCount(); ++p) {
                const QList<QWidget*> children =
                    page->pane(static_cast<Pane>(p))->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
                for (QWidget* a : children) {
                    // Only children carrying a placedWidth property are checked; their rectangle
                    // with the left edge moved by that value must not overlap a sibling.
                    const QVariant placed = a->property("placedWidth");
                    if (!placed.isValid()) continue;
                    const QRect added = a->geometry().adjusted(placed.toInt(), 0, 0, 0);
                    for (QWidget* b : children)
                        QVERIFY2(a == b || !added.intersects(b->geometry()),
                                 qPrintable(a->objectName() + QLatin1Char(' ') + b->objectName()));
                }
            }
        }
    }

    void filesNeverChangeWithTheLanguage() {
        QByteArray english;
        // English runs first, so its bytes become the text every later language is compared with.
        for (const QString& language : QStringList{QStringLiteral("en")} + kLanguages) {
            UseLanguage(QLocale(language));
            MainWindow* w = open();
            ChooseOnEveryPage(w);
            const QByteArray bytes = AllFiles(w->pages());
            // Proves the written text holds settings chosen on the pages, so the comparison is not
            // between empty outputs.
            QVERIFY(bytes.contains("hand \"2\"") || bytes.contains("hand 2"));
            if (english.isEmpty()) english = bytes;
            QVERIFY2(bytes == english, qPrintable(language));
            // The window is dropped before the next language opens its own.
            m_window.reset();
        }
    }

    void everyFocusableControlHasANameAndARole_data() { languageRows(); }
    void everyFocusableControlHasANameAndARole() {
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        MainWindow* w = open();
        QList<QAccessibleInterface*> nodes;
        WalkAccessibleTree(QAccessible::queryAccessibleInterface(w), nodes);
        int slotCount = 0;
        for (QAccessibleInterface* node : nodes) {
            auto* widget = qobject_cast<QWidget*>(node->object());
            // Only widgets inside the window that take focus by Tab need a name and a role.
            if (!widget || !(widget->focusPolicy() & Qt::TabFocus) || !w->isAncestorOf(widget)) continue;
            // Named by its tabs; the tab control hands its focus to them.
            if (qobject_cast<QTabBar*>(widget) || widget->focusProxy()) continue;
            const QString what = widget->objectName();
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(what));
            QVERIFY2(node->role() != QAccessible::NoRole && node->role() != QAccessible::Client, qPrintable(what));
            if (what.contains(QLatin1String("Control("))) ++slotCount;
        }
        // The four summands add up to 120, and every widget whose name contains "Control(" is
        // counted once.
        QCOMPARE(slotCount, 21 + 26 + 39 + 34);
        // A control's name is its caption, and the caption is its buddy.
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->buddy()) continue;
            QCOMPARE(label->buddy()->accessibleName(), label->text());
            // A list is named by its entry on Linux desktops and labelled by its caption.
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(label->buddy());
            // Either the name equals the caption or a Label relation points back at the label.
            bool labelled = control->text(QAccessible::Name) == label->text();
            for (const auto& [other, relation] : control->relations(QAccessible::Label))
                labelled = labelled || other->object() == label;
            QVERIFY2(labelled, qPrintable(label->text()));
        }
        const auto named = [w](const char* name) {
            return QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QLatin1String(name)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(named("Combo_HlControl(5)"), QCoreApplication::translate("Page", "Move right (strafe):"));
        QCOMPARE(named("Check_Q1Lookspring"), QCoreApplication::translate("Page", "Lookspring"));
        // Server fields are numbered from one in their names, so index 8 reads as 9.
        QCOMPARE(named("Txt_Q2Server(8)"), QCoreApplication::translate("Page", "Server List:") + QStringLiteral(" 9."));
        QCOMPARE(named("Txt_Q3Alias"), QCoreApplication::translate("Page", " Alias: ").trimmed());
    }

    void slidersSayTheirValue() {
        MainWindow* w = open();
        auto* volume = w->findChild<QSlider*>(QStringLiteral("Slider_Q1Volume"));
        volume->setValue(5);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(volume);
        QCOMPARE(node->role(), QAccessible::Slider);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Sound volume:"));
        // The spoken value follows the displayed scale, 5 as 0.5, while the value interface keeps
        // the raw 5.
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("0.5"));
        QVERIFY(node->valueInterface());
        QCOMPARE(node->valueInterface()->currentValue().toInt(), 5);
        UseLanguage(QLocale(QStringLiteral("de")));
        m_window.reset();
        w = open();
        auto* handicap = w->findChild<QSlider*>(QStringLiteral("Slider_Q3Handicap"));
        handicap->setValue(100);
        // At 100 the handicap reads as none, in German, both to a screen reader and in its display
        // field.
        QCOMPARE(QAccessible::queryAccessibleInterface(handicap)->text(QAccessible::Value), QStringLiteral("(keine)"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Lbl_Q3Handicap"))->text(), QStringLiteral("(keine)"));
    }

    void theKeyPromptIsAnnounced() {
        UseLanguage(QLocale(QStringLiteral("fr")));
        MainWindow* w = OpenShownMainWindow(m_window, m_prompter);
        KeyCapturePrompt* prompt = w->gamePage(Game::Quake)->captureKey(IndexOf(q1::Slot::Jump));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(prompt);
        QCOMPARE(node->role(), QAccessible::Dialog);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Appuyer sur une touche"));
        QCOMPARE(node->text(QAccessible::Description),
                 QStringLiteral("Appuyez sur la touche ou le bouton de souris pour « Sauter/Monter ». Échap annule."));
        prompt->close();
    }

    // A character the game refuses is explained in the user's language.
    void aRefusedCharacterIsExplainedInTheLanguage() {
        UseLanguage(QLocale(QStringLiteral("de")));
        MainWindow* w = OpenShownMainWindow(m_window, m_prompter);
        w->gamePage(Game::Quake)->showPane(Pane::Multiplayer);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("Txt_Q1Menu(1)"));
        name->setFocus();
        // Any earlier tooltip is hidden first, so the polled text can only be the one the
        // backslash raises.
        QToolTip::hideText();
        QTest::keyClicks(name, QStringLiteral("\\"));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Quake lehnt \u201E\\\u201C hier ab."));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
