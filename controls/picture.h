#pragma once
// Every picture the studio shows comes from the images/ folder beside the executable,
// loaded through LoadPicture. A missing or unreadable file is a broken installation:
// LoadPicture throws MissingPicture, which the start-up (app/studio_start.h) turns into
// a message naming the file and a non-zero exit, before any window is shown or, later,
// from the event loop.
#include <QPixmap>
#include <QString>
#include <stdexcept>

class MissingPicture : public std::runtime_error {
public:
    explicit MissingPicture(const QString& path);
    // The full path of the file that could not be loaded.
    const QString& Path() const { return path_; }

private:
    QString path_;
};

// Loads images/<file>, e.g. LoadPicture("home.png"). Throws MissingPicture.
QPixmap LoadPicture(const QString& file);

// The folder pictures are loaded from: images/ beside the executable unless a test
// pointed it elsewhere.
QString PictureFolder();
void SetPictureFolder(const QString& folder);
void ResetPictureFolder();
