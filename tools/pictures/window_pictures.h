// The large pictures: the main window's background, the connecting screen over it and
// the firmware dialog's background.
#pragma once

#include <QImage>
#include <QRectF>

namespace pictures {

inline constexpr int kHomeWidth = 1200;
inline constexpr int kHomeHeight = 700;
inline constexpr int kConnectingWidth = 1210;
inline constexpr int kConnectingHeight = 700;
inline constexpr int kDialogWidth = 330;
inline constexpr int kDialogHeight = 210;
inline constexpr double kDialogRadius = 10;

// Where the connecting screen's two lines of white text go (in the picture): kept calm.
inline constexpr QRectF kConnectingText(905, 565, 295, 110);

QImage Home();        // opaque everywhere
QImage Connecting();  // opaque everywhere
// Opaque inside its rounded outline; outside it holds the see-through key colour, which
// rounds the corners of the borderless dialog.
QImage MessageBox();

}  // namespace pictures
