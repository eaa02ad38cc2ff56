#include "ui/window/file_dialog.h"

#include "ui/window/dark_look.h"

#include <QFile>

QString AskFilePath(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& start,
                    const QString& filter)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    UseDarkLook(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::filesystem::path ChosenFile(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
