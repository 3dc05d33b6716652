#include "lumeni/detection/lookup.h"

#include <algorithm>

// Compiled twice; the loader picks the popcount instruction where the processor has it.
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
#define WITH_POPCOUNT_CLONE __attribute__((target_clones("popcnt", "default")))
#else
#define WITH_POPCOUNT_CLONE
#endif

namespace lumeni {

WITH_POPCOUNT_CLONE
std::vector<Match> rowsWithin(double limit, PackedHash probe, std::span<const PackedHash> table) {
    std::vector<Match> matches;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const int apart = distance(probe, table[row]);
        if (apart <= limit) [[unlikely]] {
            matches.push_back({apart, row});
        }
    }
    return matches;
}

std::vector<Match> lookUp(ArtHashes art, std::span<const PackedHash> table, Limits limits) {
    std::vector<Match> matches = rowsWithin(limits.upright(), art.upright, table);
    for (const Match& match : rowsWithin(limits.upsideDown(), art.upsideDown, table)) {
        matches.push_back({match.distance + kUpsideDownPenalty, match.row, /*upsideDown=*/true});
    }
    std::ranges::sort(matches);
    return matches;
}

}  // namespace lumeni
