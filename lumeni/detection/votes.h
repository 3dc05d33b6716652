// Near misses vote; the cards with enough votes are suggested to the user.
#pragma once

#include <string>
#include <vector>

namespace lumeni {

struct Tally {
    int votes;
    double certainty;  ///< 0 to 1
};

Tally firstVote(int distance);
Tally withVote(Tally tally, int distance);

struct Guess {
    std::string key;
    std::string name;
    Tally tally;
};

struct Suggestion {
    std::string key;
    std::string label;  ///< the card's name with its score in per cent
};

/// Up to five cards, best first, each in its best edition. None until a guess has enough votes.
std::vector<Suggestion> suggest(std::vector<Guess> guesses, bool skippingFrames);

}  // namespace lumeni
