#include "lumeni/editions/ranking.h"

#include <algorithm>

namespace lumeni {
namespace {

/// How much further than the best match a printing's art may be, and still be preferred.
constexpr int kArtDistanceSlack = 6;
constexpr double kLeastLogProbability = -20;

bool hasPart(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

template <class Range, class Projection = std::identity>
bool lists(const Range& range, const std::string& edition, Projection projection = {}) {
    return std::ranges::find(range, edition, projection) != range.end();
}

/// Mind the last test: it looks for the edition inside the text, not the other way round.
bool isPromotional(std::string_view edition) {
    return hasPart(edition, "Prerelease Promos") || hasPart(edition, "Arena League Promos") ||
           hasPart("Magic Player Rewards", edition);
}

/// The earliest of the edition's records that are closest to the scanned text box, or null.
const SetHash* closestRecord(const std::string& edition, const Evidence& evidence) {
    const auto apart = [&](const SetHash& record) {
        return distance(record.textBox, evidence.textBox);
    };
    const SetHash* closest = nullptr;
    for (const SetHash& record : evidence.setHashes) {
        if (record.edition != edition) continue;
        if (closest == nullptr || apart(record) < apart(*closest)) closest = &record;
    }
    return closest;
}

bool fitsBorder(const EditionCandidate& candidate, const SetHash* record,
                const Evidence& evidence) {
    if (evidence.game != Game::kMtg) return !hasPart(candidate.edition, "1st Edition");
    return (record == nullptr || record->border == evidence.border) &&
           lists(evidence.activeSets, candidate.edition) &&
           candidate.artDistance <= evidence.matchDistance + kArtDistanceSlack &&
           !isPromotional(candidate.edition);
}

/// The card's active editions whose symbol this may be, the likeliest first.
std::vector<SymbolScore> plausibleSymbols(const Evidence& evidence) {
    std::vector<SymbolScore> scores;
    std::ranges::copy_if(evidence.symbolScores, std::back_inserter(scores),
                         [&](const SymbolScore& score) {
                             return score.logProbability > kLeastLogProbability &&
                                    lists(evidence.setHashes, score.edition, &SetHash::edition) &&
                                    lists(evidence.activeSets, score.edition);
                         });
    std::ranges::stable_sort(scores, std::greater(), &SymbolScore::logProbability);
    return scores;
}

}  // namespace

bool isSameCard(std::string_view name, std::string_view otherName, Game game) {
    if (game != Game::kPkm) return name == otherName;
    // There, a bracket after the name tells the printings apart.
    return name.substr(0, name.find('(')) == otherName.substr(0, otherName.find('('));
}

std::vector<EditionCandidate> rankByBorderAndText(std::vector<EditionCandidate> candidates,
                                                  const Evidence& evidence) {
    for (EditionCandidate& candidate : candidates) {
        const SetHash* record = closestRecord(candidate.edition, evidence);
        if (record != nullptr)
            candidate.textBoxDistance = distance(record->textBox, evidence.textBox);
        candidate.borderMatch = fitsBorder(candidate, record, evidence);
    }
    if (std::ranges::none_of(candidates, &EditionCandidate::borderMatch)) {
        for (EditionCandidate& candidate : candidates) {
            candidate.borderMatch = candidate.artDistance == evidence.matchDistance;
        }
    }
    std::ranges::stable_sort(candidates, {}, [](const EditionCandidate& candidate) {
        return std::pair(!candidate.borderMatch, candidate.textBoxDistance);
    });
    return candidates;
}

std::vector<std::size_t> rowsBySetSymbol(const std::vector<EditionCandidate>& ranked,
                                         const Evidence& evidence) {
    std::vector<std::size_t> rows;
    Editions placed;
    for (const SymbolScore& score : plausibleSymbols(evidence)) {
        const auto best = std::ranges::find_if(ranked, [&](const EditionCandidate& candidate) {
            return candidate.borderMatch && candidate.edition == score.edition;
        });
        if (best == ranked.end()) continue;
        rows.push_back(best->row);
        placed.push_back(best->edition);
    }
    for (const EditionCandidate& candidate : ranked) {
        if (!lists(placed, candidate.edition)) rows.push_back(candidate.row);
    }
    return rows;
}

std::optional<std::size_t> firstOtherBorder(const std::vector<EditionCandidate>& ranked) {
    const auto other = std::ranges::find(ranked, false, &EditionCandidate::borderMatch);
    if (other == ranked.begin() || other == ranked.end()) return std::nullopt;
    return other - ranked.begin();
}

}  // namespace lumeni
