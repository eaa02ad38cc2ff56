#pragma once
// See-through windows: every pixel a window shows in exactly RGB (97, 89, 96) is
// see-through and takes no mouse input; every other pixel is opaque. The effect comes
// from a window mask (the X shape) computed from what the window renders, so it holds
// without a compositing manager as well as with one, and the mask follows the window
// whenever what it shows changes.
#include <QColor>
#include <QImage>
#include <QRegion>

class QWidget;

inline constexpr QRgb kTransparencyKey = qRgb(97, 89, 96);

// Paints the window's background in the key colour and keeps its mask in step with
// what it shows. Used by the main window and the firmware dialog.
void Transparent(QWidget* window);

// The part of `image` that is not exactly the key colour.
QRegion OpaqueRegion(const QImage& image);
