// The RPM light map editor on the normal simulated hub, used as a user does: presses
// and drags on the grid, the colour panel's wheel, switch and palette, the buttons, and
// Save with exactly its reports on the wire.
#include "ui/rpm/rpm_panel.h"

#include "core/colour/palette_store.h"
#include "core/colour/wheel_cursor.h"
#include "core/device/command_items.h"
#include "core/device/live_view.h"
#include "core/rpm/rpm_map_temp.h"
#include "tests/ui/screens/side_panel_fixture.h"
#include "ui/colour/drawing.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"
#include "ui/controls/picture.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

using Nrpm_panel::_rpm_map_temp;
using Nrpm_panel::Crpm_panel;

class RpmPanelTest : public SidePanelTest {
protected:
    void SetUp() override
    {
        SidePanelTest::SetUp();
        Nrpm_panel::ResetRpmMapTemp();
        // A hub whose map has lit and unlit cells in every row, each cell its own colour.
        hub.Change([](SimConfig& config) {
            for (int n = 0; n < Cmap::max; ++n)
                config.image.rpm_map[n] = {static_cast<std::uint16_t>(n * 4),
                                           static_cast<std::uint8_t>(50 + n % 51),
                                           static_cast<std::uint8_t>(n % 4 == 1 ? 0 : 100)};
        });
        FullRead(vantor, flash);
        ASSERT_TRUE(HubMatchesImage());
        slot_data[3] = {0, {200, 80, 0}, 0, 40, 120};

        // Built as the main window builds it: before the settings panel's refresh, its
        // palette bound after the side panel's.
        editor.parent = base.get();
        editor.Set();
        QObject::connect(&settings, &setting_panel::Csetting_panel::RpmStripChosen, &editor, &Crpm_panel::Show);
        QObject::connect(&settings, &setting_panel::Csetting_panel::Refreshed, &editor,
                         &Crpm_panel::UpdateSettings);
        handlers->BindPalette(editor.led_panel);
        handlers->AttachRpmEditor(editor.led_panel, editor);
        QObject::connect(&settings, &setting_panel::Csetting_panel::LiveSpeed, &editor.preview,
                         &Cshift_preview::ShowLiveSpeed);
        // A full read's refresh, then the RPM strip opens the editor.
        settings.UpdateSettings();
        ClickElement(46);
        ClearWrites();
    }

    void TearDown() override
    {
        Nrpm_panel::ResetRpmMapTemp();
        SidePanelTest::TearDown();
    }

    MyLabel* Disc(int x, int y) const { return editor.map.l[y * 9 + x]; }
    SLedData& Entry(int x, int y) { return flash.rpm_map[y * 9 + x]; }
    bool PanelOpen() const { return !editor.led_panel.l[0]->isHidden() && !editor.l[6]->isHidden(); }

    // `at` of `to`, as `from` sees it: the pointer over one element while another holds it.
    static QPoint Over(QWidget* from, QWidget* to, QPoint at) { return from->mapFromGlobal(to->mapToGlobal(at)); }

    // Presses on the disc of cell (x1, y1), drags over the cells in between and releases
    // over the disc of (x2, y2).
    void SelectCells(int x1, int y1, int x2, int y2)
    {
        MyLabel* pressed = Disc(x1, y1);
        Press(pressed, {9, 9});
        Move(pressed, Over(pressed, Disc(x2, y2), {9, 9}));
        Release(pressed, Over(pressed, Disc(x2, y2), {9, 9}));
    }

    // The cells whose frames are highlighted, by entry number.
    std::vector<int> Highlighted() const
    {
        std::vector<int> cells;
        for (int n = 0; n < Cmap::max; ++n) {
            if (editor.map.Selected(n % 9, n / 9))
                cells.push_back(n);
        }
        return cells;
    }

    static std::vector<int> Rectangle(int x1, int y1, int x2, int y2)
    {
        std::vector<int> cells;
        for (int n = 0; n < Cmap::max; ++n) {
            if (n % 9 >= x1 && n % 9 <= x2 && n / 9 >= y1 && n / 9 <= y2)
                cells.push_back(n);
        }
        return cells;
    }

