#include "lumeni/geometry/contours.h"

#include <stdexcept>

#include <opencv2/core/hal/hal.hpp>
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

cv::Mat colourChannels(const cv::Mat& frame) {
    if (frame.type() == CV_8UC3) return frame;
    if (frame.type() != CV_8UC4) throw std::invalid_argument("the frame must be 8-bit colour");
    cv::Mat bgr;
    cv::cvtColor(frame, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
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
    const cv::Mat a = colourChannels(before);
    const cv::Mat b = colourChannels(after);
    CV_Assert(a.size() == b.size());
    // One pass and no difference image: several times faster than cv::norm, or absdiff and mean.
    double total = 0;
    for (int y = 0; y < a.rows; ++y) total += cv::hal::normL1_(a.ptr(y), b.ptr(y), a.cols * 3);
    return total / static_cast<double>(a.total());
}

}  // namespace lumeni
