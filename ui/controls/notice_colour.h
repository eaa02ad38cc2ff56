#pragma once
// The amber of every text and mark that tells the user something is not as it should be:
// a hub that refused access, a setting the hub did not answer for, an edit waiting for
// the hub.
#include <QColor>

inline const QColor kNoticeAmber(255, 190, 0);
