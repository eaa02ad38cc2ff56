#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/backdrop.h"
#include "ui/controls/my_label.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A label showing `colour` with a see-through hole in its middle.
MyLabel* Holed(QWidget* parent, QRect place, const QColor& colour)
{
    auto* label = new MyLabel(parent);
    label->setGeometry(place);
    QImage picture(place.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(
        picture.rect().adjusted(place.width() / 4, place.height() / 4, -place.width() / 4, -place.height() / 4),
        Qt::transparent);
    painter.end();
    label->SetImage(QPixmap::fromImage(picture));
    return label;
}

// Layers under and over a label, each with a hole down to the one beneath: the window's
// background, a panel with a child of its own, a sibling stacked below the label, and
// one stacked above it.
class BackdropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        window.resize(300, 200);
        window.setAutoFillBackground(true);
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(10, 20, 30));
        window.setPalette(colours);
        panel = Holed(&window, {20, 20, 240, 160}, QColor(200, 0, 0));
        Holed(panel, {70, 50, 100, 60}, QColor(0, 200, 0));
        auto* below = new MyLabel(panel);
        below->setGeometry(90, 30, 40, 50);
        below->SetBackColor(QColor(0, 0, 255, 128));
        label = new MyLabel(panel);
        label->setGeometry(60, 40, 120, 80);
        label->setText(QStringLiteral("1234"));
        above = Holed(panel, {150, 90, 60, 50}, QColor(255, 255, 0));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // What the window shows where the label lies once it and what covers it are gone, as
    // Qt paints it into the window's store (grab() clears see-through parts of children).
    QImage ShownWithoutLabel()
    {
        label->hide();
        above->hide();
        window.repaint();
        const auto* store = static_cast<const QImage*>(window.backingStore()->paintDevice());
        const QImage shown = store->copy(label->geometry().translated(panel->pos()));
        label->show();
        above->show();
        return shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    QWidget window;
    MyLabel* panel = nullptr;
    MyLabel* label = nullptr;
    MyLabel* above = nullptr;
};

TEST_F(BackdropTest, BeneathIsWhatShowsWithoutTheLabelAndWhatLiesInFrontOfIt)
{
    const QImage beneath = Beneath(label).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(beneath, ShownWithoutLabel());
}

TEST_F(BackdropTest, TheCopyIsTakenAgainOnlyWhenTheLabelMoves)
{
    BackdropCopy copy;
    KeepOverBackdrop(label, copy);
    EXPECT_TRUE(label->testAttribute(Qt::WA_OpaquePaintEvent));
    const qint64 first = label->Image().cacheKey();
    label->setText(QStringLiteral("98765"));
    KeepOverBackdrop(label, copy);
    EXPECT_EQ(label->Image().cacheKey(), first);

    label->move(label->pos() + QPoint(7, 5));
    KeepOverBackdrop(label, copy);
    EXPECT_NE(label->Image().cacheKey(), first);
    EXPECT_EQ(label->Image().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), ShownWithoutLabel());
}

}  // namespace
