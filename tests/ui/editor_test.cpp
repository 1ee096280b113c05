// The config editor: open, edit, save and close any text file.

#include "configeditor.h"
#include "harness.h"
#include "onewidth.h"
#include "textfile.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace vr;

namespace {

// windows-1252 text with CR LF ends, an accented letter and a no-break space (0xA0).
const QByteArray kConfig("bind a \"say caf\xe9\"\r\nname\xa0Ranger\r\n\r\n// end\r\n");

struct Editor {
    Harness h;
    ConfigEditor editor{h.context, &h.main};
    QSignalSpy opened{&editor, &ConfigEditor::editorOpened};
    QSignalSpy closed{&editor, &ConfigEditor::editorClosed};

    QPlainTextEdit* text() const { return editor.findChild<QPlainTextEdit*>("RichTextBox_Editor"); }
    QString title() const { return editor.findChild<QLabel*>("Lbl_Editor")->text(); }
    void press(int button) { editor.findChild<QPushButton*>(QStringLiteral("Cmd_Editor(%1)").arg(button))->click(); }
    void answer(const QString& name) { h.prompter.fileAnswers.push_back({h.path(name), name}); }
};

} // namespace

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void fileTitleCaption_data();
    void fileTitleCaption();
    void openSaveCloseCycle();
    void openChangesNothingWithoutAFile();
    void saveAsksBeforeReplacing();
    void saveFailureIsReported();
    void lineEndsAreSavedAsCrLf_data();
    void lineEndsAreSavedAsCrLf();
    void busyCursorWhileTheTextIsReadAndDropped();
    void everyByteValueSavesUnchanged();
    void saveIntoAReadOnlyFolder();
    void largeFileShowsAtOnceAndFillsIn();
    void fileOverTheSizeLimitIsRefused();
};

void EditorTest::fileTitleCaption_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("upper case") << "AUTOEXEC.CFG" << "Autoexec.cfg";
    QTest::newRow("mixed case") << "MyConfig.cfg" << "Myconfig.cfg";
    QTest::newRow("one character") << "q" << "Q";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks after the first character") << "A  B.CFG " << "Ab.cfg";
    QTest::newRow("leading blank is the first character") << " x  Y.CFG " << "x  y.cfg";
}

void EditorTest::fileTitleCaption() {
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QCOMPARE(FileTitleCaption(title), caption);
}

void EditorTest::openSaveCloseCycle() {
    Editor e;
    QVERIFY(!e.editor.isVisible());
    Harness::write(e.h.path("AUTOEXEC.CFG"), kConfig);
    e.answer("AUTOEXEC.CFG");
    e.press(0);
    QCOMPARE(e.opened.count(), 1);
    QVERIFY(e.editor.isVisible());
    QCOMPARE(e.title(), QStringLiteral("Autoexec.cfg"));
    QCOMPARE(e.text()->toPlainText().left(16), QStringLiteral("bind a \"say caf\u00e9"));
    QCOMPARE(vr::test::UnequalAdvances(e.text()), QString());

    // A new name is written at once, byte for byte as it was read.
    e.answer("MyConfig.cfg");
    e.press(2);
    QVERIFY(e.h.prompter.messages.empty());
    QCOMPARE(Harness::read(e.h.path("MyConfig.cfg")), kConfig);
    QCOMPARE(e.title(), QStringLiteral("Myconfig.cfg"));

    // Edited text goes out with CR LF line ends.
    e.text()->setPlainText(QStringLiteral("bind b \u00e9\nsay hi"));
    e.answer("edited.cfg");
    e.press(2);
    QCOMPARE(Harness::read(e.h.path("edited.cfg")), QByteArray("bind b \xe9\r\nsay hi"));
    QVERIFY(e.editor.isVisible());

    // Opening another file replaces the text.
    Harness::write(e.h.path("other.cfg"), "unbindall\r\n");
    e.answer("other.cfg");
    e.editor.openFile();
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("unbindall\n"));
    QCOMPARE(e.title(), QStringLiteral("Other.cfg"));

    e.press(1);
    QCOMPARE(e.closed.count(), 1);
    QVERIFY(!e.editor.isVisible());
    QVERIFY(e.text()->toPlainText().isEmpty());
    QVERIFY(e.title().isEmpty());
}

