// Turning images by quarter turns.
#pragma once

#include <opencv2/core.hpp>

namespace lumeni {

/// Clockwise, as OpenCV numbers them.
enum class Turn {
    kQuarter = cv::ROTATE_90_CLOCKWISE,
    kHalf = cv::ROTATE_180,
    kThreeQuarters = cv::ROTATE_90_COUNTERCLOCKWISE,
};

inline cv::Mat turned(const cv::Mat& image, Turn turn) {
    cv::Mat result;
    cv::rotate(image, result, static_cast<int>(turn));
    return result;
}

}  // namespace lumeni
