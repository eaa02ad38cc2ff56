/*
 * Sets each variable to 1 unless the environment already defines it, even as empty.
 */
#include "ui/window/qt_runtime.h"

#include <QByteArray>
#include <QtGlobal>

void TuneQtForLiveViews()
{
    for (const char* setting : {"QT_XCB_NO_MITSHM", "QT_NO_GLIB"}) {
        if (!qEnvironmentVariableIsSet(setting))
            qputenv(setting, "1");
    }
}
