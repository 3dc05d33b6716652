#include "lumeni/geometry/frame_analysis.h"

namespace lumeni {
namespace {

/// Nothing on the first frame, and after the camera or its rotation has changed.
std::optional<cv::Mat> comparableOldFrame(const Window& window, const cv::Mat& frame) {
    try {
        cv::Mat old = window.oldFrame();
        if (old.size() == frame.size() && old.type() == frame.type()) return old;
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool checkForStableFrame(const Window& window) {
    const cv::Mat frame = window.frame();
    std::optional<cv::Mat> before = comparableOldFrame(window, frame);
    if (before) {
        window.oldFrame.set(frame.clone());
    } else {
        before = cv::Mat::zeros(frame.size(), CV_8UC(frame.channels()));
        window.oldFrame.set(*before);
    }
    return meanChange(*before, frame) < window.noiseTolerance();
}

std::vector<Contour> detectContours(const Window& window) {
    cv::Mat grey;
    try {
        grey = toGrey(window.frame());
    } catch (const std::exception&) {
        return {};
    }
    // To OpenCV, no kernel means its default one.
    return edgeContours(grey, window.dilationKernel().value_or(cv::Mat()));
}

}  // namespace lumeni
