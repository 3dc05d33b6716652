// A quadrilateral with named corners.
#pragma once

#include <array>

#include <opencv2/core/types.hpp>

namespace lumeni {

/// The corners run around the outline, and are named as they lie in the frame.
template <class Point>
struct Quad {
    Point topLeft;
    Point topRight;
    Point botRight;
    Point botLeft;

    template <class As = Point>
    std::array<As, 4> around() const {
        return {topLeft, topRight, botRight, botLeft};
    }
    template <class As = Point>
    std::array<As, 4> rowByRow() const {
        return {topLeft, topRight, botLeft, botRight};
    }
};

/// A card's exact outline, in whole pixels.
using Outline = Quad<cv::Point>;

/// Gives an upper and a lower pair of points their roles. With equal x the first is the left one.
template <class Point>
Quad<Point> fromRows(Point upper1, Point upper2, Point lower1, Point lower2) {
    if (upper1.x > upper2.x) std::swap(upper1, upper2);
    if (lower1.x > lower2.x) std::swap(lower1, lower2);
    return {upper1, upper2, lower2, lower1};
}

/// Moves each corner outwards by `share` of the longer diagonal.
/// Throws `std::domain_error` for a corner whose two sides cancel out.
Quad<cv::Point2d> grown(const std::array<cv::Point2d, 4>& around, double share);

/// Whether the top and bottom sides are longer than the other two.
bool isLandscape(const Outline& outline);

/// How far the worst corner is from a right angle, in degrees.
double worstCornerDeviation(const Outline& outline);

}  // namespace lumeni
