#pragma once
// The see-through key colour: every pixel a see-through window shows in exactly RGB (97,
// 89, 96) is see-through (ui/window/transparent.h). Where such windows are translucent
// (on Wayland) pictures carry the key colour as transparency instead, cleared as they
// load.
#include <QImage>
#include <QRgb>

inline constexpr QRgb kTransparencyKey = qRgb(97, 89, 96);

// Whether see-through windows are translucent, so pictures must show the key colour
// transparent (KeyColourCleared): on Wayland.
bool KeyColourDrawnTransparent();

// `picture` with every opaque key-colour pixel fully transparent.
QImage KeyColourCleared(const QImage& picture);
