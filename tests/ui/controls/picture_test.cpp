// The picture scale the start-up chooses decides which file every picture comes from and
// the size a label shows it at.
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class PictureScaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void TearDown() override { SetPictureScale(ScreenPictureScale()); }
};

TEST_F(PictureScaleTest, TheScaleChoosesTheFileAndTheDevicePixelRatio)
{
    struct Case {
        int scale;
        const char* file;
    };
    const Case cases[] = {{1, "slot.png"}, {2, "slot@2x.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SetPictureScale(c.scale);
        const QImage want = QImage(QDir(PictureFolder()).filePath(QString::fromLatin1(c.file)))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(want.isNull());
        const QPixmap loaded = LoadPicture(QStringLiteral("slot.png"));
        EXPECT_EQ(loaded.toImage().convertToFormat(QImage::Format_ARGB32), want);
        EXPECT_EQ(loaded.devicePixelRatio(), c.scale);
        // A label shows it at its layout size whatever the scale.
        EXPECT_EQ(loaded.deviceIndependentSize().toSize(), want.size() / c.scale);
        MyLabel label;
        label.SetImage(QStringLiteral("slot.png"));
        EXPECT_EQ(label.Image().devicePixelRatio(), c.scale);
    }
}

}  // namespace
