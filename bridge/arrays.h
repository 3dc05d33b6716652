// NumPy arrays as `cv::Mat` and back, without copying the pixels.
#pragma once

#include <functional>

#include <opencv2/core.hpp>

#include "bridge/convert.h"

namespace bridge {

/// Each side keeps the other's memory alive. An array of two dimensions has one channel; a third
/// dimension is the channels. Only an array whose layout `cv::Mat` cannot express is copied.
template <>
struct Conversion<cv::Mat> {
    static cv::Mat load(py::handle value);
    static py::object cast(const cv::Mat& mat);
};

/// Lets `draw` change the pixels of `array` itself, whatever its layout.
void drawOn(py::handle array, const std::function<void(cv::Mat&)>& draw);

/// Makes this module's `cv::Exception`s arrive as `cv2.error`.
void translateOpenCvErrors();

}  // namespace bridge
