// The side panels and the RPM light map editor as assistive technology reads them, on the
// normal simulated hub: roles, names and states, and pressing through the interface
// doing on the hub's wire what a click does.
#include <QAccessible>
#include <QLineEdit>

#include "core/device/command_items.h"
#include "core/device/image_access.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "tests/ui/screens/side_panel_fixture.h"
#include "ui/access/access_factory.h"
#include "ui/controls/my_text_box_a.h"
#include "ui/rpm/rpm_panel.h"
#include "ui/screens/access_words.h"
#include "ui/screens/element_names.h"

namespace {

class SidePanelAccessTest : public SidePanelTest {
protected:
    static void SetUpTestSuite()
    {
        // The base suite is set up first, and the factory is installed once for the suite, before
        // any test asks a widget for its interface.
        SidePanelTest::SetUpTestSuite();
        InstallAccessFactory();
    }

    static QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
    static void Press(QWidget* widget)
    {
        // The press goes through the action interface and not through a mouse event, so the widget
        // must offer one.
        Of(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(SidePanelAccessTest, PressingAKeyCellAssignsTheKey)
{
    const int button = kFirstButton + 2;
    Press(settings.l[button]);
    ASSERT_FALSE(keil.l[0]->isHidden());
    QAccessibleInterface* selector = Of(keil.keyboard.base);
    ASSERT_EQ(selector->role(), QAccessible::Table);
    EXPECT_EQ(selector->text(QAccessible::Name), keil.l[4]->text());
    ASSERT_EQ(selector->childCount(), kKeypadKeys);
    const int held = *ButtonKey(flash, button);
    // The table has a cell only for a real key. An element holding the no-key value 0xFF would ask
    // for row 51, so the test stops before it looks the cell up.
    ASSERT_LT(held, kKeypadKeys);
    // Keys fill the table five to a row, so key 7 sits at row 7 / 5 = 1, column 7 % 5 = 2.
    EXPECT_TRUE(selector->tableInterface()->cellAt(held / 5, held % 5)->state().selected);

    // The chosen key must differ from the held one, or the press would change nothing: it is 6, or
    // 7 when 6 is already held.
    const int chosen = held == 6 ? 7 : 6;
    QAccessibleInterface* cell = selector->tableInterface()->cellAt(chosen / 5, chosen % 5);
    EXPECT_EQ(cell->text(QAccessible::Name), KeyName(chosen));
    // Writes from opening the selector are dropped, so the first one seen below belongs to the
    // press on the cell.
    ClearWrites();
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    const std::vector<HidData_t> writes = Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0].subcommand, item::kKey);
    EXPECT_EQ(*ButtonKey(flash, button), chosen);
    EXPECT_TRUE(HubMatchesImage());
    // The same cell interface is read again after the press, and the old key's cell must have
    // given the selection up.
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(selector->tableInterface()->cellAt(held / 5, held % 5)->state().selected);
    // The element tells the key it now sends.
    EXPECT_TRUE(Of(settings.l[button])->text(QAccessible::Value).startsWith(KeyOrNone(chosen)));
}

TEST_F(SidePanelAccessTest, ColourPanelControlsHaveTheirRolesAndStates)
{
    // The second argument picks the LED of the button, so tab 1 is the one expected to be selected
    // and LED 1 the one whose colour is read below.
    SelectElement(kFirstButton, 1);
    struct Case {
        const char* what;
        QWidget* control;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {"Light tab", led().Tab(0), QAccessible::PageTab},
        {"Red tab", led().Tab(3), QAccessible::PageTab},
        {"light switch", led().LightSwitch(), QAccessible::CheckBox},
        {"wheel", led().Wheel(), QAccessible::ColorChooser},
        {"constant", led().EffectLabels()[0], QAccessible::RadioButton},
        {"blinking", led().EffectLabels()[1], QAccessible::RadioButton},
        {"first slot", led().color_slot[0].base, QAccessible::Button},
        {"back arrow", keil.BackArrow(), QAccessible::Button},
        {"Done", keil.SaveButton(), QAccessible::Button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* read = Of(c.control);
        EXPECT_EQ(read->role(), c.role);
        EXPECT_FALSE(read->text(QAccessible::Name).isEmpty());
    }
    EXPECT_TRUE(Of(led().Tab(1))->state().selected);
    EXPECT_FALSE(Of(led().Tab(0))->state().selected);
    const SLedData colour = ReadField(vantor, *ButtonLed(flash, kFirstButton, 1));
    EXPECT_EQ(Of(led().Wheel())->text(QAccessible::Description), ColourWords(colour));
    // The switch has no state of its own to compare with: it must read as checked exactly when the
    // LED's brightness is not zero.
    EXPECT_EQ(Of(led().LightSwitch())->state().checked, colour.val != 0);
}

TEST_F(SidePanelAccessTest, PressingBlinkingSendsTheEffect)
{
    SelectElement(kFirstButton, 1);
    QAccessibleInterface* blinking = Of(led().EffectLabels()[1]);
    QAccessibleInterface* constant = Of(led().EffectLabels()[0]);
    // The LED may start with either effect, so the test presses whichever one is not checked. That
    // makes the press a change, and the two buttons must have swapped states afterwards.
    const bool was_blinking = blinking->state().checked;
    EXPECT_NE(constant->state().checked, was_blinking);
    (was_blinking ? constant : blinking)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    const std::vector<HidData_t> writes = Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0].subcommand, item::kHEffect);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_NE(blinking->state().checked, was_blinking);
    EXPECT_EQ(constant->state().checked, was_blinking);
}

TEST_F(SidePanelAccessTest, RpmMapIsATableOfColourAndThreshold)
{
    // This editor is not part of the fixture, so the test builds it here. It gets its parent
    // before Set, and it takes in the image with UpdateSettings before it is shown and read.
    Nrpm_panel::Crpm_panel editor{flash, edits, selection};
    editor.parent = base.get();
    editor.Set();
    editor.UpdateSettings();
    editor.Show();

    QAccessibleInterface* map = Of(editor.map.base);
    ASSERT_EQ(map->role(), QAccessible::Table);
    QAccessibleTableInterface* table = map->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), Cmap::row);
    EXPECT_EQ(table->columnCount(), Cmap::column);
    EXPECT_EQ(map->childCount(), Cmap::max);

    struct Case {
        int row;
        int column;
    };
    // Four corners and one inner cell. The off-diagonal corners 0, 8 and 9, 0 would show rows and
    // columns swapped, which 0, 0 alone could not.
    for (const Case c : {Case{0, 0}, Case{0, 8}, Case{9, 0}, Case{9, 8}, Case{4, 5}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", LED " << c.column);
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        // Both numbers are spoken from one, so cell 4, 5 reads "Row 5, LED 6".
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
                  "Row " + std::to_string(c.row + 1) + ", LED " + std::to_string(c.column + 1));
        // The threshold belongs to the row, so cells 0, 0 and 0, 8 must end with the same figure,
        // taken from the text box of row 0. Only the ending is compared, which leaves the colour
        // words before it free.
        const QString value = cell->text(QAccessible::Value);
        EXPECT_TRUE(
            value.endsWith(QStringLiteral(", from %1 rpm").arg(editor.rpm_interval.textbox[c.row]->text())))
            << value.toStdString();
    }
    // Each threshold box is named by its row, so a reader knows which it edits.
    EXPECT_EQ(Of(editor.rpm_interval.textbox[2])->text(QAccessible::Name), "RPM threshold, row 3");

    QAccessibleInterface* cell = table->cellAt(3, 4);
    EXPECT_FALSE(cell->state().selected);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(table->cellAt(3, 5)->state().selected);
    // The neighbour check above covers a single cell. The count shows that no other cell of the
    // map is left selected.
    EXPECT_EQ(table->selectedCellCount(), 1);
}

}  // namespace
