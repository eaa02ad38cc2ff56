#include "ui/window/file_dialog_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {
// A folder, a link or a device is told by the file system; a file by its name, never by
// what it holds.
bool TellsByName(const QFileInfo& info)
{
    return info.isFile() && !info.isSymLink();
}
}  // namespace

QIcon FileDialogIcons::icon(const QFileInfo& info) const
{
    if (!TellsByName(info))
        return QFileIconProvider::icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), QFileIconProvider::icon(QFileIconProvider::File));
}

QString FileDialogIcons::type(const QFileInfo& info) const
{
    if (!TellsByName(info))
        return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}
