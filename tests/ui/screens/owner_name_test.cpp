// The owner line's text from the bytes the hub keeps.
#include "ui/screens/owner_name.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(OwnerName, ReadsUtf8AndTheChineseCodePageAndNeverSpillsPastTheField)
{
    struct Case {
        const char* name;
        std::string bytes;
        QString want;
    };
    const std::string fifty(50, 'A');
    // "张三" in GB18030 and in UTF-8.
    const std::string gb = "\xD5\xC5\xC8\xFD";
    const std::string utf8 = "\xE5\xBC\xA0\xE4\xB8\x89";
    const Case cases[] = {
        {"plain", std::string("Lee\0junk", 8), "Lee"},
        {"empty", std::string(50, '\0'), ""},
        {"UTF-8", utf8 + '\0', QString::fromUtf8("张三")},
        {"GB18030", gb + '\0', QString::fromUtf8("张三")},
        {"GB18030 with Latin", "Team " + gb + '\0', QString::fromUtf8("Team 张三")},
        {"no zero: all 50 bytes, nothing after", fifty + "overflow", QString::fromLatin1(fifty)},
        // 16 three-byte characters and the first two bytes of a 17th fill the field.
        {"UTF-8 cut by the field",
         [] {
             std::string s;
             for (int i = 0; i < 17; ++i)
                 s += "\xE5\xBC\xA0";
             return s;
         }(),
         QString(16, QChar(0x5F20))},
        // A lone byte that forms no character does not take the rest with it.
        {"stray byte",
         "\xFF"
         "Lee" +
             std::string(1, '\0'),
         QString(QChar(0xFFFD)) + "Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t size = std::min<std::size_t>(c.bytes.size(), 50);
        EXPECT_EQ(OwnerName(c.bytes.data(), size), c.want);
    }
}

}  // namespace
