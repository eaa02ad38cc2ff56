#pragma once
// The shift lights as the studio draws them lit: the settings panel's RPM strip over the
// hub picture's dark lenses, and the RPM editor's bar above its grid.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <span>

#include "core/rpm/shift_lights.h"

// Each LED of `leds` with a value as a disc of `radius` in its screen colour, glowing a
// little beyond it, at its centre of `centres`; a dark LED as a disc of `dark` (which
// may be transparent, leaving whatever lies beneath). Transparent elsewhere.
QImage PaintShiftLights(QSize size, std::span<const QPointF, kShiftLeds> centres, double radius,
                        const ShiftLeds& leds, const QColor& dark);