void EditorTest::openChangesNothingWithoutAFile() {
    Editor e;
    e.editor.openFile(); // dialog cancelled
    e.answer("missing.cfg");
    e.editor.openFile();
    QCOMPARE(e.h.prompter.fileDialogs, 2);
    QCOMPARE(e.opened.count(), 0);
    QVERIFY(!e.editor.isVisible());
    QVERIFY(e.h.prompter.messages.empty());
}

void EditorTest::saveAsksBeforeReplacing() {
    Editor e;
    e.text()->setPlainText(QStringLiteral("new"));
    for (const bool ok : {false, true}) {
        Harness::write(e.h.path("x.cfg"), "old");
        e.h.prompter.messages.clear();
        e.h.prompter.okCancelAnswers = {ok};
        e.answer("x.cfg");
        e.press(2);
        QCOMPARE(e.h.prompter.messages.size(), size_t(1));
        QCOMPARE(e.h.prompter.messages[0].title, QStringLiteral("Overwrite File."));
        QCOMPARE(e.h.prompter.messages[0].text, QStringLiteral("Do you wish to overwrite the file?"));
        QCOMPARE(Harness::read(e.h.path("x.cfg")), ok ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(e.title(), ok ? QStringLiteral("X.cfg") : QString());
    }
    e.press(2); // dialog cancelled: nothing asked
    QCOMPARE(e.h.prompter.messages.size(), size_t(1));
}

void EditorTest::saveFailureIsReported() {
    Editor e;
    Harness::write(e.h.path("AUTOEXEC.CFG"), kConfig);
    QVERIFY(e.editor.openInEditor(e.h.path("AUTOEXEC.CFG"), QStringLiteral("AUTOEXEC.CFG")));
    const QString path = e.h.path(QStringLiteral("missing/x.cfg"));
    e.h.prompter.fileAnswers.push_back({path, QStringLiteral("x.cfg")});
    e.press(2);
    QCOMPARE(e.h.prompter.messages.size(), size_t(1));
    QCOMPARE(e.h.prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(e.h.prompter.messages[0].icon, Prompter::Icon::Warning);
    QVERIFY(e.h.prompter.messages[0].text.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(e.title(), QStringLiteral("Autoexec.cfg")); // not claimed as saved
}

void EditorTest::lineEndsAreSavedAsCrLf_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n" << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF and lone CR") << QByteArray("a\nb\rc") << "a\nb\nc" << QByteArray("a\r\nb\r\nc");
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\n\nb" << QByteArray("a\r\n\r\nb");
    QTest::newRow("LF CR") << QByteArray("a\n\rb\r") << "a\n\nb\n" << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("no line end") << QByteArray("bind") << "bind" << QByteArray("bind");
}

void EditorTest::lineEndsAreSavedAsCrLf() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    Editor e;
    Harness::write(e.h.path("in.cfg"), file);
    QVERIFY(e.editor.openInEditor(e.h.path("in.cfg"), QStringLiteral("in.cfg")));
    QCOMPARE(e.text()->toPlainText(), shown);
    e.answer("out.cfg");
    e.press(2);
    QCOMPARE(Harness::read(e.h.path("out.cfg")), saved);
}

void EditorTest::busyCursorWhileTheTextIsReadAndDropped() {
    Editor e;
    Harness::write(e.h.path("AUTOEXEC.CFG"), kConfig);
    QList<Qt::CursorShape> during;
    connect(e.text(), &QPlainTextEdit::textChanged, this, [&during] {
        const QCursor* cursor = QApplication::overrideCursor();
        during << (cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    QVERIFY(e.editor.openInEditor(e.h.path("AUTOEXEC.CFG"), QStringLiteral("AUTOEXEC.CFG")));
    QVERIFY(!QApplication::overrideCursor());
    e.press(1);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(during, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));

    // A file that cannot be read gives the cursor back too.
    QVERIFY(!e.editor.openInEditor(e.h.dir.path(), QStringLiteral("folder")));
    QVERIFY(!QApplication::overrideCursor());
}

// All 256 byte values, the line ends as CR LF pairs between them.
void EditorTest::everyByteValueSavesUnchanged() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n') continue;
        bytes.append(static_cast<char>(b));
        if (b % 32 == 31) bytes.append("\r\n");
    }
    Editor e;
    Harness::write(e.h.path("all.bin"), bytes);
    QVERIFY(e.editor.openInEditor(e.h.path("all.bin"), QStringLiteral("all.bin")));
    e.answer("copy.bin");
    e.press(2);
    QVERIFY(e.h.prompter.messages.empty());
    QCOMPARE(Harness::read(e.h.path("copy.bin")), bytes);
}

