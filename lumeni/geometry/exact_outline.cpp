#include "lumeni/geometry/exact_outline.h"

#include <algorithm>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/plane.h"

namespace lumeni {
namespace {

constexpr double kPerimeterPerCornerRadius = 50;
constexpr double kPerimeterPerBandWidth = 150;
constexpr double kSegmentReachInCornerRadii = 4;
constexpr double kFitAccuracy = 0.01;

using RoughQuad = Quad<cv::Point2d>;
using Pixels = std::vector<cv::Point2f>;

/// One value for each side: left, top, right, bottom. An earlier side wins a disputed pixel.
template <class T>
using Sides = std::array<T, 4>;

RoughQuad roughCorners(std::span<const cv::Point> polygon) {
    if (polygon.size() < 4) throw std::out_of_range("an outline needs four corners");
    std::vector<cv::Point2d> points(polygon.begin(), polygon.end());
    std::ranges::stable_sort(points, {}, &cv::Point2d::y);
    return fromRows(points[0], points[1], points[2], points[3]);
}

bool hasCoincidentCorners(const RoughQuad& quad) {
    const auto corners = quad.around();
    return std::ranges::any_of(
        corners, [&](cv::Point2d corner) { return std::ranges::count(corners, corner) > 1; });
}

double perimeterOf(const RoughQuad& quad) {
    return distance(quad.topLeft, quad.topRight) + distance(quad.botLeft, quad.botRight) +
           distance(quad.botLeft, quad.topLeft) + distance(quad.topRight, quad.botRight);
}

Sides<Pixels> pixelsAlongSides(const RoughQuad& quad, std::span<const cv::Point> contour,
                               double cornerRad, double lineThresh) {
    const auto corners = quad.rowByRow();
    const Sides<Line<double>> lines{{{quad.botLeft, quad.topLeft},
                                     {quad.topLeft, quad.topRight},
                                     {quad.topRight, quad.botRight},
                                     {quad.botLeft, quad.botRight}}};
    Sides<Pixels> sides;
    for (const cv::Point2d pixel : contour) {
        const auto isNear = [&](cv::Point2d corner) { return distance(pixel, corner) < cornerRad; };
        if (std::ranges::any_of(corners, isNear)) continue;
        for (std::size_t side = 0; side < sides.size(); ++side) {
            if (distance(lines[side], pixel) >= lineThresh) continue;
            sides[side].emplace_back(pixel);
            break;
        }
    }
    return sides;
}

Line<float> fittedSegment(const Pixels& pixels, float reach) {
    cv::Vec4f fit;
    cv::fitLine(pixels, fit, cv::DIST_L2, 0, kFitAccuracy, kFitAccuracy);
    const cv::Point2f half = cv::Point2f(fit[0], fit[1]) * reach;
    const cv::Point2f centre(fit[2], fit[3]);
    return {centre - half, centre + half};
}

std::optional<cv::Point> cornerBetween(const Line<float>& a, const Line<float>& b) {
    constexpr float kIntLimit = 0x1p31F;
    const auto fits = [](float value) { return value >= -kIntLimit && value < kIntLimit; };
    const std::optional<cv::Point2f> corner = intersection(a, b);
    if (!corner || !fits(corner->x) || !fits(corner->y)) return std::nullopt;
    return cv::Point(static_cast<int>(corner->x), static_cast<int>(corner->y));
}

}  // namespace

std::optional<Outline> exactOutline(std::span<const cv::Point> rough,
                                    std::span<const cv::Point> contour) {
    const RoughQuad quad = roughCorners(rough);
    if (hasCoincidentCorners(quad)) return std::nullopt;

    const double perimeter = perimeterOf(quad);
    const double cornerRad = std::round(perimeter / kPerimeterPerCornerRadius);
    const double lineThresh = std::round(perimeter / kPerimeterPerBandWidth);
    const Sides<Pixels> pixels = pixelsAlongSides(quad, contour, cornerRad, lineThresh);
    if (std::ranges::any_of(pixels, &Pixels::empty)) return std::nullopt;

    const auto growAmt = static_cast<float>(cornerRad * kSegmentReachInCornerRadii);
    Sides<Line<float>> segments;
    std::ranges::transform(pixels, segments.begin(),
                           [&](const Pixels& side) { return fittedSegment(side, growAmt); });

    const auto& [left, top, right, bottom] = segments;
    const auto topLeft = cornerBetween(left, top);
    const auto topRight = cornerBetween(top, right);
    const auto botRight = cornerBetween(right, bottom);
    const auto botLeft = cornerBetween(bottom, left);
    if (!topLeft || !topRight || !botRight || !botLeft) return std::nullopt;
    return Outline{*topLeft, *topRight, *botRight, *botLeft};
}

}  // namespace lumeni
