// From a rough polygon to a card's exact corners.
#pragma once

#include <optional>
#include <span>

#include "lumeni/geometry/quad.h"

namespace lumeni {

/// Fits a line to the pixels of `contour` along each side of `rough`, and intersects neighbours.
/// That finds the corners that a card's rounded ones hide.
///
/// Gives nothing when rough corners coincide, a side has no pixels, or two sides do not meet
/// within reach. Throws `std::out_of_range` for fewer than four rough corners.
std::optional<Outline> exactOutline(std::span<const cv::Point> rough,
                                    std::span<const cv::Point> contour);

}  // namespace lumeni
