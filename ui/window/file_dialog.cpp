/*
 * Runs one modal file dialog and hands back a single path, then turns such a path into the bytes
 * std::filesystem takes.
 */
#include "ui/window/file_dialog.h"

#include "ui/window/dark_look.h"
#include "ui/window/file_dialog_icons.h"

#include <QFile>

QString AskFilePath(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& start,
                    const QString& filter)
{
    // Outlives the dialog, whose model asks it of every file listed.
    FileDialogIcons icons;
    QFileDialog dialog(parent, title, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    // Saving accepts a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    UseDarkLook(&dialog);
    // A cancelled dialog gives an empty string, so callers check for that first.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::filesystem::path ChosenFile(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
