#include "ui/controls/language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {
// The studio's own texts, and Qt's (the buttons of its message boxes and file dialogs).
QTranslator& StudioTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

std::optional<Language> Named(const QString& value)
{
    if (value == QLatin1String("zh"))
        return Language::kChinese;
    if (value == QLatin1String("en"))
        return Language::kEnglish;
    std::fprintf(stderr, "--language takes zh or en, not \"%s\"; the system's language is shown\n",
                 qPrintable(value));
    return std::nullopt;
}

// The value of the last --language option, if any; the last one wins, as with most
// programs, so a wrapper script's choice can be overridden. Other options (the demo's,
// what Qt left) are not this parser's to judge.
std::optional<QString> OptionValue(const QStringList& arguments)
{
    const QCommandLineOption option(QStringLiteral("language"), QString(), QStringLiteral("zh|en"));
    QCommandLineParser parser;
    parser.addOption(option);
    parser.parse(arguments);
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option);
}

bool IsChinese(const QString& system)
{
    return system == QLatin1String("zh") || system.startsWith(QLatin1String("zh_")) ||
        system.startsWith(QLatin1String("zh-"));
}
}  // namespace

void SetLanguage(Language language)
{
    QCoreApplication::removeTranslator(&StudioTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    if (language == Language::kEnglish)
        return;
    // The studio's translation is built in, so it cannot be missing; Qt's comes with the
    // system's Qt translations and, when absent, leaves only Qt's own buttons in English.
    if (!StudioTranslator().load(QStringLiteral(":/i18n/vantor_studio_zh_CN.qm")))
        std::fprintf(stderr, "the studio's Chinese translation is missing from this build\n");
    QCoreApplication::installTranslator(&StudioTranslator());
    if (QtTranslator().load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
}

Language ChosenLanguage(const QStringList& arguments, const QString& system)
{
    if (const std::optional<QString> value = OptionValue(arguments))
        if (const std::optional<Language> named = Named(*value))
            return *named;
    return IsChinese(system) ? Language::kChinese : Language::kEnglish;
}
