// A closed panel lets go of the pictures its labels can make again, and shows the same
// pixels when it is opened again; a panel only out of sight keeps them.
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_label.h"
#include "ui/controls/panel_pictures.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PanelPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        window.resize(200, 120);
        panel = new MyLabel(&window);
        panel->setGeometry(10, 10, 150, 90);
        panel->SetImage([this] {
            ++panel_paints;
            QPixmap ground(150, 90);
            ground.fill(QColor(28, 28, 28, 200));
            return ground;
        });
        // A picture from a file, and one set as such, on a label inside the panel.
        auto* tile = new MyLabel(panel);
        tile->setGeometry(5, 5, 30, 30);
        tile->SetImage(QStringLiteral("slot.png"));
        kept = new MyLabel(panel);
        kept->setGeometry(60, 5, 20, 20);
        QPixmap red(20, 20);
        red.fill(Qt::red);
        kept->SetImage(red);
        DropPicturesWhenClosed(panel);
        window.show();
    }

    QImage Shown() { return panel->grab().toImage(); }

    QWidget window;
    MyLabel* panel = nullptr;
    MyLabel* kept = nullptr;
    int panel_paints = 0;
};

TEST_F(PanelPicturesTest, AReopenedPanelIsDrawnAgainAsItWasBeforeItClosed)
{
    const QImage before = Shown();
    ASSERT_EQ(panel_paints, 1);
    panel->hide();
    panel->show();
    EXPECT_EQ(Shown(), before);
    // Painted again: the closed panel held none of it.
    EXPECT_EQ(panel_paints, 2);
    // A picture set as such cannot be made again, and stays.
    EXPECT_FALSE(kept->Image().isNull());
}

TEST_F(PanelPicturesTest, APanelOutOfSightWithItsWindowKeepsItsPictures)
{
    Shown();
    window.hide();
    window.show();
    Shown();
    EXPECT_EQ(panel_paints, 1);
}

}  // namespace
