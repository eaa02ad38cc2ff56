// Which language the user reads: the system's language and the command line decide it,
// and every text then shows in it, or in the other language where it has only that one.
#include "ui/controls/label_layout.h"
#include "ui/controls/language.h"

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

TEST(Language, TextsShowInTheChosenLanguageOrInTheOnlyOneTheyHave)
{
    EXPECT_EQ(ShownLanguage(), Language::kEnglish);
    struct Case {
        Language language;
        const char* chinese;
        const char* english;
        const char* want;
    };
    const Case cases[] = {
        {Language::kEnglish, "保存设置", "Save setup", "Save setup"},
        {Language::kChinese, "保存设置", "Save setup", "保存设置"},
        {Language::kEnglish, "照明", "", "照明"},
        {Language::kChinese, "", "Undo", "Undo"},
        {Language::kChinese, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        SetLanguage(c.language);
        EXPECT_EQ(ShownText(QString::fromUtf8(c.chinese), QString::fromUtf8(c.english)),
                  QString::fromUtf8(c.want));
    }
    SetLanguage(Language::kEnglish);
}
