// Looking art hashes up in the card table.
#pragma once

#include <cmath>
#include <span>

#include "lumeni/hashing/hashes.h"

namespace lumeni {

/// The hash of a card's art box, for either way that the card may lie.
struct ArtHashes {
    PackedHash upright;
    PackedHash upsideDown;
};

/// What is added to the distance of an upside-down match, so that an upright one wins a tie.
constexpr int kUpsideDownPenalty = 1;

/// The distances that the user's detection threshold allows.
struct Limits {
    double threshold;

    constexpr double upright() const { return 2 * threshold + 4; }
    constexpr double upsideDown() const { return 2 * threshold + 5; }
    /// For the distance of a `Match`, its penalty included.
    constexpr bool accepts(int distance) const { return distance <= 2 * threshold + 1; }
    /// A row of the card's name is one of its printings when it is within this.
    double printing() const { return std::ceil(2 * threshold + 11) - 1; }
};

struct Match {
    int distance;
    std::size_t row;
    bool upsideDown = false;

    /// Best first; then in table order; then upright first.
    auto operator<=>(const Match&) const = default;
};

/// The rows within `limit` of `probe`, in table order.
std::vector<Match> rowsWithin(double limit, PackedHash probe, std::span<const PackedHash> table);

/// The rows near either hash, best first. One row can match both ways.
std::vector<Match> lookUp(ArtHashes art, std::span<const PackedHash> table, Limits limits);

}  // namespace lumeni
