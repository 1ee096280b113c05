// Pasting or dropping nothing into the program's multi-line text boxes.

#include "fakeprompter.h"
#include "harness.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

using namespace vr;
using vr::test::RunOnPrivateXServer;
using vr::test::XServerRun;

class PasteTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyClipboardIntoEveryTextBox();
    void emptyClipboardOnAnXServer();
};

// Offscreen an emptied clipboard hands over nothing, or data without a text; on an X server it
// hands over data without a format, which crashed a bare QPlainTextEdit.
void PasteTest::emptyClipboardIntoEveryTextBox() {
    FakePrompter prompter;
    std::unique_ptr<MainWindow> window;
    MainWindow* w = test::OpenMainWindow(window, prompter);
    w->openPreview();
    QApplication::clipboard()->clear();
    const QList<QPlainTextEdit*> boxes = w->findChildren<QPlainTextEdit*>();
    QVERIFY(boxes.size() >= 6); // four alias boxes, the editor, the preview
    for (const bool formatless : {false, true}) {
        if (formatless && QApplication::clipboard()->mimeData() == nullptr)
            QApplication::clipboard()->setMimeData(new QMimeData);
        for (QPlainTextEdit* box : boxes) {
            const QString before = box->toPlainText();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            box->paste();
            QMimeData nothing;
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &drop);
            QCOMPARE(box->toPlainText(), before);
        }
    }
    // A text still pastes.
    QPlainTextEdit* alias = w->findChild<QPlainTextEdit*>(QStringLiteral("Txt_Q1Alias"));
    QVERIFY(alias);
    QApplication::clipboard()->setText(QStringLiteral("bind x +jump"));
    alias->moveCursor(QTextCursor::End);
    QTest::keyClick(alias, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(alias->toPlainText().endsWith(QLatin1String("bind x +jump")), qPrintable(alias->toPlainText()));
}

// The test above again, in a copy of this program on a bare X server of its own.
void PasteTest::emptyClipboardOnAnXServer() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QSKIP("already on an X server");
    const XServerRun run = RunOnPrivateXServer("emptyClipboardIntoEveryTextBox");
    if (!run.xvfb) QSKIP("Xvfb is not installed: no X server to paste on");
    QVERIFY2(run.passed, run.output.constData());
    QVERIFY2(run.output.contains("PASS   : PasteTest::emptyClipboardIntoEveryTextBox()"), run.output.constData());
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
