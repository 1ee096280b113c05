#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vr {

// Shows the program in `locale`'s language, with Qt's own texts (standard buttons, file dialog)
// where the system has them; a language without a translation, English among them, shows the
// texts as written. Replaces the language in use. Returns whether a translation was found.
bool UseLanguage(const QLocale& locale);

// The languages the program is translated into, as locale names ("de", "pt_BR").
QStringList TranslatedLanguages();

// The language `--lang CODE` (or `--lang=CODE`) names among `arguments`, else the system's.
QLocale ChosenLanguage(const QStringList& arguments);

} // namespace vr
