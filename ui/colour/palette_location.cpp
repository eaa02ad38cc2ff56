#include "ui/colour/palette_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/colour/palette_store.h"

namespace {

// Trying is the only sure test: permission bits say nothing about read-only mounts, and
// root passes every permission check.
bool CanCreateFileIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString FileIn(const QString& dir)
{
    return QDir(dir).filePath(QString::fromUtf8(kPaletteFileName));
}

}  // namespace

bool CanSavePaletteBeside(const QString& exe_dir)
{
    // The first save creates files/ when it is missing, so then the executable's own
    // folder must take it.
    const QString files = QFileInfo(FileIn(exe_dir)).path();
    return QFileInfo::exists(files) ? CanCreateFileIn(files) : CanCreateFileIn(exe_dir);
}

std::filesystem::path OwnPaletteFile(const QString& data_dir, const QString& shipped)
{
    const QString own = FileIn(data_dir);
    if (!QFileInfo::exists(own) && QFileInfo(shipped).isFile()) {
        // Without the copy the user starts from the start-up palette, which still works.
        QDir().mkpath(QFileInfo(own).path());
        QFile::copy(shipped, own);
    }
    return ToPath(own);
}

std::filesystem::path PaletteFile(const QString& exe_dir, const QString& data_dir)
{
    if (CanSavePaletteBeside(exe_dir)) {
        return ToPath(FileIn(exe_dir));
    }
    return OwnPaletteFile(data_dir, FileIn(exe_dir));
}

std::filesystem::path PaletteFile()
{
    return PaletteFile(QCoreApplication::applicationDirPath(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
