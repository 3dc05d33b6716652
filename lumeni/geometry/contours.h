// What is measured on a whole frame: its contours, and how much it has changed.
#pragma once

#include <vector>

#include <opencv2/core.hpp>

namespace lumeni {

/// Every pixel of a boundary, in order.
using Contour = std::vector<cv::Point>;

/// A BGR image in grey; a grey one as it is.
cv::Mat toGrey(const cv::Mat& image);

/// All contours of the edges in `grey`, after closing their gaps with `kernel`.
std::vector<Contour> edgeContours(const cv::Mat& grey, const cv::Mat& kernel);

/// The mean absolute difference of each colour channel, added up: 0 to 765.
double meanChange(const cv::Mat& before, const cv::Mat& after);

}  // namespace lumeni
