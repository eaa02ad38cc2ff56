#pragma once
// The file dialog every setup file, library import and export and PDF goes through: Qt's
// own rather than the desktop's, so that it takes the studio's dark look.
#include <QFileDialog>
#include <QString>
#include <filesystem>

class QWidget;

// The path chosen under `title`, starting at `start` (a folder, or a file name offered),
// among `filter`; empty when cancelled. An open asks for a file that exists.
QString AskFilePath(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& start,
                    const QString& filter);

// A chosen path as the file system takes it, in the system's encoding of file names.
std::filesystem::path ChosenFile(const QString& path);
