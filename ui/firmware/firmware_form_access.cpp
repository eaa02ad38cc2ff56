/*
 * Gives the update dialog's labels their accessible roles and names. Most names are functions
 * reading a label's text, so they can follow what the dialog writes there later. The labels must
 * already exist, which is why Build calls this last.
 */
#include "ui/firmware/firmware_form_access.h"

#include <QCoreApplication>

#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"
#include "ui/firmware/firmware_form.h"

void DescribeFirmwareForm(Nfirmware_form::Cfirmware_form& form)
{
    MyLabel* title = form.l[1];
    MyLabel* message = form.l[4];
    MyLabel* action = form.l[6];
    Describe(form.l[0], {.role = QAccessible::Pane, .name = [title] { return title->text(); }});
    Describe(title, {.role = QAccessible::StaticText, .name = [title] { return title->text(); }});
    Describe(form.l[2], {.role = QAccessible::Button, .name = [] {
                             return QCoreApplication::translate("FirmwareFormAccess", "Close");
                         }});
    Describe(message,
             {.role = QAccessible::AlertMessage, .name = [message] { return message->text().simplified(); }});
    // The button label holds no text itself; its caption, such as "Retry", is the child label's.
    Describe(form.l[5], {.role = QAccessible::Button, .name = [action] { return action->text(); }});
}
