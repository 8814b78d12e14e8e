#include "language/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString g_language;
bool g_qtTextsTried = false;

bool isEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// Kept for the program's life: QCoreApplication holds only a pointer.
QTranslator *load(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

void Translations::install()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order; "C" and no setting at all read as English.
    const QLocale desktop = QLocale::system();
    for (const QString &tag : desktop.uiLanguages()) {
        const QLocale locale(tag);
        if (isEnglish(locale))
            break;
        if (QTranslator *translator = load(locale, QStringLiteral("tumblebox"), QStringLiteral(":/i18n"))) {
            // The file's own name, so pt_BR stays pt_BR and a de_AT desktop gets de.
            g_language = translator->language();
            break;
        }
    }
    // What the program speaks is what it tells screen readers it speaks: the
    // desktop's locale where that is the language shown, else the language shown.
    const QLocale shown = g_language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(g_language);
    if (desktop.language() != shown.language() && !isEnglish(desktop))
        QLocale::setDefault(shown);
}

void Translations::needQtTexts()
{
    if (g_language.isEmpty() || g_qtTextsTried)
        return;
    g_qtTextsTried = true;
    load(QLocale(g_language), QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
