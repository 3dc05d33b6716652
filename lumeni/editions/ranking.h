// Putting the printings of a named card in order, the likeliest first.
#pragma once

#include <optional>
#include <string>

#include "lumeni/game.h"
#include "lumeni/hashing/hashes.h"

namespace lumeni {

using Editions = std::vector<std::string>;

/// A row of the card table that could be the scanned card.
struct EditionCandidate {
    std::size_t row;
    std::string edition;
    int artDistance;
    int textBoxDistance = 0;
    bool borderMatch = false;
};

/// What is on record of one printing of the card.
struct SetHash {
    std::string edition;
    PackedHash textBox;
    std::string border;
};

struct SymbolScore {
    std::string edition;
    double logProbability;
};

/// What was seen on the scanned card, and what it is to be held against.
struct Evidence {
    Game game;
    int matchDistance;  ///< of the best match, with any upside-down penalty
    PackedHash textBox;
    std::string_view border;
    std::vector<SymbolScore> symbolScores;  ///< empty without a classifier
    std::vector<SetHash> setHashes;
    Editions activeSets;
};

/// Whether two rows with these names can be printings of one card.
bool isSameCard(std::string_view name, std::string_view otherName, Game game);

/// Scores the candidates and sorts them: those whose border fits first, then by their text box.
std::vector<EditionCandidate> rankByBorderAndText(std::vector<EditionCandidate> candidates,
                                                  const Evidence& evidence);

/// The table rows of ranked candidates, with the editions that the set symbol suggests in front.
std::vector<std::size_t> rowsBySetSymbol(const std::vector<EditionCandidate>& ranked,
                                         const Evidence& evidence);

/// Where the ranked candidates whose border does not fit begin, if there are both kinds.
std::optional<std::size_t> firstOtherBorder(const std::vector<EditionCandidate>& ranked);

}  // namespace lumeni
