#include "lumeni/detection/search.h"

#include "bridge/console.h"
#include "lumeni/detection/card_shapes.h"
#include "lumeni/detection/identification.h"
#include "lumeni/detection/registration.h"
#include "lumeni/detection/suggestions.h"
#include "lumeni/geometry/frame_analysis.h"

namespace lumeni {
namespace {

std::optional<Identity> examine(const Window& window, const Outline& outline) {
    if (worstCornerDeviation(outline) > Libraries().config().maxInteriorAngleDeviation()) {
        bridge::print("Interior Angle Too Great");
        return std::nullopt;
    }
    const Sighting sighting =
        sight(window.frame(), outline, window.actionSleeved_Cards().isChecked());
    const ArtHashes art = hashArt(sighting.card, gameOf(window.scanningGame()));
    if (!window.registerCardImageFlag()) return identify(window, sighting, art);
    collectForRegistration(window, art.upright);
    return std::nullopt;
}

Identity searchFrame(const Window& window) {
    window.searchedPolys.set({});
    window.mark(Dot::kGreen);
    std::vector<Contour> contours = detectContours(window);
    CardShapes shapes(std::move(contours), {window.frameArea(), window.framePerimiter()});
    while (const std::optional<Outline> outline = shapes.next()) {
        window.searchedPolys.set(shapes.tried());
        if (const std::optional<Identity> card = examine(window, *outline)) return *card;
    }
    return {};
}

Identity skipFrame(const Window& window) {
    window.mark(Dot::kYellow);
    window.scannedLastFrame.set(false);
    return {};
}

Identity conclude(const Window& window, Identity card) {
    // The very image, so that the next stability test sees all the marks on it.
    window.oldFrame.setObject(window.frame.object());
    if (!card.isFound()) window.mark(window.searchedPolys());
    return card;
}

}  // namespace

Identity detectCard(const Window& window) {
    if (window.suggestionBypass()) return conclude(window, followSuggestion(window));
    if (!window.check_for_stable_frame()) {
        window.mark(Dot::kRed);
        window.searchedPolys.set({});
        return {};
    }
    const bool skip = window.frameSkipEnabled() && window.scannedLastFrame();
    return conclude(window, skip ? skipFrame(window) : searchFrame(window));
}

}  // namespace lumeni
