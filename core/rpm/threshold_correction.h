#pragma once
// The ten RPM thresholds as their boxes hold them, box i beside grid row i, the highest
// at the top. Leaving a box puts its value back between its neighbours.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/image/counts.h"
#include "core/image/flash.h"

// One box per threshold, that is per row of the map.
inline constexpr int kThresholdBoxes = kRpmRows;
// The bound above box 0, and above any box whose upper neighbour holds no number.
inline constexpr int kThresholdCeiling = 60000;

// A box's number: decimal digits, optionally signed "+" and surrounded by white space,
// 0..65535. The thresholds are unsigned 16-bit on the hub, so every value it can hold
// reads back; anything else is no number.
std::optional<std::uint16_t> ParseThreshold(std::string_view text);

// Why a box's value was changed when it was left, so the editor can say so.
struct ThresholdCorrection {
    enum class Reason {
        none,             // the box keeps what it held
        below_row_above,  // kept below `bound`, the box above
        below_ceiling,    // kept below `bound`, 60000, with no number above it
        above_row_below,  // kept above `bound`, the box below
        no_number,        // the box held no number and counts as 0, kept above `bound`
        // digits beyond 65535, more than the hub holds, kept below `bound`: the box above,
        // or 60000 with no number above it
        too_large_below_row_above,
        too_large_below_ceiling,
    };
    std::uint16_t value;
    Reason reason;
    int bound;
    bool operator==(const ThresholdCorrection&) const = default;
};

// The value box `box` (0..9) takes when it is left, from the texts of all ten boxes:
// below the box above (or 60000), then above the box below (or 0), the lower bound
// winning when the neighbours leave no room. Digits beyond 65535 count as above every
// bound; a box holding no number counts as 0 itself, and either as no bound for its
// neighbours.
ThresholdCorrection CorrectThreshold(std::span<const std::string, kThresholdBoxes> texts, int box);
std::uint16_t CorrectedThreshold(std::span<const std::string, kThresholdBoxes> texts, int box);

// Leaving the editor stores the boxes into the image's thresholds, box i into threshold
// i, in order, each as the 16 bits it holds. A box holding no number stops the storing
// there and the rest keep their values. Returns whether every box held a number: only
// then are the thresholds complete enough to send.
bool StoreThresholds(SVantor_Flash& image, std::span<const std::string, kThresholdBoxes> texts);
