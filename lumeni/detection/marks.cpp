#include "lumeni/detection/marks.h"

#include <opencv2/imgproc.hpp>

namespace lumeni {
namespace {

const cv::Point kDotCentre(21, 21);
constexpr int kDotRadius = 12;
constexpr int kOutlineThickness = 2;

// Blue, green, red.
const std::array<cv::Scalar, 3> kDotColours{{{0, 0, 255}, {0, 255, 255}, {0, 255, 0}}};
const cv::Scalar kOutlineColour(255, 50, 50);

}  // namespace

void drawDot(cv::Mat& frame, Dot dot) {
    const cv::Scalar& colour = kDotColours[static_cast<std::size_t>(dot)];
    cv::circle(frame, kDotCentre, kDotRadius, colour, cv::FILLED, cv::LINE_AA);
}

void drawTriedOutlines(cv::Mat& frame, std::span<const Outline> outlines) {
    for (const Outline& outline : outlines) {
        cv::polylines(frame, outline.around(), /*isClosed=*/true, kOutlineColour, kOutlineThickness,
                      cv::LINE_AA);
    }
}

}  // namespace lumeni
