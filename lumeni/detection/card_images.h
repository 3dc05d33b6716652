// Straightening an outline into the card image and the preview, and hashing the card's art.
#pragma once

#include "lumeni/detection/lookup.h"
#include "lumeni/game.h"
#include "lumeni/geometry/quad.h"

namespace lumeni {

/// An outline of the frame, straightened. The card may still be upside down.
struct Sighting {
    Outline outline;
    cv::Mat transform;  ///< from the frame to the card image, before any sleeve is trimmed off
    cv::Mat card;       ///< 480 by 680
};

Sighting sight(const cv::Mat& frame, const Outline& outline, bool sleeved);

/// The 480 by 680 image that `transform` makes of the frame.
cv::Mat straighten(const cv::Mat& frame, const cv::Mat& transform);

/// The card with a margin of its surroundings, 960 by 1360.
cv::Mat previewOf(const cv::Mat& frame, const Outline& outline);

ArtHashes hashArt(const cv::Mat& card, Game game);

}  // namespace lumeni
