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

// Every picture is drawn in the window's own pixels, once at scale 1 and once at scale 2
// for screens that scale by two or more (or by a fraction: 1.5 shows the 2x picture made
// smaller). The scale applies to every picture drawn until it is set again.
void SetScale(int scale);
int Scale();

// A transparent ARGB picture of `width` x `height` window pixels at the current scale,
// ready for anti-aliased painting in window pixels.
QImage NewPicture(int width, int height);

// The area of a picture from NewPicture, in window pixels.
QRectF Area(const QImage& image);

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
