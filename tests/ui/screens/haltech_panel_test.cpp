// The Haltech channel monitor as the settings panel feeds it from the live input: which
// keys show pressed and which lamps lit, and that only a key or lamp change redraws it.
#include "ui/screens/setting_panel.h"

#include "tests/ui/screens/screen_fixture.h"
#include "ui/colour/drawing.h"

#include <QPainter>
#include <set>

namespace {

using setting_panel::Csetting_panel;

// A tile as the panel shows it: on the panel's ground.
QImage OnGround(const QImage& tile)
{
    QImage shown(tile.size(), QImage::Format_RGB32);
    shown.fill(QColor(28, 28, 28));
    QPainter(&shown).drawImage(QPoint(), tile);
    return shown;
}
QImage Pressed()
{
    return OnGround(PaintLabelA(3, 1, 61, 52, QColor(111, 188, 255), QColor(55, 162, 255), QColor(55, 162, 255)));
}
QImage Released()
{
    return OnGround(PaintLabelA(3, 1, 61, 52, QColor(105, 105, 105), QColor(73, 73, 73), QColor(46, 46, 46)));
}

// The corner of a tile that holds its key number.
const QRect kNumberCorner(0, 0, 32, 24);

// Whether `label` shows the tile `want` everywhere outside the corner with its number.
bool Shows(const MyLabel* label, const QImage& want)
{
    const QImage shown = label->Image().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage plain = want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shown.size() != plain.size())
        return false;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (!kNumberCorner.contains(x, y) && shown.pixel(x, y) != plain.pixel(x, y))
                return false;
        }
    }
    return true;
}

QImage Corner(const MyLabel* label)
{
    return label->Image().toImage().copy(kNumberCorner);
}

class HaltechPanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        panel = std::make_unique<Csetting_panel>(flash, edits, selection);
        panel->hub_picture = home.HubPicture();
        panel->parent = base.get();
        panel->Set();
        Show();
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    CHaltech_Panel& Monitor() { return panel->haltech_panel; }

    // Every tile and lamp shows exactly the keys `pressed` and the lamps `lit`.
    void ExpectShown(const std::set<int>& pressed, const std::set<int>& lit)
    {
        for (int j = 0; j < 15; ++j) {
            SCOPED_TRACE(testing::Message() << "key " << j);
            EXPECT_TRUE(Shows(Monitor().key[j], pressed.contains(j) ? Pressed() : Released()));
        }
        const QColor colours[3] = {QColor(0, 128, 0), QColor(255, 165, 0), QColor(255, 0, 0)};
        for (int i = 0; i < 45; ++i) {
            SCOPED_TRACE(testing::Message() << "lamp " << i);
            EXPECT_EQ(Monitor().led[i]->BackColor(), lit.contains(i) ? colours[i % 3] : QColor(Qt::black));
        }
    }

    std::unique_ptr<Csetting_panel> panel;
};

