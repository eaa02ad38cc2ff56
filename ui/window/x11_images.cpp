/*
 * Switches off Qt's X11 shared memory through the environment.
 */
#include "ui/window/x11_images.h"

#include <QByteArray>
#include <QtGlobal>

void SendPicturesOverTheConnection()
{
    // A variable set to an empty value also counts as set.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
