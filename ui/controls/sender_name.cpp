/*
 * Reads an element's number from its object name, answering a null sender with -1 as well.
 */
#include "ui/controls/sender_name.h"

int SenderNumber(const QObject* sender)
{
    if (!sender)
        return -1;
    bool ok = false;
    const int number = sender->objectName().toInt(&ok);
    return ok ? number : -1;
}
