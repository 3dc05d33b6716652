// NumPy arrays as `cv::Mat` and back, without copying the pixels.
#pragma once

#include <functional>

#include <opencv2/core.hpp>
#include <pybind11/numpy.h>

#include "bridge/convert.h"

namespace bridge {

/// Each side keeps the other's memory alive. An array of two dimensions has one channel; a third
/// dimension is the channels. Only an array whose layout `cv::Mat` cannot express is copied.
template <>
struct Conversion<cv::Mat> {
    static cv::Mat load(py::handle value);
    static py::object cast(const cv::Mat& mat);
};

/// A C-ordered array of `T`, to which an array of any other kind is converted.
template <class T>
using ArrayOf = py::array_t<T, py::array::c_style | py::array::forcecast>;

/// A number, or nested sequences of numbers, as an array. Left to itself, NumPy would also make
/// numbers of None and of text; here they are a TypeError that names them as `what`.
py::array numbers(py::handle value, std::string_view what);

/// Lets `draw` change the pixels of `array` itself, whatever its layout.
void drawOn(py::handle array, const std::function<void(cv::Mat&)>& draw);

/// Makes this module's `cv::Exception`s arrive as `cv2.error`.
void translateOpenCvErrors();

}  // namespace bridge
