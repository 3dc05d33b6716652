#include "lumeni/geometry/quad.h"

#include <stdexcept>

#include "lumeni/geometry/plane.h"

namespace lumeni {

Quad<cv::Point2d> grown(const std::array<cv::Point2d, 4>& around, double share) {
    const double diagonal =
        std::max(distance(around[1], around[3]), distance(around[0], around[2]));
    const auto moved = [&](std::size_t i) {
        const cv::Point2d corner = around[i];
        const cv::Point2d inwards = (around[(i + 3) % 4] - corner) + (around[(i + 1) % 4] - corner);
        const double length = cv::norm(inwards);
        if (length == 0) throw std::domain_error("a flat corner has no direction to grow in");
        return corner + inwards / length * (-share * diagonal);
    };
    return {moved(0), moved(1), moved(2), moved(3)};
}

bool isLandscape(const Outline& outline) {
    const auto [topLeft, topRight, botRight, botLeft] = outline.around<cv::Point2d>();
    return distance(botLeft, botRight) + distance(topLeft, topRight) >
           distance(topLeft, botLeft) + distance(topRight, botRight);
}

double worstCornerDeviation(const Outline& outline) {
    const auto corners = outline.around<cv::Point2d>();
    double worst = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double angle = angleAt(corners[i], corners[(i + 1) % 4], corners[(i + 2) % 4]);
        worst = std::max(worst, std::abs(90 - angle));
    }
    return worst;
}

}  // namespace lumeni
