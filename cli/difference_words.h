#pragma once
// vantorctl's words for the difference of two setups, one line a group of fields of an
// element: "Round button 3: key 7 -> key 2", "Round button 3, Green: hue 120 -> 0",
// "RPM row 4, LEDs 2-3: colour", "Threshold 5: 5000 -> 5200", "Owner name".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/setup/setup_difference.h"

std::vector<std::string> DifferenceLines(const std::vector<ElementDifference>& differences);

// One object a field: {"element": "Round button 3", "mode": "green", "field": "hue",
// "before": 120, "after": 0}; "mode" only where the field has one, "before" and "after"
// only where it has values.
nlohmann::ordered_json DifferenceJson(const std::vector<ElementDifference>& differences);
