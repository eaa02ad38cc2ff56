#pragma once
// What differs between two setups (SetupDifference) in the user's language, one line per
// element and LED mode: "Round button 3: Key 7 -> Key 2", "Threshold 5: 5000 -> 5200".
#include <QStringList>
#include <vector>

#include "core/setup/setup_difference.h"

QStringList DifferenceLines(const std::vector<ElementDifference>& differences);
