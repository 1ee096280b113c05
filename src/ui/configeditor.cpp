#include "configeditor.h"

#include "dialogs.h"
#include "paths.h"
#include "textbox.h"
#include "textfile.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vr {

namespace {

QString TrimBlanks(QString text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

// The document's own text: toPlainText() would turn the no-break spaces of a file into blanks.
QString EditorText(const QPlainTextEdit& box) {
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// CR LF and a lone CR become LF in one pass: QString::replace would move the rest of a large
// text once for every line.
void UnifyLineEnds(QString& text) {
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* const end = in + text.size();
    for (; in != end; ++in) {
        if (*in != QLatin1Char('\r')) {
            *out++ = *in;
            continue;
        }
        *out++ = QLatin1Char('\n');
        if (in + 1 != end && in[1] == QLatin1Char('\n')) ++in;
    }
    text.truncate(out - text.constData());
}

// Shown while a large file is read into the editor or dropped from it.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The document's cost is by line: a large file shows this much at once and takes the rest in
// slices small enough to keep the window answering.
constexpr qsizetype kShownAtOnce = qsizetype(1) << 20;
constexpr qsizetype kSlice = qsizetype(1) << 17;

// Where a slice of about `size` bytes from `start` ends: after a line end, or where CR LF is not cut.
qsizetype SliceEnd(const QByteArray& bytes, qsizetype start, qsizetype size) {
    if (start + size >= bytes.size()) return bytes.size();
    const qsizetype line = bytes.lastIndexOf('\n', start + size - 1);
    if (line >= start) return line + 1;
    qsizetype end = start + size;
    if (bytes[end - 1] == '\r' && bytes[end] == '\n') ++end;
    return end;
}

// Bytes [start, end) as the editor's text: windows-1252, every line end an LF.
QString DecodedSlice(const QByteArray& bytes, qsizetype start, qsizetype end) {
    QString text = DecodeWindows1252(QByteArray::fromRawData(bytes.constData() + start, end - start));
    UnifyLineEnds(text);
    return text;
}

QString TooLargeForTheEditor() {
    return QStringLiteral("The file is larger than the %1 MB (%2 bytes) the editor opens; configs are a few kilobytes.")
        .arg(kEditorSizeLimit / (1024 * 1024))
        .arg(kEditorSizeLimit);
}

// A large text leaves its lines in many small heap blocks; hand them back to the system.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

QString FileTitleCaption(const QString& title) {
    if (title.isEmpty()) return {};
    return TrimBlanks(title.left(1)).toUpper() + TrimBlanks(title.mid(1)).toLower();
}

ConfigEditor::ConfigEditor(AppContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral(" Config-Editor: "), parent), m_context(context) {
    setObjectName(QStringLiteral("Frame_Editor"));
    resize(Px(7215), Px(5775));

    const auto addButton = [this](int index, const QString& text, Place place) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QStringLiteral("Cmd_Editor(%1)").arg(index));
        button->setGeometry(TwipsRect(place));
        return button;
    };
    auto* open = addButton(0, QStringLiteral("Open"), {120, 480, 1095, 255});
    auto* close = addButton(1, QStringLiteral("Close"), {1200, 480, 1095, 255});
    auto* save = addButton(2, QStringLiteral("Save"), {2280, 480, 1095, 255});

    auto* caption = new QLabel(QStringLiteral("Filename:"), this);
    caption->setObjectName(QStringLiteral("Lbl_Q1Menu(103)"));
    caption->setGeometry(TwipsRect({4440, 480, 735, 255}));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Lbl_Editor"));
    m_title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_title->setGeometry(TwipsRect({5160, 480, 1935, 255}));

    m_text = new TextBox(this);
    m_text->setObjectName(QStringLiteral("RichTextBox_Editor"));
    m_text->setGeometry(TwipsRect({120, 840, 6975, 4815}));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

    setTabOrder(m_text, save);
    setTabOrder(save, close);
    setTabOrder(close, open);

    m_fill = new QTimer(this);
    m_fill->setInterval(0);
    connect(m_fill, &QTimer::timeout, this, &ConfigEditor::fillSlice);

    connect(open, &QPushButton::clicked, this, &ConfigEditor::openFile);
    connect(close, &QPushButton::clicked, this, &ConfigEditor::closeEditor);
    connect(save, &QPushButton::clicked, this, &ConfigEditor::saveFile);
    hide();
}

void ConfigEditor::openFile() {
    const Prompter::FileChoice choice = m_context.prompter.openFile(m_context.mainWindow);
    if (choice.path.isEmpty() || !FileExists(choice.path)) return;
    openInEditor(choice.path, choice.title);
}

bool ConfigEditor::openInEditor(const QString& path, const QString& title) {
    QString failure;
    {
        const BusyCursor busy;
        QFile file;
        QByteArray bytes;
        if (const FileResult opened = OpenForReading(file, path); !opened) {
            failure = opened.reason;
        } else if (file.size() > kEditorSizeLimit) {
            failure = TooLargeForTheEditor();
        } else {
            bytes = file.read(kEditorSizeLimit + 1);
            if (file.error() != QFileDevice::NoError) failure = file.errorString();
            else if (bytes.size() > kEditorSizeLimit) failure = TooLargeForTheEditor();
        }
        if (failure.isNull()) {
            stopFill();
            // Only the bytes are kept whole; each slice is decoded as it goes in.
            const qsizetype shown = bytes.size() <= kShownAtOnce ? bytes.size() : SliceEnd(bytes, 0, kShownAtOnce);
            if (shown < bytes.size()) {
                // The slices are the file's, not the user's: they are no steps to undo.
                m_text->document()->setUndoRedoEnabled(false);
                m_rest = std::move(bytes);
                m_restAt = shown;
            }
            m_text->setPlainText(DecodedSlice(m_rest.isNull() ? bytes : m_rest, 0, shown));
        }
    }
    if (!failure.isNull()) {
        WarnAboutFile(m_context, m_context.mainWindow, FileProblemText(path, QStringLiteral("read"), failure));
        return false;
    }
    if (isFilling()) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_fill->start();
    }
    m_title->setText(FileTitleCaption(title));
    show();
    raise();
    emit editorOpened();
    return true;
}