    bool SwitchOn() const
    {
        return editor.led_panel.LightSwitch()->Image().cacheKey() == LoadPicture("switch_on.png").cacheKey();
    }

    QColor ShownCursor() const { return editor.led_panel.Cursor()->Image().toImage().pixelColor(11, 11); }
    QColor ShownDisc(int x, int y) const { return Disc(x, y)->Image().toImage().pixelColor(9, 9); }

    // The sweep: its frame at `ms` after Sweep was clicked.
    void SweepAt(std::uint64_t ms)
    {
        ASSERT_GE(sweep_start + ms, clock.NowMs());
        clock.SleepMs(static_cast<std::uint32_t>(sweep_start + ms - clock.NowMs()));
        editor.preview.Frame();
    }
    void ClickSweep()
    {
        sweep_start = clock.NowMs();
        Click(editor.l[14]);
    }
    // LED `led` of the bar above the grid: the middle of its lens.
    QColor BarLed(int led) const { return editor.preview.bar->Image().toImage().pixelColor(23 + 45 * led, 13); }
    // The row the mark points at, none when it is hidden.
    std::optional<int> MarkedRow() const
    {
        const MyLabel* mark = editor.preview.mark;
        if (mark->isHidden())
            return std::nullopt;
        for (int row = 0; row < 10; ++row) {
            const QPoint middle = Disc(0, row)->mapTo(editor.l[0], Disc(0, row)->rect().center());
            if (mark->geometry().center().y() == middle.y())
                return row;
        }
        ADD_FAILURE() << "the mark is level with no row, at " << mark->geometry().center().y();
        return std::nullopt;
    }

    Crpm_panel editor{flash, edits, selection};
    std::uint64_t sweep_start = 0;
};

TEST_F(RpmPanelTest, TheRpmStripOpensTheEditorAndEveryFullReadRefreshesIt)
{
    EXPECT_FALSE(editor.l[0]->isHidden());
    EXPECT_EQ(selection.index, 46);
    // In front of the settings panel: its own background takes a click in its gaps.
    EXPECT_EQ(base->childAt(editor.l[0]->mapTo(base.get(), QPoint(700, 590))), editor.l[0]);
    EXPECT_TRUE(keil.l[0]->isHidden());
    EXPECT_TRUE(Writes().empty());

    hub.Change([](SimConfig& config) {
        config.image.rpm_map[40] = {120, 100, 100};
        config.image.rpm_interval[3] = 6100;
        config.image.rpm_interval_extra = 9;
    });
    FullRead(vantor, flash);
    settings.UpdateSettings();
    EXPECT_EQ(ShownDisc(4, 4), QColor(0, 255, 0));
    EXPECT_EQ(editor.rpm_interval.textbox[3]->text(), "6100");
    EXPECT_EQ(editor.sparkle.l[3]->y(), 40);
    EXPECT_EQ(std::memcmp(_rpm_map_temp, flash.rpm_map, sizeof flash.rpm_map), 0);
}

