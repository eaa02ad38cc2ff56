/*
 * Gives the main window's home panel, history buttons and document bar a role and a spoken name.
 * Each name is a callback that builds its text when asked, so it follows the labels and the
 * language without a second call. The callbacks capture references or pointers into the panels,
 * which must therefore outlive the descriptions.
 */
#include "ui/app/studio_access.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/access/access_description.h"
#include "ui/app/document_bar.h"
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
                                 // isHidden() asks only about the line itself, where isVisible()
                                 // would also be false while a parent is not shown. Skipping empty
                                 // texts keeps doubled spaces out of the joined name.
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

void DescribeDocumentBar(CDocumentBar& bar)
{
    // What is open, whether it holds unsaved edits, and the line under it, as one text:
    // the mark is a dot a reader cannot see.
    Describe(bar.name, {.role = QAccessible::StaticText, .name = [&bar] {
                            // With the name "Track", the mark shown and the note "Saved", the
                            // result is "Track, unsaved edits, Saved".
                            QStringList said{bar.name->text()};
                            if (!bar.mark->isHidden())
                                said << QCoreApplication::translate("StudioAccess", "unsaved edits");
                            said << bar.note->text();
                            return said.join(QStringLiteral(", "));
                        }});
    for (const CDocumentBar::Button* button :
         {&bar.save, &bar.switch_to, &bar.close, &bar.open_file, &bar.library}) {
        // The callback keeps the label, not its text, so a button that changes its wording is read
        // with the present one.
        MyLabel* shown = button->text;
        Describe(button->back, {.role = QAccessible::Button, .name = [shown] { return shown->text(); }});
    }
}
