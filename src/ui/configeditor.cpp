#include "configeditor.h"

#include "dialogs.h"
#include "paths.h"
#include "textfile.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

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

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichTextBox_Editor"));
    m_text->setGeometry(TwipsRect({120, 840, 6975, 4815}));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

    setTabOrder(m_text, save);
    setTabOrder(save, close);
    setTabOrder(close, open);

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
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            failure = file.errorString();
        } else {
            QString text = DecodeWindows1252(bytes);
            bytes = QByteArray();
            UnifyLineEnds(text);
            m_text->setPlainText(text);
        }
    }
    if (!failure.isNull()) {
        WarnAboutFile(m_context, m_context.mainWindow, FileProblemText(path, QStringLiteral("read"), failure));
        return false;
    }
    m_title->setText(FileTitleCaption(title));
    show();
    raise();
    emit editorOpened();
    return true;
}

void ConfigEditor::closeEditor() {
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
    const FileResult written = SaveFileInOneStep(choice.path, EncodeWindows1252(WithCrLf(EditorText(*m_text))));
    if (!written) {
        WarnAboutFile(m_context, parent, FileProblemText(choice.path, QStringLiteral("saved"), written.reason));
        return;
    }
    m_title->setText(FileTitleCaption(choice.title));
}

} // namespace vr
