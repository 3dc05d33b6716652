#include "lumeni/detection/votes.h"

#include <algorithm>
#include <set>

#include "lumeni/decimal_text.h"

namespace lumeni {
namespace {

constexpr double kHashLength = 64;  // also for the games whose hashes are longer
constexpr int kVotesNeeded = 6;
constexpr int kVotesNeededWhenSkippingFrames = 4;
constexpr std::size_t kMostSuggestions = 5;

double certaintyOf(int distance) {
    return (kHashLength - distance) / kHashLength;
}

}  // namespace

Tally firstVote(int distance) {
    return {1, certaintyOf(distance)};
}

Tally withVote(Tally tally, int distance) {
    // Not quite the mean: the first vote counts twice.
    const int votes = tally.votes + 1;
    return {votes, (tally.certainty * votes + certaintyOf(distance)) / (votes + 1)};
}

std::vector<Suggestion> suggest(std::vector<Guess> guesses, bool skippingFrames) {
    double mostVotes = 0;
    for (const Guess& guess : guesses) mostVotes = std::max<double>(mostVotes, guess.tally.votes);
    if (mostVotes < (skippingFrames ? kVotesNeededWhenSkippingFrames : kVotesNeeded)) return {};

    const auto score = [&](const Guess& guess) {
        return guess.tally.certainty * (guess.tally.votes / mostVotes);
    };
    std::ranges::stable_sort(guesses, std::greater(), score);

    std::vector<Suggestion> suggestions;
    std::set<std::string_view> named;
    for (const Guess& guess : guesses) {
        if (!named.insert(guess.name).second) continue;
        const std::string percentage = decimalText(score(guess) * 100, 1);
        suggestions.push_back({guess.key, guess.name + " (" + percentage + "%)"});
        if (suggestions.size() == kMostSuggestions) break;
    }
    return suggestions;
}

}  // namespace lumeni
