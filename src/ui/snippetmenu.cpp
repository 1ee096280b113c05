#include "snippetmenu.h"

#include "look.h"
#include "snippets.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace vr {

void InsertSnippet(QPlainTextEdit* box, const Snippet& snippet) {
    QTextCursor cursor = box->textCursor();
    const SnippetInsertion insertion = SnippetInsertionAt(box->toPlainText(), cursor.position(), snippet);
    cursor.setPosition(insertion.position);
    cursor.insertText(insertion.text);
    cursor.setPosition(insertion.cursor);
    box->setTextCursor(cursor);
    box->setFocus(Qt::OtherFocusReason);
}

void FillSnippetMenu(QMenu* menu, Game game, std::function<QPlainTextEdit*()> target) {
    menu->clear();
    const auto snippets = SnippetsOf(game);
    for (size_t i = 0; i < snippets.size(); ++i) {
        const Snippet& snippet = snippets[i];
        // A description is shown as written: "&" would be taken for an access key.
        QAction* action =
            menu->addAction(QCoreApplication::translate("Snippets", snippet.description).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setObjectName(QStringLiteral("mnu_snippet(%1)").arg(i));
        QObject::connect(action, &QAction::triggered, menu, [target, &snippet] {
            if (QPlainTextEdit* box = target()) InsertSnippet(box, snippet);
        });
    }
}

QMenu* NewAliasContextMenu(QPlainTextEdit* box, Game game) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("mnu_alias_context"));
    menu->addSeparator();
    QMenu* snippets = menu->addMenu(QCoreApplication::translate("Snippets", SnippetMenuCaption));
    snippets->setObjectName(QStringLiteral("mnu_alias_snippets"));
    FillSnippetMenu(snippets, game, [box] { return box; });
    snippets->setEnabled(!box->isReadOnly());
    return menu;
}

void UseAliasContextMenu(QPlainTextEdit* box, Game game) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box, game](const QPoint& pos) {
        QMenu* menu = NewAliasContextMenu(box, game);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // A scroll area reports the place in its viewport.
        menu->popup(box->viewport()->mapToGlobal(pos));
    });
}

} // namespace vr
