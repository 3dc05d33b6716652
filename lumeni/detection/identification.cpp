#include "lumeni/detection/identification.h"

#include "lumeni/detection/suggestions.h"

namespace lumeni {
namespace {

std::vector<CardMatch> findMatches(const Window& window, ArtHashes art, Limits limits) {
    const CardTable table = window.hashList();
    std::vector<CardMatch> matches;
    for (const Match& match : lookUp(art, table.artHashes(), limits)) {
        matches.emplace_back(match, table, art);
    }
    return matches;
}

/// Keeps the card's images, and ends the search until the card has left.
void holdCard(const Window& window, const Sighting& sighting) {
    window.M.set(sighting.transform);
    window.dst.set(sighting.card);
    // The largest warp of all, so it is made only now that someone will see it.
    window.previewImage.set(previewOf(window.frame(), sighting.outline));
    window.findCard.set(false);
    window.foundCardHash.set(phash(sighting.card));
}

CornerRecord cornerRecordOf(const Outline& outline) {
    const auto xy = [](cv::Point corner) { return std::pair(corner.x, corner.y); };
    return {{"topLeft", xy(outline.topLeft)},
            {"topRight", xy(outline.topRight)},
            {"botLeft", xy(outline.botLeft)},
            {"botRight", xy(outline.botRight)}};
}

Identity accept(const Window& window, const Sighting& sighting,
                const std::vector<CardMatch>& matches) {
    if (window.suggestionWidget().isVisible()) window.suggestionWidget().hide();
    holdCard(window, sighting);
    window.cardCorners.set(cornerRecordOf(sighting.outline));
    return window.proceed_with_matches(matches);
}

void considerNearMisses(const Window& window, const Sighting& sighting,
                        const std::vector<CardMatch>& matches) {
    if (window.suggestionWidget().isVisible() || !window.suggestionsEnabled()) return;
    const std::vector<Suggestion> suggestions = countVotes(window, matches);
    if (suggestions.empty()) return;
    showSuggestions(window, suggestions);
    holdCard(window, sighting);
}

}  // namespace

std::optional<Identity> identify(const Window& window, const Sighting& sighting, ArtHashes art) {
    const Limits limits{window.detectionThreshold()};
    const std::vector<CardMatch> matches = findMatches(window, art, limits);
    window.scannedLastFrame.set(true);

    if (matches.empty()) {
        window.mark(Dot::kYellow);
    } else if (const std::optional<std::string> game = matches.front().row().gameCode()) {
        if (*game != window.scanningGame()) window.change_game(*game);
    } else if (limits.accepts(matches.front().distance())) {
        return accept(window, sighting, matches);
    } else {
        considerNearMisses(window, sighting, matches);
    }
    return std::nullopt;
}

}  // namespace lumeni