TEST_F(HaltechPanelTest, BuiltInFrontWithTilesAndLampsInRows)
{
    CHaltech_Panel& monitor = Monitor();
    EXPECT_EQ(monitor.base->parentWidget(), panel->l[0]);
    EXPECT_EQ(monitor.base->geometry(), QRect(801, 140, 382, 267));
    EXPECT_TRUE(Shows(monitor.base,
                      PaintLabelA(9, 1, 382, 267, QColor(71, 71, 71), QColor(28, 28, 28), QColor(28, 28, 28))));
    // The Parts' anchor points: first and last of each row, and a lamp row above its tile.
    struct Case {
        int key;
        QRect tile;
        QPoint first_lamp;
    };
    const Case cases[] = {
        {0, {19, 33, 61, 52}, {21, 15}},
        {4, {303, 33, 61, 52}, {305, 15}},
        {5, {19, 119, 61, 52}, {21, 101}},
        {14, {303, 205, 61, 52}, {305, 187}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(monitor.key[c.key]->geometry(), c.tile);
        for (int k = 0; k < 3; ++k) {
            const QRect lamp(c.first_lamp + QPoint(21 * k, 0), QSize(15, 8));
            EXPECT_EQ(monitor.led[3 * c.key + k]->geometry(), lamp);
        }
    }
    // In front of the panel's other labels, where the user sees it.
    const QPoint centre = monitor.key[7]->mapTo(base.get(), monitor.key[7]->rect().center());
    EXPECT_EQ(base->childAt(centre), monitor.key[7]);
}

TEST_F(HaltechPanelTest, AnIdleHubShowsTheReleasedKeypadFromTheStartAndAfterEachRead)
{
    // Before any live input, and when the first one says nothing is pressed or lit.
    ExpectShown({}, {});
    panel->UpdateData(DecodeLiveInput(LiveInput{}));
    ExpectShown({}, {});

    // A full read draws the keypad last reported, whatever the monitor showed before.
    LiveInput input{};
    input[45] = 0x04;
    input[1] = 1;
    panel->UpdateData(DecodeLiveInput(input));
    for (MyLabel* tile : Monitor().key)
        tile->SetImage(QPixmap());
    for (MyLabel* lamp : Monitor().led)
        lamp->SetBackColor(Qt::transparent);
    panel->UpdateSettings();
    ExpectShown({2}, {1});
}

TEST_F(HaltechPanelTest, WithNoHubNothingIsHeldAndTheSpeedHasNoFigure)
{
    LiveInput input{};
    input[45] = 0x04;
    input[1] = 1;
    input[48] = 0x96;
    input[49] = 0x15;
    panel->UpdateData(DecodeLiveInput(input));
    ExpectShown({2}, {1});
    ASSERT_EQ(panel->l[12]->text(), QStringLiteral("5526"));

    panel->ShowHub(false);
    ExpectShown({}, {});
    EXPECT_EQ(panel->l[12]->text(), QStringLiteral("\u2013"));

    // The hub back: the speed as it was until its next report, which shows the keys too.
    panel->ShowHub(true);
    EXPECT_EQ(panel->l[12]->text(), QStringLiteral("5526"));
    panel->UpdateData(DecodeLiveInput(input));
    ExpectShown({2}, {1});
}

TEST_F(HaltechPanelTest, ShowsKeysAndLampsAsReportedAndAllOffAgain)
{
    LiveInput input{};
    input[45] = 0x05;
    input[46] = 0x02;
    panel->UpdateData(DecodeLiveInput(input));
    ExpectShown({0, 2, 9}, {});

    input = {};
    input[0] = 1;
    input[4] = 1;
    input[44] = 7;
    panel->UpdateData(DecodeLiveInput(input));
    ExpectShown({}, {0, 4, 44});

    // Some of everything on, then all released and off.
    input.fill(0);
    for (int i = 0; i < 45; i += 2)
        input[i] = 1;
    input[45] = 0xFF;
    input[46] = 0x7F;
    panel->UpdateData(DecodeLiveInput(input));
    std::set<int> all_keys, even_lamps;
    for (int j = 0; j < 15; ++j)
        all_keys.insert(j);
    for (int i = 0; i < 45; i += 2)
        even_lamps.insert(i);
    ExpectShown(all_keys, even_lamps);
    panel->UpdateData(DecodeLiveInput(LiveInput{}));
    ExpectShown({}, {});
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HaltechPanelTest, EveryTileShowsItsOwnKeyNumberPressedOrNot)
{
    const QImage plain = Released().copy(kNumberCorner);
    std::set<QByteArray> corners;
    for (int j = 0; j < 15; ++j) {
        SCOPED_TRACE(testing::Message() << "key " << j);
        EXPECT_NE(Corner(Monitor().key[j]), plain);
        const QImage corner = Corner(Monitor().key[j]);
        corners.insert(QByteArray(reinterpret_cast<const char*>(corner.constBits()), corner.sizeInBytes()));
        EXPECT_EQ(Monitor().key[j]->toolTip(), QStringLiteral("Key %1: blue while pressed").arg(j + 1));
    }
    EXPECT_EQ(corners.size(), 15u);
    LiveInput input{};
    input[45] = 0x01;
    panel->UpdateData(DecodeLiveInput(input));
    EXPECT_NE(Corner(Monitor().key[0]), Pressed().copy(kNumberCorner));
}

TEST_F(HaltechPanelTest, OnlyAKeyOrLampChangeRedrawsTheMonitor)
{
    LiveInput input{};
    input[45] = 0x01;
    panel->UpdateData(DecodeLiveInput(input));
    ExpectShown({0}, {});
    // Marks left on the monitor: a redraw would replace them.
    const QPixmap mark = QPixmap::fromImage(PaintCircle(10, 0, Qt::red, Qt::red));
    const auto mark_monitor = [&] {
        for (MyLabel* tile : Monitor().key)
            tile->SetImage(mark);
        for (MyLabel* lamp : Monitor().led)
            lamp->SetBackColor(Qt::magenta);
    };
    const auto unchanged = [&] {
        for (const MyLabel* tile : Monitor().key) {
            if (tile->Image().cacheKey() != mark.cacheKey())
                return false;
        }
        for (const MyLabel* lamp : Monitor().led) {
            if (lamp->BackColor() != QColor(Qt::magenta))
                return false;
        }
        return true;
    };
    mark_monitor();

    struct Case {
        const char* name;
        int entry;
        int value;
        bool redraws;
    };
    const Case cases[] = {
        {"entry 47 only", 47, 0xFF, false},
        {"bit 7 of entry 46", 46, 0x80, false},
        {"engine speed", 48, 0x34, false},
        {"entries past the engine speed", 60, 9, false},
        {"bit 3 of entry 46: key 11", 46, 0x80 | 1 << 3, true},
        {"a lamp", 13, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input[c.entry] = c.value;
        panel->UpdateData(DecodeLiveInput(input));
        EXPECT_EQ(!unchanged(), c.redraws);
        mark_monitor();
    }
}

}  // namespace
