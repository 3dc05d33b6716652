#include "lumeni/detection/card_shapes.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/exact_outline.h"
#include "lumeni/geometry/plane.h"

namespace lumeni {
namespace {

struct OpenInterval {
    double low;
    double high;
    constexpr bool holds(double value) const { return low < value && value < high; }
};

constexpr std::size_t kMostContours = 50;
constexpr OpenInterval kShareOfFrameArea{0.003, 0.85};
constexpr OpenInterval kShareOfFramePerimeter{0.075, 0.9};
constexpr double kLeastAreaPerLength = 20;          // a square of about 80 pixels a side
constexpr double kToleranceOfApproximation = 0.05;  // as a share of the contour's length

Contour roughPolygon(const Contour& contour) {
    const double tolerance = kToleranceOfApproximation * cv::arcLength(contour, /*closed=*/true);
    Contour polygon;
    cv::approxPolyDP(contour, polygon, tolerance, /*closed=*/true);
    return polygon;
}

}  // namespace

CardShapes::CardShapes(std::vector<Contour> contours, FrameMeasures frame) : frame_(frame) {
    for (Contour& contour : contours) {
        largestFirst_.push_back({cv::contourArea(contour), std::move(contour)});
    }
    std::ranges::stable_sort(largestFirst_, std::greater(), &Measured::area);
    largestFirst_.resize(std::min(largestFirst_.size(), kMostContours));
}

std::optional<Outline> CardShapes::next() {
    while (position_ < largestFirst_.size()) {
        const Measured& shape = largestFirst_[position_++];
        if (!hasCardSize(shape)) continue;
        const Contour polygon = roughPolygon(shape.contour);
        if (polygon.size() != 4 || liesInsideOneTried(polygon)) continue;
        if (const auto outline = exactOutline(polygon, shape.contour)) {
            return tried_.emplace_back(*outline);
        }
    }
    return std::nullopt;
}

bool CardShapes::hasCardSize(const Measured& shape) const {
    if (!kShareOfFrameArea.holds(shape.area / frame_.area)) return false;
    const double length = cv::arcLength(shape.contour, /*closed=*/false);
    return kShareOfFramePerimeter.holds(length / frame_.perimeter) &&
           shape.area / length > kLeastAreaPerLength;
}

bool CardShapes::liesInsideOneTried(const Contour& polygon) const {
    return std::ranges::any_of(tried_, [&](const Outline& outline) {
        const auto corners = outline.around<cv::Point2d>();
        return std::ranges::all_of(polygon,
                                   [&](cv::Point point) { return contains(corners, point); });
    });
}

}  // namespace lumeni