// A file the user may write, in a folder that takes no new file.
void EditorTest::saveIntoAReadOnlyFolder() {
#ifdef Q_OS_LINUX
    QString why;
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    if (!user) QSKIP(qPrintable(why));
    Editor e;
    Harness::write(e.h.path("AUTOEXEC.CFG"), "old");
    e.h.lockFor(*user, {QStringLiteral("AUTOEXEC.CFG")});
    const test::FileAccessAs asUser(*user);
    e.text()->setPlainText(QStringLiteral("bind x \"+attack\""));
    e.answer("AUTOEXEC.CFG");
    e.press(2);
    QCOMPARE(e.h.prompter.messages.size(), size_t(1)); // the question only
    QCOMPARE(Harness::read(e.h.path("AUTOEXEC.CFG")), QByteArray("bind x \"+attack\""));
    QCOMPARE(e.title(), QStringLiteral("Autoexec.cfg"));
#else
    QSKIP("permission tests run on Linux only");
#endif
}

// A file of 3 MB: its beginning is shown at once, the rest follows while the window answers; Save
// writes it whole even before the rest has arrived, Close drops what has not.
void EditorTest::largeFileShowsAtOnceAndFillsIn() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3'000'000; ++i)
        bytes += "bind \"x\" \"+attack\" // line " + QByteArray::number(i) + " \xe9\r\n";
    const QString shown = DecodeWindows1252(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Editor e;
    Harness::write(e.h.path("BIG.CFG"), bytes);

    QVERIFY(e.editor.openInEditor(e.h.path("BIG.CFG"), QStringLiteral("BIG.CFG")));
    QVERIFY(e.editor.isFilling());
    QCOMPARE(e.opened.size(), 1);
    QVERIFY(shown.startsWith(e.text()->toPlainText()));
    QVERIFY(e.text()->toPlainText().size() < shown.size());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!e.editor.isFilling(), 60000);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(e.text()->toPlainText(), shown);
    QVERIFY(!e.text()->document()->isUndoAvailable());
    QVERIFY(!e.editor.isModified()); // the file's own text is no edit: Close asks nothing

    // Saved at once, before the rest arrived.
    QVERIFY(e.editor.openInEditor(e.h.path("BIG.CFG"), QStringLiteral("BIG.CFG")));
    QVERIFY(e.editor.isFilling());
    e.answer("COPY.CFG");
    e.press(2);
    QVERIFY(!e.editor.isFilling());
    QCOMPARE(Harness::read(e.h.path("COPY.CFG")), bytes);

    // Closed before the rest arrived.
    QVERIFY(e.editor.openInEditor(e.h.path("BIG.CFG"), QStringLiteral("BIG.CFG")));
    e.press(1);
    QVERIFY(!e.editor.isFilling());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(e.text()->toPlainText().isEmpty());
    QVERIFY(e.h.prompter.messages.empty());
}

// A file over the limit is refused before a byte of it is read, and the message says the limit.
void EditorTest::fileOverTheSizeLimitIsRefused() {
    Editor e;
    {
        QFile big(e.h.path("HUGE.CFG"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(kEditorSizeLimit + 1));
    }
    e.answer("HUGE.CFG");
    e.press(0);
    QCOMPARE(e.opened.size(), 0);
    QVERIFY(!e.editor.isVisible());
    QCOMPARE(e.h.prompter.messages.size(), size_t(1));
    QVERIFY2(e.h.prompter.messages[0].text.contains(QLatin1String("larger than the 16 MB (16777216 bytes) the editor opens")),
             qPrintable(e.h.prompter.messages[0].text));

    // At the limit it opens (and is closed before the rest comes in).
    QByteArray lines;
    while (lines.size() < kEditorSizeLimit)
        lines += "bind x +jump\r\n";
    lines.truncate(kEditorSizeLimit);
    Harness::write(e.h.path("HUGE.CFG"), lines);
    QVERIFY(e.editor.openInEditor(e.h.path("HUGE.CFG"), QStringLiteral("HUGE.CFG")));
    QVERIFY(e.editor.isFilling());
    e.press(1);
}

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
