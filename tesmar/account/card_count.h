// An account's card count, part of which the account service has yet to confirm.
#pragma once

#include <cstdint>

namespace tesmar {

struct CardCount {
    std::int64_t stored;
    std::int64_t unconfirmed;

    std::int64_t total() const { return stored + unconfirmed; }

    /// With an earlier total stored. The cards found since then stay unconfirmed, so `total()`
    /// is the same, however late or often the confirmation comes.
    CardCount confirming(std::int64_t earlierTotal) const {
        return {.stored = earlierTotal, .unconfirmed = total() - earlierTotal};
    }
};

}  // namespace tesmar
