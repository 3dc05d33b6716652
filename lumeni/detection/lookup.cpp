#include "lumeni/detection/lookup.h"

#include <algorithm>

#include "lumeni/parallel.h"

// Compiled twice; the loader picks the popcount instruction where the processor has it.
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
#define WITH_POPCOUNT_CLONE __attribute__((target_clones("popcnt", "default")))
#else
#define WITH_POPCOUNT_CLONE
#endif

namespace lumeni {

namespace {

/// Kept apart from the collecting of matches, so that the loop needs nothing but registers.
WITH_POPCOUNT_CLONE
std::size_t nextWithin(int limit, PackedHash probe, std::span<const PackedHash> table,
                       std::size_t row) {
    while (row < table.size() && distance(probe, table[row]) > limit) ++row;
    return row;
}

}  // namespace

std::vector<Match> rowsWithin(double limit, PackedHash probe, std::span<const PackedHash> table) {
    constexpr double kFarthest = 2 * PackedHash::kWordBits;
    const int whole = limit >= 0 ? static_cast<int>(std::min(limit, kFarthest)) : -1;
    std::vector<Match> matches;
    for (std::size_t row = 0; (row = nextWithin(whole, probe, table, row)) < table.size(); ++row) {
        matches.push_back({distance(probe, table[row]), row});
    }
    return matches;
}

std::vector<Match> lookUp(ArtHashes art, std::span<const PackedHash> table, Limits limits) {
    auto [matches, turned] =
        inParallel([&] { return rowsWithin(limits.upright(), art.upright, table); },
                   [&] { return rowsWithin(limits.upsideDown(), art.upsideDown, table); });
    for (const Match& match : turned) {
        matches.push_back({match.distance + kUpsideDownPenalty, match.row, /*upsideDown=*/true});
    }
    std::ranges::sort(matches);
    return matches;
}

}  // namespace lumeni
