// The studio's icon: the window icon file with every size a desktop asks for, and the
// large picture for desktop integration.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace pictures {

// The emblem on a rounded dark tile, size x size.
QImage AppIcon(int size);

// An icon file (.ico) holding each picture as an uncompressed 32-bit entry with its
// transparency mask; pictures up to 256 x 256.
QByteArray IconFile(const std::vector<QImage>& sizes);

}  // namespace pictures
