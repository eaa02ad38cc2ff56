// Which language the user reads: the system's language and the command line decide it,
// and every text then shows in it.
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
QStringList Arguments(std::initializer_list<const char*> options)
{
    QStringList arguments{QStringLiteral("vantor_studio")};
    for (const char* option : options)
        arguments << QString::fromUtf8(option);
    return arguments;
}
}  // namespace

TEST(Language, TheSystemLanguageUnlessTheCommandLineNamesOne)
{
    struct Case {
        const char* system;
        std::initializer_list<const char*> options;
        Language want;
    };
    const Case cases[] = {
        {"zh_CN", {}, Language::kChinese},
        {"zh_TW", {}, Language::kChinese},
        {"zh", {}, Language::kChinese},
        {"zh-Hans-CN", {}, Language::kChinese},
        {"en_US", {}, Language::kEnglish},
        {"de_DE", {}, Language::kEnglish},
        {"C", {}, Language::kEnglish},
        {"", {}, Language::kEnglish},
        // Only the language itself counts, not a name that starts like it.
        {"zha_CN", {}, Language::kEnglish},
        {"en_US", {"--language", "zh"}, Language::kChinese},
        {"C", {"--language=zh"}, Language::kChinese},
        {"zh_CN", {"--language", "en"}, Language::kEnglish},
        {"zh_CN", {"--language=en"}, Language::kEnglish},
        {"en_US", {"--language", "en", "--language", "zh"}, Language::kChinese},
        // Other options around it, as the demo's, change nothing.
        {"en_US", {"--old-firmware", "--language", "zh", "-platform", "xcb"}, Language::kChinese},
        // An unknown or missing value leaves the system's language.
        {"zh_CN", {"--language", "fr"}, Language::kChinese},
        {"en_US", {"--language=ZH"}, Language::kEnglish},
        {"zh_CN", {"--language"}, Language::kChinese},
        // A lone value is no option.
        {"en_US", {"zh"}, Language::kEnglish},
    };
    for (const Case& c : cases) {
        const QStringList arguments = Arguments(c.options);
        SCOPED_TRACE(
            qPrintable(QString::fromUtf8(c.system) + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))));
        EXPECT_EQ(ChosenLanguage(arguments, QString::fromUtf8(c.system)), c.want);
    }
}

// The studio's texts and Qt's own (the buttons of its message boxes) follow the language
// set, and English comes back when it is set again.
TEST(Language, TheTranslationsFollowTheLanguageSet)
{
    StartQtTests();
    struct Case {
        Language language;
        const char* studio;
        const char* qt;
    };
    const Case cases[] = {
        {Language::kEnglish, "Save setup", "&Yes"},
        {Language::kChinese, "保存设置", "是(&Y)"},
        {Language::kEnglish, "Save setup", "&Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.studio);
        SetLanguage(c.language);
        EXPECT_EQ(QCoreApplication::translate("SetupSection", "Save setup"), QString::fromUtf8(c.studio));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.qt));
    }
}
