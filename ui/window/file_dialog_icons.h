#pragma once
// The icons and type names the setup files' dialogs show, told by each file's name alone.
// Qt's own provider asks the file's contents when its name says nothing, and its file
// system model does that on the UI thread as a folder is listed: typing /proc/ into the
// file box then read /proc/kmsg, which never ends, and the studio hung with its unsent
// edits.
#include <QFileIconProvider>

class FileDialogIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    // Qt's other overload stays as it is.
    using QFileIconProvider::icon;
};
