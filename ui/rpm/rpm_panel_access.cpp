/*
 * Describes the map editor to assistive technology: the panel and its buttons, the threshold
 * boxes, and the grid as a table of cells. Most names and values are functions, so a reader that
 * asks gets the present text and colour instead of those at start-up. It runs once the panel's
 * widgets exist, and the panel, the image and the edits must outlive the descriptions, which hold
 * references to them.
 */
#include "ui/rpm/rpm_panel_access.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/flash.h"
#include "core/rpm/grid_cell.h"
#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"
#include "ui/rpm/rpm_panel.h"
#include "ui/screens/access_words.h"

namespace {
QString RowName(int row)
{
    // Counted from 1 for the listener: index 0, the top row, is spoken as row 1.
    return QCoreApplication::translate("RpmPanelAccess", "RPM threshold, row %1").arg(row + 1);
}
}  // namespace

void DescribeRpmPanel(Nrpm_panel::Crpm_panel& panel, SVantor_Flash& image, CEdits& edits)
{
    MyLabel* const* l = panel.l;
    Describe(l[0], {.role = QAccessible::Pane, .name = [title = l[2]] { return title->text(); }});
    Describe(l[2], {.role = QAccessible::StaticText, .name = [title = l[2]] { return title->text(); }});
    Describe(l[1], {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::back); }});
    for (const auto& [button, text] : {std::pair{10, 7}, std::pair{11, 8}, std::pair{12, 9}, std::pair{13, 14}}) {
        // The button takes its name from the label lying on it, so button 13 is called Stop while
        // the sweep plays.
        MyLabel* shown = l[text];
        Describe(l[button], {.role = QAccessible::Button, .name = [shown] { return shown->text(); }});
    }

    Cmap& map = panel.map;
    Crpm_interval& thresholds = panel.rpm_interval;
    for (int row = 0; row < kThresholdBoxes; ++row)
        thresholds.textbox[row]->setAccessibleName(RowName(row));
    const auto cell_at = [&map](int row, int column) -> MyLabel* {
        // RpmEntry takes the column first, the reverse of this function's arguments. A position
        // off the grid has no entry and gives a null cell.
        const std::optional<int> entry = RpmEntry({column, row});
        return entry ? map.lbase[*entry] : nullptr;
    };
    Describe(map.base,
             {.role = QAccessible::Table,
              .name = [] { return NameOf(ControlName::rpm_map); },
              .rows = Cmap::row,
              .columns = Cmap::column,
              .cell = cell_at});
    for (int row = 0; row < Cmap::row; ++row) {
        for (int column = 0; column < Cmap::column; ++column) {
            MyLabel* cell = cell_at(row, column);
            // Read without a check, as both loops stay within the grid.
            const int entry = *RpmEntry({column, row});
            Describe(cell,
                     {.role = QAccessible::Cell,
                      .name =
                          [row, column] {
                              return QCoreApplication::translate("RpmPanelAccess", "Row %1, LED %2")
                                  .arg(row + 1)
                                  .arg(column + 1);
                          },
                      .value =
                          [&image, &edits, &thresholds, entry, row] {
                              // The colour is read from the image at each request, while the rpm
                              // comes from the text box, so a threshold typed but not yet sent is
                              // the one spoken.
                              const SLedData colour = ReadField(edits.Link(), image.rpm_map[entry]);
                              return QCoreApplication::translate("RpmPanelAccess", "%1, from %2 rpm")
                                  .arg(ColourWords(colour), thresholds.textbox[row]->text());
                          },
                      .state = [&map, row, column] { return SelectedState(map.Selected(column, row)); },
                      .row = row,
                      .column = column});
        }
    }
}
