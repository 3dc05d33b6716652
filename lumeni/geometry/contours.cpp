#include "lumeni/geometry/contours.h"

#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/turn.h"

namespace lumeni {
namespace {

constexpr double kWeakEdge = 30;
constexpr double kStrongEdge = 150;
constexpr int kSobelAperture = 3;

/// OpenCV dilates without reflecting the kernel, so only with such a kernel are a dilation and an
/// erosion a true closing, which a second closing cannot change.
bool isSymmetricAboutItsAnchor(const cv::Mat& kernel) {
    if (kernel.rows % 2 == 0 || kernel.cols % 2 == 0) return false;
    return cv::norm(kernel, turned(kernel, Turn::kHalf), cv::NORM_INF) == 0;
}

}  // namespace

cv::Mat toGrey(const cv::Mat& image) {
    if (image.channels() == 1) return image;
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

std::vector<Contour> edgeContours(const cv::Mat& grey, const cv::Mat& kernel) {
    cv::Mat edges;
    cv::Canny(grey, edges, kWeakEdge, kStrongEdge, kSobelAperture, /*L2gradient=*/false);

    const int closings = isSymmetricAboutItsAnchor(kernel) ? 1 : 2;
    cv::Mat dilated;
    for (int i = 0; i < closings; ++i) {
        cv::dilate(edges, dilated, kernel);
        cv::erode(dilated, edges, kernel);
    }

    std::vector<Contour> contours;
    cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    return contours;
}

double meanChange(const cv::Mat& before, const cv::Mat& after) {
    if (after.channels() < 3) throw std::out_of_range("the frame needs three colour channels");
    cv::Mat difference;
    cv::absdiff(before, after, difference);
    // cv::mean multiplies by a reciprocal, and so misses a mean that equals the tolerance.
    const cv::Scalar sums = cv::sum(difference);
    const auto pixels = static_cast<double>(difference.total());
    return sums[0] / pixels + sums[1] / pixels + sums[2] / pixels;
}

}  // namespace lumeni
