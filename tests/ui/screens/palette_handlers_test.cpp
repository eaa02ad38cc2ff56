// The colour wheel and the palette, each edit checked on the wire and against the hub's
// own image.
#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ui/colour/drawing.h"
#include "ui/controls/picture.h"

#include "core/image/address.h"
#include "core/image/element.h"
#include "tests/ui/screens/side_panel_fixture.h"

namespace {

// Drives the LED panel with pointer events and reads the result back from its widgets. A typical
// test selects an element, clears the recorded reports, acts on the wheel, the cursor or a slot,
// then compares the cursor's place, the colours shown, the reports and the hub's image. Slots are
// numbered 0 to 13, and slot_data holds what palette_file stores.
class PaletteTest : public SidePanelTest {
protected:
    void SetUp() override { SidePanelTest::SetUp(); }

    // The look of the selected element on the hub picture: a round button's disc, a small
    // button's ring or an extra LED's indicator.
    QColor ElementShows() const
    {
        const int index = selection.index;
        // Extra LEDs show their colour as the label's background, four places lower in settings.l:
        // element 33 is l[29]. The others are painted pictures, so one pixel is sampled, (18, 18)
        // on a disc and (10, 3) on a small button's ring.
        if (index >= 31)
            return settings.l[index - 4]->BackColor();
        return ShownAt(settings.l[index], index <= 18 ? QPoint(18, 18) : QPoint(10, 3));
    }

