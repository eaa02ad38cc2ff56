#include "ui/app/studio_access.h"

#include <QStringList>

#include "ui/access/access_description.h"
#include "ui/app/history_buttons.h"
#include "ui/app/home_panel.h"
#include "ui/controls/my_label.h"
#include "ui/screens/access_words.h"

void DescribeHomePanel(Chome_panel& home)
{
    Describe(home.l[1], {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::minimise); }});
    Describe(home.l[2], {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::close); }});
    // Its lines as the overlay shows them, each line break a pause.
    Describe(home.l[9], {.role = QAccessible::AlertMessage, .name = [&home] {
                             QStringList lines;
                             for (int line = 10; line <= 14; ++line) {
                                 if (!home.l[line]->isHidden() && !home.l[line]->text().isEmpty())
                                     lines << home.l[line]->text().simplified();
                             }
                             return lines.join(QLatin1Char(' '));
                         }});
}

void DescribeHistoryButtons(CHistoryButtons& buttons)
{
    Describe(buttons.undo, {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::undo); }});
    Describe(buttons.redo, {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::redo); }});
}
