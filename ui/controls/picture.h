#pragma once
// Every picture the studio shows comes from the images/ folder beside the executable,
// loaded through LoadPicture. A missing or unreadable file is a broken installation:
// while the window is being built LoadPicture throws MissingPicture, which the start-up
// (ui/app/studio_start.h) turns into a message naming the file and a non-zero exit before
// any window is shown. Once the window runs, pictures are loaded inside event handlers,
// where no exception may pass through Qt, so the start-up installs a handler that
// reports the file and ends the process there and then.
#include <QIcon>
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

// Loads images/<file>, e.g. LoadPicture("home.png"), or images/<name>@2x.png (home@2x.png)
// at picture scale 2. A missing file goes to the installed handler, or throws
// MissingPicture when there is none.
QPixmap LoadPicture(const QString& file);

// Starts decoding the file LoadPicture(file) loads on a thread of its own, for a large
// picture the window's first paint shows: it decodes while the window is being built, and
// LoadPicture takes the result, waiting for it if need be.
void DecodeAhead(const QString& file);

// Checks that the header of the file LoadPicture(file) loads shows a picture the studio
// can decode, without decoding it, and tells whether the picture it loads has no
// see-through pixel; a missing or unreadable file is handled as by LoadPicture.
bool CheckPicture(const QString& file);

// The folder pictures are loaded from: images/ beside the executable unless a test
// pointed it elsewhere.
QString PictureFolder();
void SetPictureFolder(const QString& folder);
void ResetPictureFolder();

// The scale pictures are loaded at: 2 takes every picture from its @2x file, drawn at
// twice the size, which a label shows at its own size in layout pixels all the same.
// 1 until the start-up chooses it for the screens, once the application exists.
int PictureScale();
void SetPictureScale(int scale);
// The picture scale for the application's screens: 2 where any of them scales by more
// than one.
int ScreenPictureScale();

// Loads images/<file> as a window icon, with every size the file holds. A missing file
// is handled as by LoadPicture.
QIcon LoadIcon(const QString& file);

// Called with every missing picture instead of the throw; it is expected not to return
// (if it does, LoadPicture throws after all). nullptr restores the throw.
using MissingPictureHandler = void (*)(const MissingPicture&);
void SetMissingPictureHandler(MissingPictureHandler handler);
