#pragma once
// The pictures the screens draw at run time: swatches, rings and rounded panels. Each
// call returns a new image with alpha, fully transparent where nothing is drawn.
#include <QColor>
#include <QImage>
#include <cstdint>

#include "core/image/flash.h"

// The screen colour of hue h, saturation s and value v, as HSVtoRGB gives it.
QColor HsvColour(std::int32_t h, std::int32_t s, std::int32_t v);
// The screen colour of a stored colour.
QColor ScreenColour(const SLedData& led);

// A disc of color2 on the box (o, o, d, d), o = penwidth / 2 and d = dia - 2 x penwidth
// (dia when the pen is as wide as the picture), under a ring of color1 that width
// centred on the same circle. With a pen the disc is not centred in the picture.
QImage PaintCircle(int dia, int penwidth, const QColor& color1, const QColor& color2);

// A disc of color3 under a ring of color1 (width penwidth1) as PaintCircle draws them,
// then a second ring of color2 (width penwidth2) on the box (q, q, e, e),
// q = penwidth2 / 2 - 1, e = dia - 2 x penwidth2 - 1.
QImage PaintDonut(int dia, int penwidth1, int penwidth2, const QColor& color1, const QColor& color2,
                  const QColor& color3);

// A rounded rectangle in a Width x Height picture filled with a vertical gradient from
// color2 at the top row to color3 at row Height - 2, outlined in color1 with a pen of
// penwidth when that is not 0. The two right columns and two bottom rows stay empty.
QImage PaintLabelA(int radius, int penwidth, int Width, int Height, const QColor& color1, const QColor& color2,
                   const QColor& color3);