TEST_F(RpmPanelTest, LaidOutAsAPanelOverTheWindowWithTheReducedColourPanel)
{
    EXPECT_EQ(editor.l[0]->geometry(), QRect(20, 60, 1160, 615));
    EXPECT_EQ(editor.map.base->geometry(), QRect(145, 105, 390, 440));
    EXPECT_EQ(editor.rpm_interval.base->geometry(), QRect(45, 104, 70, 429));
    EXPECT_EQ(editor.sparkle.base->geometry(), QRect(571, 108, 20, 380));
    EXPECT_EQ(editor.led_panel.l[0]->geometry(), QRect(775, 135, 350, 370));
    EXPECT_EQ(editor.l[1]->geometry(), QRect(1110, 10, 30, 30));
    EXPECT_EQ(editor.l[2]->text(), "RPM light setup");
    EXPECT_EQ(editor.l[5]->text(), "Shift warning light");
    struct Button {
        int button;
        int text;
        QRect at;
        QString caption;
    };
    const Button buttons[] = {
        {10, 7, {43, 560, 135, 32}, "Clear map"},
        {11, 8, {198, 560, 135, 32}, "Undo"},
        {13, 14, {353, 560, 135, 32}, "Sweep"},
        {12, 9, {1035, 560, 105, 32}, "Send to hub"},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(editor.l[b.button]->geometry(), b.at);
        const MyLabel* text = editor.l[b.text];
        EXPECT_EQ(text->text(), b.caption);
        EXPECT_EQ(text->parentWidget(), editor.l[b.button]);
        EXPECT_EQ(text->x(), b.at.width() / 2 - text->width() / 2 + 5);
        EXPECT_EQ(text->y(), b.at.height() / 2 - text->height() / 2);
    }
    EXPECT_EQ(editor.l[12]->BackColor(), QColor(255, 187, 40));
    EXPECT_EQ(editor.l[9]->ForeColor(), QColor(Qt::black));

    // Only the switch, the wheel and the palette are left, and nothing in the colour
    // panel can take the focus by a click.
    EXPECT_FALSE(PanelOpen());
    for (int m = 0; m < 4; ++m)
        EXPECT_TRUE(editor.led_panel.Tab(m)->isHidden());
    for (int e = 12; e <= 15; ++e)
        EXPECT_TRUE(editor.led_panel.l[e]->isHidden());
    for (const MyLabel* label : editor.led_panel.l)
        EXPECT_FALSE(label->objectName().isEmpty());
    // Every label of the editor itself is unnamed: a click on it takes the focus.
    for (const MyLabel* label : editor.l)
        EXPECT_TRUE(label->objectName().isEmpty());
}

