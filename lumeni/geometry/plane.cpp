#include "lumeni/geometry/plane.h"

#include <numbers>

namespace lumeni {

double distance(cv::Point2d a, cv::Point2d b) {
    return cv::norm(b - a);
}

double distance(const Line<double>& line, cv::Point2d point) {
    const auto [a, b] = line;
    const double twiceTheArea =
        (b.y - a.y) * point.x - (b.x - a.x) * point.y + b.x * a.y - b.y * a.x;
    return std::abs(twiceTheArea) / distance(a, b);
}

double angleAt(cv::Point2d a, cv::Point2d corner, cv::Point2d c) {
    const auto direction = [](cv::Point2d ray) { return std::atan2(ray.y, ray.x); };
    double degrees = (direction(c - corner) - direction(a - corner)) * (180 / std::numbers::pi);
    if (degrees < 0) degrees += 360;
    return degrees > 180 ? 360 - degrees : degrees;
}

bool contains(std::span<const cv::Point2d> polygon, cv::Point2d point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const cv::Point2d a = polygon[i];
        const cv::Point2d b = polygon[(i + 1) % polygon.size()];
        if (point.y <= std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) continue;
        const double crossing = (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
        if (point.x <= std::min(crossing, std::max(a.x, b.x))) inside = !inside;
    }
    return inside;
}

}  // namespace lumeni
