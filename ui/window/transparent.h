#pragma once
// See-through windows: every pixel a window shows in exactly RGB (97, 89, 96) is
// see-through and takes no mouse input; every other pixel is opaque. On X11 the effect
// comes from a window mask (the X shape) computed from what the window renders, so it
// holds without a compositing manager as well as with one, and the mask follows the
// window whenever what it shows changes. A Wayland client cannot shape its surface, only
// its input region (which the same mask sets there): its windows are translucent, with
// a transparent background in place of the key colour and the key colour in pictures
// drawn transparent as they load, so the compositor shows what lies behind.
#include <QColor>
#include <QImage>
#include <QRegion>

#include "ui/controls/key_colour.h"

class QWidget;

// Paints the window's background in the key colour (transparent on Wayland) and keeps
// its mask in step with what it shows. Used by the main window and the firmware dialog;
// call before the window is first shown.
void Transparent(QWidget* window);

// The part of `image` that is neither exactly the key colour nor fully transparent.
QRegion OpaqueRegion(const QImage& image);