// In Chinese the editor names the map in words, not by its English name, and each
// button's text is centred on it as the English one is.
TEST_F(RpmPanelTest, InChineseTheEditorShowsTheChineseTextsCentredOnTheirButtons)
{
    SetLanguage(Language::kChinese);
    Crpm_panel chinese{flash, edits, selection};
    chinese.parent = base.get();
    chinese.Set();
    const struct {
        int entry;
        const char* text;
    } cases[] = {
        {2, "转速灯映射设置"}, {3, "转速/RPM"},     {4, "灯光/LED"},     {5, "换挡提示"},  {6, "映射表格灯光"},
        {7, "清空映射"},       {8, "恢复到修改前"}, {9, "发送到方向盘"}, {14, "扫描预览"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(chinese.l[c.entry]->text(), QString::fromUtf8(c.text));
    }
    for (int text : {7, 8, 9, 14}) {
        SCOPED_TRACE(text);
        const MyLabel* shown = chinese.l[text];
        EXPECT_EQ(shown->x(), shown->parentWidget()->width() / 2 - shown->width() / 2 + 5);
        EXPECT_LT(shown->width(), shown->parentWidget()->width());
    }
}

TEST_F(RpmPanelTest, PressAndReleaseSelectARectangleAndOpenTheColourPanel)
{
    SelectCells(0, 0, 3, 2);
    EXPECT_EQ(Highlighted(), Rectangle(0, 0, 3, 2));
    EXPECT_EQ(Highlighted().size(), 12u);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(editor.led_panel.l[0]->hasFocus());
    // The switch and the cursor show the first corner's colour.
    EXPECT_EQ(SwitchOn(), Entry(0, 0).val != 0);
    const WheelCursor cursor = CursorFor(Entry(0, 0).hue, Entry(0, 0).sat);
    EXPECT_EQ(editor.led_panel.Cursor()->pos(), QPoint(cursor.x, cursor.y));

    // A click on one cell: the cell takes the focus and closes the panel, the release
    // opens it again on that cell alone.
    MyLabel* cell = Disc(5, 5);
    Click(cell, {9, 9});
    EXPECT_EQ(Highlighted(), Rectangle(5, 5, 5, 5));
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(editor.led_panel.l[0]->hasFocus());
    EXPECT_EQ(SwitchOn(), Entry(5, 5).val != 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RpmPanelTest, PointerToCellByWhereThePressStarted)
{
    struct Case {
        std::string name;
        bool on_background;
        QPoint press;    // in the grid's background
        QPoint release;  // in the grid's background
        GridCell first;
        GridCell second;
    };
    const Case cases[] = {
        {"the gaps right of and below cell 0,0: the next cell", true, {40, 35}, {40, 35}, {1, 1}, {1, 1}},
        {"the disc of cell 0,0", false, {12, 12}, {12, 12}, {0, 0}, {0, 0}},
        {"below the last row", true, {200, 420}, {200, 420}, {4, 9}, {4, 9}},
        {"dragged beyond the right and bottom edges", false, {12, 12}, {2000, 900}, {0, 0}, {8, 9}},
        {"dragged beyond the left and top edges", true, {305, 315}, {-400, -90}, {7, 8}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* grid = editor.map.base;
        // What lies under the press takes it: the background shows only in the gaps.
        QWidget* pressed = grid->childAt(c.press) ? grid->childAt(c.press) : grid;
        ASSERT_EQ(pressed == grid, c.on_background);
        Press(pressed, Over(pressed, grid, c.press));
        Move(pressed, Over(pressed, grid, c.release));
        Release(pressed, Over(pressed, grid, c.release));
        EXPECT_EQ(editor.session.First(), c.first);
        EXPECT_EQ(editor.session.Last(), c.second);
        EXPECT_TRUE(PanelOpen());
    }
}

TEST_F(RpmPanelTest, ADragOnTheWheelRecoloursExactlyTheSelectionAtValue100)
{
    SelectCells(0, 0, 3, 2);
    const SVantor_Flash before = flash;
    MyLabel* wheel = editor.led_panel.Wheel();
    // The press picks as each move does, so a single click colours the selection.
    struct Step {
        const char* name;
        QPoint at;
    };
    const Step steps[] = {
        {"press", {86, 86}}, {"inside", {40, 60}}, {"upper right", {130, 50}}, {"off the disc", {300, 100}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (&step == &steps[0])
            Press(wheel, step.at);
        else
            Move(wheel, step.at);
        const WheelDrag drag = DragTo(step.at.x(), step.at.y(), 10, 10);
        const SLedData want = StoredColour(drag.H, drag.S, 100);
        const std::vector<int> selected = Rectangle(0, 0, 3, 2);
        for (int n = 0; n < Cmap::max; ++n) {
            const bool inside = std::find(selected.begin(), selected.end(), n) != selected.end();
            const SLedData& got = flash.rpm_map[n];
            const SLedData& kept = before.rpm_map[n];
            ASSERT_EQ(got.hue, inside ? want.hue : kept.hue) << n;
            ASSERT_EQ(got.sat, inside ? want.sat : kept.sat) << n;
            ASSERT_EQ(got.val, inside ? 100 : kept.val) << n;
            ASSERT_EQ(ShownDisc(n % 9, n / 9), ScreenColour(got)) << n;
        }
        EXPECT_TRUE(SwitchOn());
        EXPECT_EQ(editor.led_panel.Cursor()->pos(), QPoint(drag.cursor.x, drag.cursor.y));
        EXPECT_EQ(ShownCursor(), ScreenColour(want));
    }
    // Without a held button the pointer only passes over the wheel.
    const SVantor_Flash dragged = flash;
    Move(wheel, {20, 20}, Qt::NoButton);
    EXPECT_EQ(std::memcmp(&dragged, &flash, sizeof flash), 0);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RpmPanelTest, TheSwitchMakesTheSelectionFollowTheFirstCell)
{
    // First corner (1, 0) is off, the others on.
    ASSERT_EQ(Entry(1, 0).val, 0);
    SelectCells(1, 0, 3, 1);
    EXPECT_FALSE(SwitchOn());
    const SVantor_Flash before = flash;
    Click(editor.led_panel.LightSwitch());
    for (int n : Rectangle(1, 0, 3, 1)) {
        EXPECT_EQ(flash.rpm_map[n].val, 100) << n;
        EXPECT_EQ(flash.rpm_map[n].hue, before.rpm_map[n].hue) << n;
        EXPECT_EQ(flash.rpm_map[n].sat, before.rpm_map[n].sat) << n;
    }
    EXPECT_TRUE(SwitchOn());
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(ShownCursor(), ScreenColour(Entry(1, 0)));

    Click(editor.led_panel.LightSwitch());
    for (int n : Rectangle(1, 0, 3, 1))
        EXPECT_EQ(flash.rpm_map[n].val, 0) << n;
    EXPECT_EQ(ShownDisc(2, 1), QColor(Qt::black));
    EXPECT_FALSE(SwitchOn());
    EXPECT_EQ(Entry(4, 0).val, before.rpm_map[4].val);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RpmPanelTest, ClearThenUndoReturnsToTheLastFullRead)
{
    const SVantor_Flash read = flash;
    SelectCells(0, 0, 2, 2);
    Press(editor.led_panel.Wheel(), {86, 86});
    Move(editor.led_panel.Wheel(), {30, 86});

    Click(editor.l[10]);
    for (int n = 0; n < Cmap::max; ++n) {
        EXPECT_EQ(flash.rpm_map[n].val, 0) << n;
        EXPECT_EQ(ShownDisc(n % 9, n / 9), QColor(Qt::black)) << n;
    }
    EXPECT_EQ(flash.rpm_map[50].hue, read.rpm_map[50].hue);
    EXPECT_EQ(flash.rpm_map[50].sat, read.rpm_map[50].sat);

    Click(editor.l[8]);
    EXPECT_EQ(std::memcmp(flash.rpm_map, read.rpm_map, sizeof flash.rpm_map), 0);
    for (int n = 0; n < Cmap::max; ++n)
        EXPECT_EQ(ShownDisc(n % 9, n / 9), ScreenColour(read.rpm_map[n])) << n;

    // A Save is no full read: Undo still returns to the read, and the thresholds and
    // the flash setting are not Undo's.
    Click(editor.l[7]);
    flash.rpm_interval_extra = 7;
    Click(editor.l[12]);
    editor.Show();
    Click(editor.l[11]);
    EXPECT_EQ(std::memcmp(flash.rpm_map, read.rpm_map, sizeof flash.rpm_map), 0);
    EXPECT_EQ(flash.rpm_interval_extra, 7);
}

TEST_F(RpmPanelTest, EditsNotSentYetOutliveAnUnplugAndGoOutAtSave)
{
    SelectCells(0, 9, 8, 9);
    Press(editor.led_panel.Wheel(), {86, 86});
    Move(editor.led_panel.Wheel(), {140, 40});
    Click(editor.sparkle.l[3]);
    const SVantor_Flash edited = flash;
    ASSERT_NE(std::memcmp(edited.rpm_map, hub.Image().rpm_map, sizeof edited.rpm_map), 0);

    // Unplugged and plugged in again: the worker reads the hub in full, the screens refresh.
    hub.UnplugAndReplug();
    vantor.ReadInput();
    vantor.ReadInput();
    ASSERT_TRUE(vantor.opened);
    FullRead(vantor, flash);
    settings.UpdateSettings();

    EXPECT_EQ(std::memcmp(flash.rpm_map, edited.rpm_map, sizeof flash.rpm_map), 0);
    EXPECT_EQ(flash.rpm_interval_extra, edited.rpm_interval_extra);
    for (int n = 0; n < Cmap::max; ++n)
        EXPECT_EQ(ShownDisc(n % 9, n / 9), ScreenColour(flash.rpm_map[n])) << n;
    ClearWrites();
    Click(editor.l[12]);
    EXPECT_EQ(Writes().size(), 8u);
    EXPECT_TRUE(HubMatchesImage());

    // Once sent, a refresh shows the hub's map again.
    hub.Change([](SimConfig& config) { config.image.rpm_map[0] = {7, 7, 7}; });
    FullRead(vantor, flash);
    settings.UpdateSettings();
    EXPECT_EQ(+flash.rpm_map[0].hue, 7);
}

TEST_F(RpmPanelTest, SaveSendsTheMapInSevenChunksThenTheThresholdsAndFlash)
{
    SelectCells(2, 3, 6, 7);
    Press(editor.led_panel.Wheel(), {86, 86});
    Move(editor.led_panel.Wheel(), {140, 40});
    flash.rpm_interval_extra = 6;
    editor.sparkle.Update();
    const std::uint64_t started = clock.NowMs();

    Click(editor.l[9]);
    EXPECT_TRUE(editor.l[0]->isHidden());
    EXPECT_FALSE(PanelOpen());
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 8u);
    const int entries[] = {13, 13, 13, 13, 13, 13, 12};
    for (int k = 0; k < kRpmChunks; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(writes[k].subcommand, item::kRpmMap);
        EXPECT_EQ(writes[k].arg32b, static_cast<std::uint32_t>(k));
        EXPECT_EQ(std::memcmp(writes[k].payload, &flash.rpm_map[13 * k], 4 * entries[k]), 0);
    }
    EXPECT_EQ(writes[7].subcommand, item::kRpmInterval);
    EXPECT_EQ(std::memcmp(writes[7].payload, flash.rpm_interval, 20), 0);
    EXPECT_EQ(writes[7].payload[20], 6);
    EXPECT_TRUE(HubMatchesImage());
    // Each chunk is followed by its pause.
    EXPECT_GE(clock.NowMs() - started, 70u);

    // The back arrow leaves the same way, closing the colour panel.
    editor.Show();
    SelectCells(0, 0, 1, 1);
    ASSERT_TRUE(PanelOpen());
    ClearWrites();
    Press(editor.l[1], {15, 15});
    EXPECT_TRUE(editor.l[0]->isHidden());
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Writes().size(), 8u);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(RpmPanelTest, ABoxBeingEditedIsCorrectedBeforeSaveReadsIt)
{
    struct Case {
        std::string name;
        std::function<void()> leave;
    };
    // Save takes the focus by its click before it saves; the back arrow saves on its
    // press, and only hiding the editor ends the editing.
    const Case cases[] = {
        {"Save", [&] { Click(editor.l[12]); }},
        {"the back arrow",
         [&] {
             Press(editor.l[1], {15, 15});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Show();
        MyTextBoxA* last = editor.rpm_interval.textbox[9];
        QTest::mouseClick(last, Qt::LeftButton);
        ASSERT_TRUE(last->hasFocus());
        last->selectAll();
        QTest::keyClick(last, Qt::Key_Backspace);
        ASSERT_EQ(last->text(), "");
        flash.rpm_interval[9] = 77;
        ClearWrites();

        c.leave();
        EXPECT_EQ(last->text(), "1");
        EXPECT_EQ(flash.rpm_interval[9], 1);
        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), 8u);
        EXPECT_EQ(writes[7].subcommand, item::kRpmInterval);
        EXPECT_TRUE(HubMatchesImage());
    }
}

TEST_F(RpmPanelTest, ThresholdsAboveWhatCanBeTypedSurviveASave)
{
    hub.Change([](SimConfig& config) {
        config.image.rpm_interval[0] = 40000;
        config.image.rpm_interval[1] = 33000;
    });
    FullRead(vantor, flash);
    editor.UpdateSettings();
    ASSERT_EQ(editor.rpm_interval.textbox[0]->text(), "40000");
    // The user edits another threshold and the flash setting.
    MyTextBoxA* box = editor.rpm_interval.textbox[5];
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, "4100");
    flash.rpm_interval_extra = 3;
    ClearWrites();

    Click(editor.l[12]);
    ASSERT_EQ(Writes().size(), 8u);
    EXPECT_EQ(flash.rpm_interval[0], 40000);
    EXPECT_EQ(flash.rpm_interval[1], 33000);
    EXPECT_EQ(hub.Image().rpm_interval[0], 40000);
    EXPECT_EQ(hub.Image().rpm_interval[5],
              std::clamp<std::uint16_t>(4100, flash.rpm_interval[6] + 1, flash.rpm_interval[4] - 1));
    EXPECT_EQ(hub.Image().rpm_interval_extra, 3);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(RpmPanelTest, TheColourPanelClosesWhenAnythingOutsideItIsClicked)
{
    struct Case {
        std::string name;
        std::function<void()> click;
        bool stays_open;
    };
    const Case cases[] = {
        {"the editor's background",
         [&] {
             Click(editor.l[0], {700, 590});
         },
         false},
        {"a threshold box", [&] { QTest::mouseClick(editor.rpm_interval.textbox[3], Qt::LeftButton); }, false},
        {"the flash slider", [&] { Click(editor.sparkle.l[3]); }, false},
        {"a heading", [&] { Click(editor.l[3]); }, false},
        {"a palette slot", [&] { Click(editor.led_panel.color_slot[3].slot); }, true},
        {"an empty slot's frame",
         [&] {
             Click(editor.led_panel.color_slot[9].base, {2, 2});
         },
         true},
        {"the light switch", [&] { Click(editor.led_panel.LightSwitch()); }, true},
        {"the colour panel's background",
         [&] {
             Click(editor.led_panel.l[0], {300, 20});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectCells(4, 4, 5, 6);
        ASSERT_TRUE(PanelOpen());
        c.click();
        EXPECT_EQ(PanelOpen(), c.stays_open);
        EXPECT_EQ(Highlighted(), c.stays_open ? Rectangle(4, 4, 5, 6) : std::vector<int>{});
        // The corners stay for the palette.
        EXPECT_EQ(editor.session.First(), (GridCell{4, 4}));
    }
}

TEST_F(RpmPanelTest, PickingASlotRecoloursTheSelectionAndLightsItOnlyFromAnUnlitFirstCell)
{
    struct Case {
        std::string name;
        int x1, y1, x2, y2;
        bool lights;
    };
    const Case cases[] = {
        {"first cell unlit", 1, 0, 3, 1, true},
        {"first cell lit", 0, 0, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Entry(c.x1, c.y1).val == 0, c.lights);
        SelectCells(c.x1, c.y1, c.x2, c.y2);
        const SVantor_Flash before = flash;
        Click(editor.led_panel.color_slot[3].slot);
        for (int n : Rectangle(c.x1, c.y1, c.x2, c.y2)) {
            SCOPED_TRACE(n);
            EXPECT_EQ(flash.rpm_map[n].hue, 200);
            EXPECT_EQ(flash.rpm_map[n].sat, 80);
            EXPECT_EQ(flash.rpm_map[n].val, c.lights ? 100 : before.rpm_map[n].val);
            // A cell that stays off is drawn off, as the hub will show it.
            EXPECT_EQ(ShownDisc(n % 9, n / 9), ScreenColour({200, 80, flash.rpm_map[n].val}));
        }
        EXPECT_EQ(color_id, 3);
        EXPECT_EQ(editor.led_panel.Cursor()->pos(), QPoint(120, 40));
        EXPECT_TRUE(PanelOpen());
        flash = before;
        editor.UpdateSettings();
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RpmPanelTest, AddingASlotTakesTheFirstCellsColourAndThisEditorsCursor)
{
    SelectCells(6, 2, 4, 4);
    const SLedData first = Entry(6, 2);
    const QPoint cursor = editor.led_panel.Cursor()->pos();
    Click(editor.led_panel.color_slot[9].base, {2, 2});
    const Sslot& slot = slot_data[9];
    EXPECT_EQ(slot.empty, 0);
    EXPECT_EQ(slot.color.hue, first.hue);
    EXPECT_EQ(slot.color.sat, first.sat);
    EXPECT_EQ(slot.color.val, first.val);
    EXPECT_EQ(slot.cursor_left, cursor.x());
    EXPECT_EQ(slot.cursor_top, cursor.y());
    EXPECT_TRUE(editor.led_panel.color_slot[9].slot->isVisibleTo(editor.led_panel.l[0]));
    EXPECT_TRUE(PanelOpen());
}

// The normal hub's thresholds run from 8000 (row 0) down to 4400 (row 9) and its flash is
// level 2; this map leaves every cell n with n % 4 == 1 dark; brightness 200 shows a cell
// of value 100 at 78.
TEST_F(RpmPanelTest, TheSweepPlaysTheBarUpPastTheHighestThresholdAndBackAtItsTimes)
{
    const SVantor_Flash before = flash;
    const QColor dark(45, 45, 45);
    const auto lit = [&](int n) { return ScreenColour({flash.rpm_map[n].hue, flash.rpm_map[n].sat, 78}); };
    ClickSweep();
    EXPECT_TRUE(editor.preview.Playing());
    EXPECT_EQ(editor.l[14]->text(), "Stop");
    EXPECT_TRUE(editor.preview.bar->isVisible());
    EXPECT_EQ(BarLed(0), dark);
    EXPECT_EQ(MarkedRow(), std::nullopt) << "at rest, below every threshold";
    EXPECT_EQ(editor.preview.figures->text(), "0 RPM");

    // Up to 8800 in two seconds: 4400, the lowest threshold, after one.
    SweepAt(1000);
    EXPECT_EQ(editor.preview.figures->text(), "4400 RPM");
    EXPECT_EQ(MarkedRow(), 9);
    EXPECT_EQ(BarLed(0), dark) << "cell 81 is dark";
    EXPECT_EQ(BarLed(1), lit(82));
    EXPECT_EQ(BarLed(8), dark) << "cell 89 is dark";
    EXPECT_EQ(BarLed(7), lit(88));

    // The top row blinks twice a second, by the time since Sweep was clicked.
    SweepAt(1900);
    EXPECT_EQ(editor.preview.figures->text(), "8360 RPM");
    EXPECT_EQ(MarkedRow(), 0);
    EXPECT_EQ(BarLed(0), dark) << "in the dark half of a blink";
    SweepAt(2000);
    EXPECT_EQ(editor.preview.figures->text(), "8800 RPM");
    EXPECT_EQ(BarLed(0), lit(0));
    EXPECT_EQ(BarLed(1), dark);

    SweepAt(3300);
    EXPECT_EQ(editor.preview.figures->text(), "3080 RPM");
    EXPECT_EQ(MarkedRow(), std::nullopt);

    // Over after four seconds: the bar and the figures go, Sweep is Sweep again.
    SweepAt(4001);
    EXPECT_FALSE(editor.preview.Playing());
    EXPECT_FALSE(editor.preview.bar->isVisible());
    EXPECT_FALSE(editor.preview.figures->isVisible());
    EXPECT_EQ(editor.l[14]->text(), "Sweep");

    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(std::memcmp(&flash, &before, sizeof flash), 0);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(RpmPanelTest, TheSweepPlaysTheMapAsEditedAndTheThresholdsAsTyped)
{
    // Unsaved: a cleared map and a lowest threshold typed but not yet left.
    Click(editor.l[10]);
    editor.rpm_interval.textbox[9]->setText("1000");
    ClickSweep();
    SweepAt(250);  // 1100
    EXPECT_EQ(MarkedRow(), 9);
    SweepAt(2000);
    EXPECT_EQ(MarkedRow(), 0);
    for (int led = 0; led < 9; ++led)
        EXPECT_EQ(BarLed(led), QColor(45, 45, 45)) << led;

    // A second click stops it where it stands, and Save sends the edits, not the sweep.
    Click(editor.l[13]);
    EXPECT_FALSE(editor.preview.Playing());
    EXPECT_FALSE(editor.preview.bar->isVisible());
    EXPECT_TRUE(Writes().empty());
    Click(editor.l[12]);
    EXPECT_EQ(Writes().size(), 8u) << "seven map chunks and the thresholds";
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(RpmPanelTest, TheMarkFollowsTheLiveEngineSpeedWhileAHubStreams)
{
    const auto live = [&](int rpm) {
        LiveInput input{};
        input[kRpmLowEntry] = static_cast<std::uint8_t>(rpm & 0xFF);
        input[kRpmHighEntry] = static_cast<std::uint8_t>(rpm >> 8);
        settings.UpdateData(DecodeLiveInput(input));
    };
    EXPECT_EQ(MarkedRow(), std::nullopt);
    live(6100);
    EXPECT_EQ(MarkedRow(), 5);
    live(7999);
    EXPECT_EQ(MarkedRow(), 1);
    // A sweep takes the mark over, and hands it back when it ends.
    ClickSweep();
    EXPECT_EQ(MarkedRow(), std::nullopt);
    live(4400);
    EXPECT_EQ(MarkedRow(), std::nullopt);
    SweepAt(4001);
    EXPECT_EQ(MarkedRow(), 9);
    // Leaving stops a sweep; without a hub there is nothing to mark.
    ClickSweep();
    Click(editor.l[12]);
    EXPECT_FALSE(editor.preview.Playing());
    settings.ShowHub(false);
    EXPECT_EQ(MarkedRow(), std::nullopt);
}

}  // namespace
