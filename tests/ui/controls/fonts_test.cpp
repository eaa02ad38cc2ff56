/*
 * Checks that the two studio faces end up at real installed fonts of the right weight, so it needs
 * those fonts on the machine that runs it.
 */
#include "ui/controls/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {
// QApplication keeps a reference to the count and uses the array for as long as it lives, so both
// have static storage.
int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};
}  // namespace

TEST(StudioFont, TheStudioFacesResolveToTheInstalledNotoWeights)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    struct Case {
        const char* name;
        StudioFace face;
        const char* want_style;
    };
    const Case cases[] = {
        {"titles and buttons", StudioFace::Medium, "Medium"},
        {"other texts", StudioFace::Normal, "DemiLight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = StudioFont(c.face, 10.5);
        EXPECT_EQ(font.pointSizeF(), 10.5);
        // The QFont just carries the requested name; the raw font is the face actually picked, so
        // the substitutions show here.
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_TRUE(raw.familyName().startsWith("Noto Sans CJK SC", Qt::CaseInsensitive))
            << raw.familyName().toStdString();
        EXPECT_EQ(raw.styleName().toStdString(), c.want_style);
        // The Chinese texts must come from the same face, not from a fallback.
        EXPECT_TRUE(raw.supportsCharacter(QChar(0x8bbe)));  // 设
    }
}
