#include "configeditor.h"

#include "dialogs.h"
#include "look.h"
#include "paths.h"
#include "textbox.h"
#include "textfile.h"
#include "twips.h"
#include "programtitle.h"

#include <QCoreApplication>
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
    : QGroupBox(QCoreApplication::translate("ConfigEditor", " Config-Editor: "), parent), m_context(context) {
    setObjectName(QStringLiteral("Frame_Editor"));
    resize(Px(7215), Px(5775));

    const auto addButton = [this](int index, const QString& text, Place place) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QStringLiteral("Cmd_Editor(%1)").arg(index));
        button->setGeometry(TwipsRect(place));
        return button;
    };
    auto* open = addButton(0, QCoreApplication::translate("ConfigEditor", "Open"), {120, 480, 1095, 255});
    auto* close = addButton(1, QCoreApplication::translate("ConfigEditor", "Close"), {1200, 480, 1095, 255});
    auto* save = addButton(2, QCoreApplication::translate("ConfigEditor", "Save"), {2280, 480, 1095, 255});

    auto* caption = new QLabel(QCoreApplication::translate("ConfigEditor", "Filename:"), this);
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
    m_text->setFont(FixedPitchFont(ProgramFont().pointSizeF()));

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

bool ConfigEditor::isModified() const {
    return !isHidden() && m_text->document()->isModified();
}

bool ConfigEditor::mayDropText(const QString& action) {
    if (!isModified()) return true;
    enum { Save, Discard, Cancel };
    const QString name = m_title->text().isEmpty() ? QCoreApplication::translate("Unsaved", "the editor")
                                                   : QLatin1Char('"') + m_title->text() + QLatin1Char('"');
    const int answer = m_context.prompter.choose(
        m_context.mainWindow, Latin(ProgramTitle),
        QCoreApplication::translate("Unsaved", "The text of %1 has changed.\n\nSave it before %2?").arg(name, action),
        {QCoreApplication::translate("Unsaved", "Save"), QCoreApplication::translate("Unsaved", "Discard"), QCoreApplication::translate("Unsaved", "Cancel")});
    if (answer == Discard) return true;
    return answer == Save && saveFile();
}

void ConfigEditor::openFile() {
    if (!mayDropText(QCoreApplication::translate("Unsaved", "you open another file"))) return;
    const Prompter::FileChoice choice = m_context.prompter.openFile(m_context.mainWindow);
    if (choice.path.isEmpty() || !FileExists(choice.path)) return;
    openInEditor(choice.path, choice.title);
}

ConfigEditor::~ConfigEditor() = default;

bool ConfigEditor::openInEditor(const QString& path, const QString& title) {
    QString failure;
    {
        const BusyCursor busy;
        auto file = std::make_unique<QFile>();
        if (const FileResult opened = OpenForReading(*file, path); !opened)
            failure = opened.reason;
        else if (file->size() > kEditorSizeLimit)
            failure = TooLargeForTheEditor();
        if (failure.isNull()) {
            stopFill();
            // The file is read and decoded a slice at a time; the document takes far less by slices
            // than in one piece. The slices are the file's, not the user's: they are no steps to undo.
            m_text->document()->setUndoRedoEnabled(false);
            m_read = 0;
            bool more = true;
            while (more && m_read < kShownAtOnce)
                more = insertSlice(*file);
            if (m_read == 0) m_text->setPlainText(QString());
            if (file->error() != QFileDevice::NoError) {
                failure = file->errorString();
                m_text->clear();
            } else if (more) {
                m_source = std::move(file);
            }
            if (!isFilling()) m_text->document()->setUndoRedoEnabled(true);
        }
    }
    if (!failure.isNull()) {
        WarnAboutFile(m_context, m_context.mainWindow, FileProblemText(path, QCoreApplication::translate("FileProblem", "read"), failure));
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

bool ConfigEditor::insertSlice(QFile& file) {
    const bool first = m_read == 0;
    // The file's own text is no edit.
    const bool edited = !first && m_text->document()->isModified();
    QByteArray bytes = file.read(std::min(kSlice, kEditorSizeLimit - m_read));
    // A CR LF is never cut in two.
    if (bytes.endsWith('\r')) {
        char next = 0;
        if (file.peek(&next, 1) == 1 && next == '\n') bytes += file.read(1);
    }
    m_read += bytes.size();
    const bool got = !bytes.isEmpty();
    if (got) {
        QString text = DecodeWindows1252(bytes);
        bytes = QByteArray();
        UnifyLineEnds(text);
        // The first slice replaces what was there, the others follow it.
        if (first) {
            m_text->setPlainText(text);
        } else {
            QTextCursor end(m_text->document());
            end.movePosition(QTextCursor::End);
            end.insertText(text);
        }
        m_text->document()->setModified(edited);
    }
    return got && m_read < kEditorSizeLimit && !file.atEnd();
}

void ConfigEditor::fillSlice() {
    // The file's own text is no edit.
    const bool edited = m_text->document()->isModified();
    if (!insertSlice(*m_source)) stopFill();
    m_text->document()->setModified(edited);
}

void ConfigEditor::completeFill() {
    if (!isFilling()) return;
    const BusyCursor busy;
    const bool edited = m_text->document()->isModified();
    while (insertSlice(*m_source)) {
    }
    m_text->document()->setModified(edited);
    stopFill();
}

void ConfigEditor::stopFill() {
    if (!isFilling()) return;
    m_fill->stop();
    m_source.reset();
    m_text->document()->setUndoRedoEnabled(true);
    QApplication::restoreOverrideCursor();
    ReleaseFreedMemory();
}

void ConfigEditor::closeEditor() {
    if (!mayDropText(QCoreApplication::translate("Unsaved", "you close it"))) return;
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

bool ConfigEditor::saveFile() {
    QWidget* parent = m_context.mainWindow;
    const Prompter::FileChoice choice = m_context.prompter.saveFile(parent);
    if (choice.path.isEmpty()) return false;
    if (FileExists(choice.path) && !AskOverwrite(m_context, parent)) return false;
    completeFill();
    const FileResult written = SaveFileInOneStep(choice.path, EncodeWindows1252(WithCrLf(EditorText(*m_text))));
    if (!written) {
        WarnAboutFile(m_context, parent, FileProblemText(choice.path, QCoreApplication::translate("FileProblem", "saved"), written.reason));
        return false;
    }
    m_title->setText(FileTitleCaption(choice.title));
    m_text->document()->setModified(false);
    return true;
}

} // namespace vr
