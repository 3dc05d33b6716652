#include "lumeni/editions/resolution.h"

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/turn.h"

namespace lumeni {
namespace {

constexpr double kPreviewHeightPerWidth = 1.42;

std::vector<SymbolScore> classifySetSymbol(const Window& window, bool upsideDown) {
    if (!window.HOG_INITIALIZED()) return {};
    const cv::Mat card = upsideDown ? turned(window.dst(), Turn::kHalf) : window.dst();
    const SymbolLabels labels = window.mlpLabels();
    labels.setValues(window.MLP().predict_log_proba(window.get_hog_histogram(card)));
    return labels.scores();
}

void endSearch(const Window& window, const HashRow& row) {
    window.findCard.set(false);
    window.matchedCardHash.setObject(row.storedArtHash());
    window.foundCardHash.set(phash(window.dst()));
    window.diffBorderIndex.set(std::nullopt);
    window.cardGuesses.set({});
}

/// The rows of this card whose art is close to the scanned art, in table order.
std::vector<EditionCandidate> findCandidates(const Window& window, const CardMatch& best,
                                             Game game) {
    const CardTable table = window.hashList();
    const std::string name = best.row().name();
    const double limit = Limits{window.detectionThreshold()}.printing();

    // Art before name: the packed hashes rule out most rows without touching an object.
    const bridge::ObjectColumn names = table.names();
    std::vector<EditionCandidate> candidates;
    for (const Match& near : rowsWithin(limit, best.probe(), table.artHashes())) {
        if (!isSameCard(name, bridge::textOf(names[near.row]), game)) continue;
        candidates.push_back({near.row, table.row(near.row).edition(), near.distance});
    }
    return candidates;
}

Editions activeSets(const Window& window) {
    Editions editions;
    for (const py::handle name : window.activeSetList())
        editions.emplace_back(bridge::textOf(name));
    return editions;
}

void reportBorders(const Window& window, const std::vector<EditionCandidate>& ranked) {
    if (ranked.size() < 2) return;
    std::vector<bool> fits;
    for (const EditionCandidate& candidate : ranked) fits.push_back(candidate.borderMatch);
    window.borderMatches.set(fits);
    window.diffBorderIndex.set(firstOtherBorder(ranked));
}

/// Lists the card's printings on the window, and gives the edition of the likeliest.
std::string listEditions(const Window& window, const CardMatch& best,
                         std::vector<SymbolScore> symbolScores) {
    const Game game = gameOf(window.scanningGame());
    const std::vector<EditionCandidate> candidates = findCandidates(window, best, game);
    const bool activeSetsCount = game == Game::kMtg || !symbolScores.empty();
    const Evidence evidence{.game = game,
                            .matchDistance = best.distance(),
                            .textBox = textBoxHashOf(window.previewImage()),
                            .border = borderColourOf(window.dst()),
                            .symbolScores = std::move(symbolScores),
                            .setHashes = window.setHashes().of(best.row().name(), candidates),
                            .activeSets = activeSetsCount ? activeSets(window) : Editions()};
    const auto ranked = rankByBorderAndText(candidates, evidence);
    reportBorders(window, ranked);

    std::vector<py::list> entries;
    for (const std::size_t row : rowsBySetSymbol(ranked, evidence)) {
        entries.push_back(window.hashList().row(row).fields());
    }
    // The table or the threshold may have changed since a suggestion was shown.
    if (entries.empty()) entries.push_back(best.row().fields());
    window.cardMatches.set(entries);
    return HashRow(entries.front()).edition();
}

cv::Size previewSizeIn(cv::Size label) {
    if (label.height < label.width * kPreviewHeightPerWidth) {
        return {static_cast<int>(label.height / kPreviewHeightPerWidth), label.height};
    }
    return {label.width, static_cast<int>(label.width * kPreviewHeightPerWidth)};
}

void showPreview(const Window& window) {
    const qt::Label label = window.cardPreview();
    const cv::Size size = previewSizeIn({label.width(), label.height()});
    if (size.empty()) return;

    cv::Mat fitted;
    cv::Mat rgb;
    cv::resize(window.previewImage(), fitted, size, 0, 0, cv::INTER_AREA);
    cv::cvtColor(fitted, rgb, cv::COLOR_BGR2RGB);
    window.previewPixmap.set(rgb);
    window.cardPixmap.set(qt::Image::overRgb(window.previewPixmap.object()));
    label.setImage(window.cardPixmap());
}

void pauseBetweenScans(const Window& window) {
    const std::chrono::milliseconds delay = window.interscanDelay();
    if (delay.count() <= 0) return;
    window.interscanDelayTimer().start(delay);
    window.scanRefractoryPeriod.set(true);
}

}  // namespace

Identity proceedWithMatches(const Window& window, const std::vector<CardMatch>& matches) {
    if (matches.empty()) throw py::index_error("there is no match to proceed with");
    const CardMatch& best = matches.front();
    const bool upsideDown = best.isUpsideDown();

    window.mark(Dot::kGreen);
    if (upsideDown) window.previewImage.set(turned(window.previewImage(), Turn::kHalf));
    std::vector<SymbolScore> symbolScores = classifySetSymbol(window, upsideDown);
    endSearch(window, best.row());
    Identity card{best.row().name(), listEditions(window, best, std::move(symbolScores))};

    showPreview(window);
    if (window.detectLanguageCheckBox().isChecked()) window.launch_language_detection();
    pauseBetweenScans(window);
    return card;
}

}  // namespace lumeni
