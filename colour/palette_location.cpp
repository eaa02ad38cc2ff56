#include "colour/palette_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "colour/palette_store.h"

namespace {

// Trying is the only sure test: permission bits say nothing about read-only mounts, and
// root passes every permission check.
bool CanCreateFileIn(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// The folder the first save will write into: files/ itself, or the folder that will
// hold it once the save creates it.
bool CanSaveBeside(const QString& exe_dir) {
    const QString files = QDir(exe_dir).filePath(QStringLiteral("files"));
    if (QFileInfo::exists(files)) {
        return CanCreateFileIn(files);
    }
    return CanCreateFileIn(exe_dir);
}

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

std::filesystem::path PaletteFile(const QString& exe_dir, const QString& data_dir) {
    const QString name = QString::fromUtf8(kPaletteFileName);
    const QString beside = QDir(exe_dir).filePath(name);
    if (CanSaveBeside(exe_dir)) {
        return ToPath(beside);
    }
    const QString own = QDir(data_dir).filePath(name);
    if (!QFileInfo::exists(own) && QFileInfo(beside).isFile()) {
        QDir().mkpath(QFileInfo(own).absolutePath());
        // Without the copy the user starts from the start-up palette, which still works.
        QFile::copy(beside, own);
    }
    return ToPath(own);
}

std::filesystem::path PaletteFile() {
    return PaletteFile(QCoreApplication::applicationDirPath(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
