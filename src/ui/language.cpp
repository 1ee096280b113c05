#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vr {

namespace {

constexpr const char* kTranslations = ":/i18n";

struct Translators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators& Installed() {
    static Translators translators;
    return translators;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

bool UseLanguage(const QLocale& locale) {
    Translators& installed = Installed();
    Remove(installed.program);
    Remove(installed.qt);
    auto program = std::make_unique<QTranslator>();
    // The English texts are the sources: "en" must not fall back to another language of the list.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C ||
        !program->load(locale, QStringLiteral("vevaruza-rore"), QStringLiteral("_"), QLatin1String(kTranslations)))
        return false;
    QCoreApplication::installTranslator(program.get());
    installed.program = std::move(program);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    return true;
}

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files = QDir(QLatin1String(kTranslations)).entryList({QStringLiteral("vevaruza-rore_*.qm")});
    for (const QString& file : files)
        languages << file.mid(file.indexOf(QLatin1Char('_')) + 1).chopped(3);
    return languages;
}

QLocale ChosenLanguage(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size()) return QLocale(arguments[i + 1]);
        if (arguments[i].startsWith(option + QLatin1Char('='))) return QLocale(arguments[i].mid(option.size() + 1));
    }
    return QLocale::system();
}

} // namespace vr