    MyLabel* Wheel() const { return led().Wheel(); }
    QPoint CursorAt() const { return led().Cursor()->pos(); }
    // The frame is what a click adds a colour to and what carries the ring; the swatch inside
    // shows the stored colour, and a click on it picks that colour.
    MyLabel* SlotFrame(int k) const { return led().color_slot[k].base; }
    MyLabel* Swatch(int k) const { return led().color_slot[k].slot; }
    bool Ringed(int k) const
    {
        return SlotFrame(k)->Image().toImage() == PaintCircle(36, 1, Qt::white, Qt::transparent);
    }
};

TEST_F(PaletteTest, DraggingOnTheWheelSendsEveryMoveAndStaysOnTheRim)
{
    SelectElement(13);
    Press(Wheel(), {85, 85});
    // The press puts the cursor's corner 10 pixels up and left of the pointer and picks
    // the colour there, the centre's white.
    EXPECT_EQ(CursorAt(), QPoint(75, 75));
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_TRUE(IsLedWrite(Writes()[0], 0, 0, {0, 0, 100}));

    struct Case {
        const char* name;
        QPoint pointer;  // in the wheel
        // The cursor's corner, 10 less than the point it marks. The disc has its centre at (85,
        // 85) and a radius of 75. From (-500, -500) the pointer is pulled in along the diagonal by
        // 75 / 1.414 = 53.03 each way, to 31.97; less 10 and cut to a whole number, that is 21.
        QPoint cursor;
        // Hue is the angle counted anticlockwise from the right, saturation the distance from the
        // centre in percent of the radius. Pointer (110, 60) is 25 right and 25 up: 45 degrees,
        // and 35.36 / 75 gives 47.
        int H, S;
        QColor colour;
    };
    const Case cases[] = {
        {"right rim: red", {160, 85}, {150, 75}, 0, 100, QColor(255, 0, 0)},
        {"far right stays on the rim", {1000, 85}, {150, 75}, 0, 100, QColor(255, 0, 0)},
        {"top, one below 90", {85, 10}, {75, 0}, 89, 100, QColor(131, 255, 0)},
        {"inside, upper right", {110, 60}, {100, 50}, 45, 47, QColor(255, 225, 135)},
        {"far upper left is pulled onto the rim", {-500, -500}, {21, 21}, 134, 100, QColor(0, 255, 59)},
        {"centre: white", {85, 85}, {75, 75}, 0, 0, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWrites();
        Move(Wheel(), c.pointer);
        EXPECT_EQ(CursorAt(), c.cursor);
        EXPECT_EQ(static_cast<int>(selection.H), c.H);
        EXPECT_EQ(static_cast<int>(selection.S), c.S);
        EXPECT_EQ(CursorFill(), c.colour);
        EXPECT_EQ(ElementShows(), c.colour);
        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        // The value stays 100 throughout: a drag changes hue and saturation only.
        const SLedData want{static_cast<std::uint16_t>(c.H), static_cast<std::uint8_t>(c.S), 100};
        EXPECT_TRUE(IsLedWrite(writes[0], 0, 0, want));
        EXPECT_TRUE(HubMatchesImage());
    }
    Release(Wheel(), {85, 85});
    ClearWrites();
    // Moved with no button held, after the release has ended the drag. The reports were cleared
    // just before, so only this move counts.
    Move(Wheel(), {100, 100}, Qt::NoButton);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(PaletteTest, AClickOnTheWheelSetsTheColourUnderIt)
{
    struct Case {
        const char* name;
        int element;
        int mode;
        // In each row this is the element number less 13: 15 gives 2 and 33 gives 20.
        int led;         // as the hub numbers it
        QPoint pointer;  // in the wheel
        QPoint cursor;
        SLedData want;
        QColor colour;
    };
    const Case cases[] = {
        {"round button 1, right rim", 13, 0, 0, {160, 85}, {150, 75}, {0, 100, 100}, QColor(255, 0, 0)},
        {"round button 2, Red, inside", 15, 3, 2, {110, 60}, {100, 50}, {45, 47, 100}, QColor(255, 225, 135)},
        {"extra LED, off the disc", 33, 0, 20, {-500, -500}, {21, 21}, {134, 100, 100}, QColor(0, 255, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectElement(c.element, c.mode);
        ClearWrites();
        Click(Wheel(), c.pointer);
        EXPECT_EQ(CursorAt(), c.cursor);
        EXPECT_EQ(CursorFill(), c.colour) << "the cursor shows the colour it stands on";
        EXPECT_EQ(ElementShows(), c.colour);
        const std::vector<HidData_t> writes = Writes();
        // One report for the whole click, so press and release do not each send the colour.
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_TRUE(IsLedWrite(writes[0], c.led, c.mode, c.want));
        EXPECT_TRUE(HubMatchesImage());
    }
}

TEST_F(PaletteTest, DraggingTheCursorKeepsItUnderThePointer)
{
    SelectElement(14, 2);  // round button 1, Orange
    const QPoint start = CursorAt();
    // Grabbed at (5, 6) of itself, moved 20 pixels left: the corner follows the pointer.
    Press(led().Cursor(), {5, 6});
    // The position is in the cursor's own coordinates, so (-15, 6) is 20 pixels left of where it
    // was grabbed. The cursor follows exactly only while it stays on the disc; past the rim it
    // would be pulled back.
    Move(led().Cursor(), {5 - 20, 6});
    EXPECT_EQ(CursorAt(), start - QPoint(20, 0));
    const std::vector<HidData_t> writes = Writes();
    // Grabbing the cursor sends nothing by itself, unlike a press on the wheel; the one report
    // comes from the move.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(IsLedWrite(writes[0], 1, 2, flash.haltech.button[1].led[2]));
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PaletteTest, PressingOnAnUnlitLedLightsItAndSendsItAtOnce)
{
    // The LED is put out in the image first, then SetHLED() passes that to the hub so both agree,
    // and only then is it selected, so that the selection starts from value 0.
    flash.haltech.button[0].led[1].val = 0;
    vantor.SetHLED(0, 1);
    SelectElement(13, 1);
    ASSERT_TRUE(SamePicture(led().LightSwitch(), "switch_off.png"));

    Press(Wheel(), {60, 60});
    EXPECT_EQ(selection.V, 100);
    EXPECT_EQ(flash.haltech.button[0].led[1].val, 100);
    EXPECT_TRUE(SamePicture(led().LightSwitch(), "switch_on.png"));
    // The hub holds what the switch shows, so the switch's next click turns it off there.
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_TRUE(HubMatchesImage());
    ClearWrites();
    Move(Wheel(), {61, 60});
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_TRUE(HubMatchesImage());
    ClearWrites();
    Click(led().LightSwitch());
    EXPECT_EQ(flash.haltech.button[0].led[1].val, 0);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PaletteTest, ExtraLedGoesAsItsLedNumberInModeZero)
{
    SelectElement(33);
    Press(Wheel(), {85, 85});
    Move(Wheel(), {160, 85});
    // The reports were not cleared between press and move, so their order is checked as well:
    // white first, then red.
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_TRUE(IsLedWrite(writes[0], 20, 0, {0, 0, 100})) << "the press, at the centre";
    EXPECT_TRUE(IsLedWrite(writes[1], 20, 0, {0, 100, 100}));
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PaletteTest, NothingOnTheWheelActsWithoutALitElementSelected)
{
    // None of these is an element with an LED. 21 and 23 lie between 19 and 33, which do have one,
    // so a plain check of lowest and highest number would let them through.
    for (int index : {0, 21, 23, 46}) {
        SCOPED_TRACE(index);
        selection.index = index;
        Press(Wheel(), {85, 85});
        Move(Wheel(), {160, 85});
        Release(Wheel(), {160, 85});
        // Slot 0 is filled and slot 3 empty, so both picking and adding are tried.
        Click(Swatch(0));
        Click(SlotFrame(3));
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(slot_data[3].empty);
    }
}

TEST_F(PaletteTest, AddingStoresTheWorkingColourAndItsCursorAndRewritesTheFile)
{
    SelectElement(15, 3);  // round button 2, Red
    const QPoint cursor = CursorAt();
    Click(SlotFrame(4));

    const Sslot& slot = slot_data[4];
    EXPECT_EQ(slot.empty, 0);
    EXPECT_EQ(slot.color.hue, flash.haltech.button[2].led[3].hue);
    EXPECT_EQ(slot.color.sat, flash.haltech.button[2].led[3].sat);
    EXPECT_EQ(slot.color.val, flash.haltech.button[2].led[3].val);
    EXPECT_EQ(slot.cursor_left, cursor.x());
    EXPECT_EQ(slot.cursor_top, cursor.y());
    const QByteArray file = PaletteFileBytes();
    // 14 slots of 10 bytes each. Slot k's flag is byte 10 * k, so byte 40 below is slot 4's, and 0
    // there means filled.
    ASSERT_EQ(file.size(), 140);
    EXPECT_EQ(std::memcmp(file.constData(), slot_data.data(), 140), 0);
    EXPECT_EQ(file[40], 0);
    EXPECT_TRUE(Swatch(4)->isVisible());
    EXPECT_EQ(ShownAt(Swatch(4), {13, 13}), QColor(255, 0, 0));
    EXPECT_TRUE(Ringed(4));
    EXPECT_EQ(color_id, 4);
    // The palette is kept in its file, not on the hub, so adding a colour sends nothing.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(PaletteTest, APressNearTheWheelsCornerKeepsTheCursorAndTheSlotOnTheWheel)
{
    SelectElement(15, 3);
    // (2, 3) is 83 left of and 82 above the centre, about 116.7 away. Scaled to 75 that is 53.35
    // and 52.70, which puts the point at (31.65, 32.30) and the corner at (21, 22).
    Press(Wheel(), {2, 3});
    Release(Wheel(), {2, 3});
    // Off the disc the cursor goes to the rim towards the pointer, on the colour it picks.
    EXPECT_EQ(CursorAt(), QPoint(21, 22));
    Click(SlotFrame(5));
    EXPECT_EQ(slot_data[5].cursor_left, 21);
    EXPECT_EQ(slot_data[5].cursor_top, 22);
}

TEST_F(PaletteTest, AddingOnAFilledSlotOnlyTakesTheHighlightAway)
{
    SelectElement(13);
    Click(SlotFrame(2));
    ASSERT_TRUE(Ringed(2));
    // Taken after slot 2's own save, so any later difference comes from the click on slot 0.
    const QByteArray before = PaletteFileBytes();
    // A working colour unlike slot 0's black, so that an overwrite would show.
    selection.SetWorkingColour(200, 50, 100);
    Click(SlotFrame(0));  // slot 0 holds black
    EXPECT_FALSE(Ringed(2));
    EXPECT_FALSE(Ringed(0));
    EXPECT_EQ(slot_data[0].color.hue, 0);
    EXPECT_EQ(PaletteFileBytes(), before);
}

TEST_F(PaletteTest, TheRightButtonOpensMenusInsteadOfActing)
{
    SelectElement(13);
    // Slot 5 is empty, so a left click here would have filled it.
    SendMouse(SlotFrame(5), QEvent::MouseButtonPress, {18, 18}, Qt::RightButton, Qt::RightButton);
    SendMouse(SlotFrame(5), QEvent::MouseButtonRelease, {18, 18}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(slot_data[5].empty);
    // The menu's "Add" does what a left click does.
    led().color_slot[5].item_add->trigger();
    EXPECT_FALSE(slot_data[5].empty);
    EXPECT_EQ(led().color_slot[5].item_add->text(), QStringLiteral("Add"));
    EXPECT_EQ(led().color_slot[5].item_delete->text(), QStringLiteral("Delete"));
}

TEST_F(PaletteTest, DeletingEmptiesOnlyTheFlagAndLeavesNoStaleRing)
{
    SelectElement(13, 1);
    // Slot 6 is added last and carries the ring, so the slot deleted below is not the ringed one.
    Click(SlotFrame(5));
    Click(SlotFrame(6));
    ASSERT_TRUE(Ringed(6));
    const QByteArray before = PaletteFileBytes();

    led().color_slot[5].item_delete->trigger();
    const QByteArray after = PaletteFileBytes();
    ASSERT_EQ(after.size(), 140);
    // Byte 50 is slot 5's flag, now 1 for empty. Its other nine bytes, 51 to 59, keep the old
    // colour and cursor.
    EXPECT_EQ(after[50], 1);
    EXPECT_EQ(after.mid(51, 9), before.mid(51, 9));
    EXPECT_EQ(after.left(50), before.left(50));
    EXPECT_FALSE(Swatch(5)->isVisible());
    EXPECT_FALSE(Ringed(5));
    // The ring goes from slot 6 as well, although that slot keeps its colour; color_id moves to
    // the deleted slot.
    EXPECT_FALSE(Ringed(6));
    EXPECT_EQ(color_id, 5);
}

TEST_F(PaletteTest, PickingGivesTheSlotsHueAndSaturationAtFullValue)
{
    // Written straight into the array so that the stored value can be 0. The last two numbers are
    // top and left, in that order, hence the cursor at QPoint(20, 40) below.
    slot_data[3] = {0, {200, 60, 0}, 0, 40, 20};
    // A round button, a small button and an extra LED. Inside this loop `led` is the LED number
    // and hides the fixture's led().
    for (const auto& [index, led, mode] : {std::tuple{13, 0, 2}, std::tuple{19, 6, 3}, std::tuple{33, 20, 0}}) {
        SCOPED_TRACE(index);
        SelectElement(index, mode);
        ClearWrites();
        Click(Swatch(3));
        const SLedData want{200, 60, 100};
        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_TRUE(IsLedWrite(writes[0], led, mode, want));
        EXPECT_TRUE(HubMatchesImage());
        EXPECT_EQ(CursorAt(), QPoint(20, 40));
        EXPECT_EQ(selection.V, 100);
        EXPECT_EQ(ElementShows(), ScreenColour(want));
        EXPECT_EQ(CursorFill(), ScreenColour(want));
        EXPECT_TRUE(Ringed(3));
        // The full value goes to the selection and the LED; the slot itself is left as stored.
        EXPECT_EQ(slot_data[3].color.val, 0);
    }
}

TEST_F(PaletteTest, AnUnwritablePaletteFileKeepsThePaletteOnScreenAndSaysSoOnce)
{
    // The file's folder is a regular file: nothing can be written there.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // New handlers with a path that leads through the regular file, so opening it fails with
    // ENOTDIR. They must be bound to the panel again, and the spy attached before the first save.
    handlers = std::make_unique<Cpalette_handlers>(flash, edits, selection, settings, keil.led_panel, slot_data,
                                                   palette_file.parent_path() / "blocker" / "color_slots");
    handlers->BindPalette(keil.led_panel);
    QSignalSpy told(handlers.get(), &Cpalette_handlers::NotSaved);
    SelectElement(13, 1);
    testing::internal::CaptureStderr();
    Click(SlotFrame(9));
    // Read before the next click, which moves the ring to slot 10.
    const bool ringed = Ringed(9);
    Click(SlotFrame(10));
    const std::string said = testing::internal::GetCapturedStderr();
    // rfind() with position 0 matches at the very start only, so this checks how the message
    // begins.
    EXPECT_EQ(
        said.rfind(QCoreApplication::applicationName().toStdString() + ": could not write the palette file", 0),
        0u)
        << "under the running program's name: " << said;
    // Two clicks give two failed saves and a line on stderr for each, while the signal to the user
    // comes once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << "each save: " << said;
    ASSERT_EQ(told.count(), 1) << "the user hears it once a run";
    const QString shown = told.first().at(0).toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("blocker/color_slots"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << "says why: " << shown.toStdString();
    // A failed save does not undo the edit: the slot stays filled in memory and on screen.
    EXPECT_FALSE(slot_data[9].empty);
    EXPECT_TRUE(Swatch(9)->isVisible());
    EXPECT_TRUE(ringed);
}

}  // namespace

namespace {

TEST_F(PaletteTest, WiringLeavesTheLastSlotActedOn)
{
    // No slot has been clicked yet, but the number is already that of the last of the 14 slots,
    // not 0.
    EXPECT_EQ(color_id, 13);
}

TEST_F(PaletteTest, AShortOrLongPaletteFileShowsWhatItHoldsAndStartupSlotsBeyond)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool slot1_filled;
    };
    // Slot 0 red, slot 1 green, then whatever follows.
    const QByteArray two_slots = QByteArray::fromHex("00"
                                                     "0000"
                                                     "64"
                                                     "64"
                                                     "00"
                                                     "0000"
                                                     "0000"
                                                     "00"
                                                     "7800"
                                                     "64"
                                                     "64"
                                                     "00"
                                                     "0000"
                                                     "0000");
    // In two_slots each slot is its flag, a hue with the low byte first, saturation, value, one
    // more byte, then the cursor's top and left. Slot 1's 7800 is hue 120, green. The long row
    // holds 2 + 12 = 14 slots and 60 zero bytes beyond them.
    const Case cases[] = {
        {"empty file", {}, false},
        {"cut in the middle of slot 1's flag byte", two_slots.left(10), false},
        {"two slots", two_slots, true},
        {"longer than 14 slots",
         two_slots + QByteArray::fromHex("01000000000000000000").repeated(12) + QByteArray(60, '\x00'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the startup slots before each row; otherwise slot 1 from an earlier row could
        // pass for one that was loaded.
        ResetPalette();
        QFile file(QString::fromStdString(palette_file.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closed before loading, so that the buffered bytes are really in the file.
        file.close();
        // Loading only fills slot_data; ShowPalette() then brings the swatches in line with it.
        LoadPalette(slot_data, palette_file);
        led().ShowPalette(slot_data);
        // isVisibleTo() asks whether the swatch would show if led().l[0] did, so the answer does
        // not depend on the panel being open.
        EXPECT_TRUE(Swatch(0)->isVisibleTo(led().l[0]));
        // An empty file leaves slot 0 at its startup black; every other row brings the whole of
        // slot 0, which is red.
        EXPECT_EQ(ShownAt(Swatch(0), {13, 13}), c.bytes.isEmpty() ? QColor(0, 0, 0) : QColor(255, 0, 0));
        EXPECT_EQ(Swatch(1)->isVisibleTo(led().l[0]), c.slot1_filled);
        if (c.slot1_filled) {
            EXPECT_EQ(ShownAt(Swatch(1), {13, 13}), QColor(0, 255, 0));
        }
        for (int k = 2; k < 14; ++k)
            EXPECT_FALSE(Swatch(k)->isVisibleTo(led().l[0])) << k;
    }
}

}  // namespace
