#include "language/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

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

QString ownFile(const QString &name)
{
    return QStringLiteral(":/i18n/tumblebox_%1.qm").arg(name);
}

// One of the desktop's languages, as gettext writes it: ll[_CC][.codeset][@modifier],
// or with a script (zh_Hant, zh-Hant-TW).
struct Tag
{
    QString language;
    QString script;
    QString territory;
};

Tag parse(QString text)
{
    // By hand, not by a regular expression: its compiled matcher is more than
    // a start-up needs, and memcheck cannot follow the code it generates.
    const auto cut = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    text.truncate(cut - text.cbegin());
    text.replace(u'-', u'_');
    const QStringList parts = text.split(u'_');
    Tag tag{parts.value(0), {}, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            tag.script = parts[i].left(1).toUpper() + parts[i].mid(1).toLower();
        else
            tag.territory = parts[i].toUpper();
    }
    return tag;
}

// Chinese in which script: Traditional in Taiwan, Hong Kong and Macao.
QString chineseScript(const Tag &tag)
{
    if (!tag.script.isEmpty())
        return tag.script;
    if (tag.territory == QLatin1String("TW") || tag.territory == QLatin1String("HK")
        || tag.territory == QLatin1String("MO"))
        return QStringLiteral("Hant");
    if (tag.territory.isEmpty())
        return {};
    return QStringLiteral("Hans");
}

// The translations that may serve a tag, best first. A Traditional Chinese
// reader takes offence at Simplified Chinese, so each script keeps to its own.
QStringList candidates(const Tag &tag, const QString &chinese)
{
    if (tag.language == QLatin1String("zh")) {
        const QString script = chineseScript(tag).isEmpty() ? chinese : chineseScript(tag);
        QStringList names;
        if (!tag.territory.isEmpty())
            names << QStringLiteral("zh_") + tag.territory;
        if (script == QLatin1String("Hant"))
            names << QStringLiteral("zh_TW") << QStringLiteral("zh_HK") << QStringLiteral("zh_MO");
        else
            names << QStringLiteral("zh_CN") << QStringLiteral("zh_SG");
        return names << QStringLiteral("zh_") + script;
    }
    QStringList names;
    if (!tag.territory.isEmpty())
        names << tag.language + QLatin1Char('_') + tag.territory;
    names << tag.language;
    // A bare language takes its usual country's translation (pt: pt_BR).
    const QLocale usual(tag.language);
    if (tag.territory.isEmpty() && usual.language() != QLocale::C)
        names << usual.name();
    return names;
}

// The locale as glibc resolves it for messages: the first of these that is set.
QString messagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QString::fromLocal8Bit(value);
    }
    return {};
}

// The desktop's languages in gettext's order: LANGUAGE, unless the locale is
// C or POSIX, or none is set; else the locale. gettext looks no further than
// LANGUAGE once it is used.
QStringList desktopLanguages(const QString &locale)
{
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    const QStringList languages
        = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList{locale} : languages;
}

QString chooseLanguage()
{
    const QString locale = messagesLocale();
    QList<Tag> tags;
    for (const QString &text : desktopLanguages(locale))
        tags << parse(text);
    // A bare "zh" is read in the script of the Chinese named beside it, or of the locale.
    const auto traditional = [](const Tag &tag) {
        return tag.language == QLatin1String("zh") && chineseScript(tag) == QLatin1String("Hant");
    };
    bool anyTraditional = traditional(parse(locale));
    for (const Tag &tag : tags)
        anyTraditional = anyTraditional || traditional(tag);
    const QString chinese = anyTraditional ? QStringLiteral("Hant") : QStringLiteral("Hans");
    for (const Tag &tag : tags) {
        // English, or C as gettext reads it in LANGUAGE: the program's own text.
        if (tag.language == QLatin1String("en") || tag.language == QLatin1String("C")
            || tag.language == QLatin1String("POSIX"))
            return {};
        // Any other entry without a translation, known to Qt or not, is passed over.
        for (const QString &name : candidates(tag, chinese)) {
            if (QFile::exists(ownFile(name)))
                return name;
        }
    }
    return {};
}

} // namespace

void Translations::install()
{
    const QString chosen = chooseLanguage();
    if (!chosen.isEmpty()) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(ownFile(chosen)) && QCoreApplication::installTranslator(translator))
            g_language = chosen;
        else
            delete translator;
    }
    // What the program speaks is what it tells screen readers it speaks: the
    // desktop's locale where that is the language shown, else the language shown.
    // Under C with no translation, that stays C, not an English never asked for.
    const QLocale desktop = QLocale::system();
    if (!g_language.isEmpty() ? desktop.language() != QLocale(g_language).language() : !isEnglish(desktop))
        QLocale::setDefault(g_language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(g_language));
}

Qt::LayoutDirection Translations::direction()
{
    return g_language.isEmpty() ? Qt::LeftToRight : QLocale(g_language).textDirection();
}

QString Translations::isolated(const QString &text)
{
    if (direction() != Qt::RightToLeft)
        return text;
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}

void Translations::needQtTexts()
{
    if (g_language.isEmpty() || g_qtTextsTried)
        return;
    g_qtTextsTried = true;
    load(QLocale(g_language), QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
