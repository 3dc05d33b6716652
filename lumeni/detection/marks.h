// What the search draws on the frame to tell the user how it went.
#pragma once

#include <span>

#include <opencv2/core.hpp>

#include "lumeni/geometry/quad.h"

namespace lumeni {

enum class Dot {
    kRed,     ///< the picture is still moving
    kYellow,  ///< the frame was skipped, or a card's art matched nothing
    kGreen,   ///< the frame was searched, or a card was identified
};

void drawDot(cv::Mat& frame, Dot dot);
void drawTriedOutlines(cv::Mat& frame, std::span<const Outline> outlines);

}  // namespace lumeni
