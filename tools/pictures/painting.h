// Shared look of every picture the studio loads: one dark instrument palette, the
// materials (carbon, brushed metal, rubber, glass) and the small shapes they share.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "ui/window/transparent.h"

namespace pictures {

// The windows' see-through key colour: a picture may hold it only where it shapes a window.
inline const QColor kSeeThrough(kTransparencyKey);

inline const QColor kPanel(28, 28, 28);      // the studio's panel fill
inline const QColor kInkTop(22, 22, 24);     // window background, top
inline const QColor kInkBottom(12, 12, 13);  // window background, bottom
inline const QColor kAmber(255, 184, 0);     // the accent of the action buttons
inline const QColor kAmberDeep(214, 120, 0);
inline const QColor kGlyph(205, 205, 205);  // quiet icon strokes
inline const QColor kHousing(11, 11, 12);   // the black glass around the hub's LEDs

// A transparent ARGB picture, ready for anti-aliased painting.
QImage NewPicture(int width, int height);

// Anti-aliased painter with smooth scaling.
void Prepare(QPainter& painter);

QPainterPath RoundedRect(const QRectF& rect, double radius);
QPainterPath Circle(QPointF centre, double radius);

// The window background with its soft vignette, as home and the connecting screen share it.
void PaintBackdrop(QPainter& painter, const QRectF& area, QPointF glow_centre);

// Carbon twill clipped to path, lit from above.
void PaintCarbon(QPainter& painter, const QPainterPath& path);

// A machined bezel ring between two radii, bright at the top edge, dark below.
void PaintBezel(QPainter& painter, QPointF centre, double inner, double outer);

// The studio emblem (a three-spoke wheel) centred at centre, rim radius r.
void PaintEmblem(QPainter& painter, QPointF centre, double r, const QColor& colour);

// A warning triangle with its exclamation mark, filling box.
void PaintWarningTriangle(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom,
                          const QColor& mark);

}  // namespace pictures
