/*
 * Describes the controls of the setup and library sections to assistive technology, taking each
 * section's labels by index: pairs of a button and its caption, and entry 9 as the message line.
 */
#include "ui/screens/lock_panel_access.h"

#include <initializer_list>
#include <utility>

#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"
#include "ui/screens/library_section.h"
#include "ui/screens/setup_section.h"

namespace {
// Each button, named by the text label on it.
void DescribeButtons(MyLabel* const* l, std::initializer_list<std::pair<int, int>> buttons)
{
    for (const auto& [button, text] : buttons) {
        // The caption's pointer is copied into the callback, which reads the text when called, so
        // a caption changed later gives its new text.
        MyLabel* shown = l[text];
        Describe(l[button], {.role = QAccessible::Button, .name = [shown] { return shown->text(); }});
    }
}

void DescribeMessage(MyLabel* line)
{
    Describe(line, {.role = QAccessible::AlertMessage, .name = [line] { return line->text().simplified(); }});
}
}  // namespace

void DescribeSetupSection(Csetup_section& section)
{
    DescribeButtons(section.l, {{3, 5}, {4, 6}, {12, 13}, {15, 16}, {17, 18}});
    DescribeMessage(section.l[9]);
}

void DescribeLibrarySection(Clibrary_section& section)
{
    DescribeButtons(section.l,
                    {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 21}});
    DescribeMessage(section.l[9]);
}