void ConfigEditor::fillSlice() {
    const qsizetype sliceEnd = SliceEnd(m_rest, m_restAt, kSlice);
    QTextCursor end(m_text->document());
    end.movePosition(QTextCursor::End);
    end.insertText(DecodedSlice(m_rest, m_restAt, sliceEnd));
    m_restAt = sliceEnd;
    if (m_restAt >= m_rest.size()) stopFill();
}

void ConfigEditor::completeFill() {
    if (!isFilling()) return;
    const BusyCursor busy;
    QTextCursor end(m_text->document());
    end.movePosition(QTextCursor::End);
    while (m_restAt < m_rest.size()) {
        const qsizetype sliceEnd = SliceEnd(m_rest, m_restAt, kSlice);
        end.insertText(DecodedSlice(m_rest, m_restAt, sliceEnd));
        m_restAt = sliceEnd;
    }
    stopFill();
}

void ConfigEditor::stopFill() {
    if (!isFilling()) return;
    m_fill->stop();
    m_rest = QByteArray();
    m_restAt = 0;
    m_text->document()->setUndoRedoEnabled(true);
    QApplication::restoreOverrideCursor();
}

void ConfigEditor::closeEditor() {
    stopFill();
    {
        const BusyCursor busy;
        m_text->clear();
        m_title->clear();
        ReleaseFreedMemory();
    }
    hide();
    emit editorClosed();
}

void ConfigEditor::saveFile() {
    QWidget* parent = m_context.mainWindow;
    const Prompter::FileChoice choice = m_context.prompter.saveFile(parent);
    if (choice.path.isEmpty()) return;
    if (FileExists(choice.path) && !AskOverwrite(m_context, parent)) return;
    completeFill();
    const FileResult written = SaveFileInOneStep(choice.path, EncodeWindows1252(WithCrLf(EditorText(*m_text))));
    if (!written) {
        WarnAboutFile(m_context, parent, FileProblemText(choice.path, QStringLiteral("saved"), written.reason));
        return;
    }
    m_title->setText(FileTitleCaption(choice.title));
}

} // namespace vr
