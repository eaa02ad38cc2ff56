// The studio's icon: the window icon file with every size a desktop asks for, and the
// large picture for desktop integration.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace pictures {

// The emblem on a rounded dark tile, size x size.
QImage AppIcon(int size);

// An icon file (.ico) holding each picture: 32-bit bitmaps with their transparency
// masks, and PNG for the 256 x 256 entry; pictures up to 256 x 256.
QByteArray IconFile(const std::vector<QImage>& sizes);

}  // namespace pictures
