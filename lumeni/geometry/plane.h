// Points, lines and polygons in frame pixels: x to the right, y downwards.
#pragma once

#include <optional>
#include <span>

#include <opencv2/core/types.hpp>

namespace lumeni {

/// The infinite line through two points.
template <class T>
struct Line {
    cv::Point_<T> from;
    cv::Point_<T> to;
};

double distance(cv::Point2d a, cv::Point2d b);

/// The line's two points must differ.
double distance(const Line<double>& line, cv::Point2d point);

/// The angle at `corner` between the rays to `a` and to `c`, from 0 to 180 degrees.
double angleAt(cv::Point2d a, cv::Point2d corner, cv::Point2d c);

/// The even-odd test. A point on the boundary is inside on the right and bottom sides only.
bool contains(std::span<const cv::Point2d> polygon, cv::Point2d point);

/// Where two lines meet, unless they are exactly parallel.
///
/// Every step is taken in `T` and in this order: corners are truncated afterwards, so the last
/// bit can move them by a pixel.
template <class T>
std::optional<cv::Point_<T>> intersection(const Line<T>& a, const Line<T>& b) {
    using Pair = cv::Point_<T>;
    const auto det = [](Pair u, Pair v) -> T { return u.x * v.y - u.y * v.x; };
    const Pair xdiff(a.from.x - a.to.x, b.from.x - b.to.x);
    const Pair ydiff(a.from.y - a.to.y, b.from.y - b.to.y);
    const T div = det(xdiff, ydiff);
    if (div == 0) return std::nullopt;
    const Pair d(det(a.from, a.to), det(b.from, b.to));
    return Pair(det(d, xdiff) / div, det(d, ydiff) / div);
}

}  // namespace lumeni
