#include "lumeni/editions/card_features.h"

#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/contours.h"

namespace lumeni {
namespace {

const cv::Rect kInsideBorder(4, 4, 472, 672);
constexpr double kBrightestBlackBorder = 120;

// The text box, in shares of the preview's height and width.
constexpr double kTextTop = 0.558;
constexpr double kTextBottom = 0.956;
constexpr double kTextLeft = 0.03125;
constexpr double kTextRight = 0.9583;

cv::Range between(double from, double to, int length) {
    return {static_cast<int>(length * from), static_cast<int>(length * to)};
}

}  // namespace

std::string_view borderColourOf(const cv::Mat& card) {
    cv::Mat mask = cv::Mat::ones(card.size(), CV_8U);
    mask(kInsideBorder) = 0;
    return cv::mean(toGrey(card), mask)[0] > kBrightestBlackBorder ? "White" : "Black";
}

PackedHash textBoxHashOf(const cv::Mat& preview) {
    return dhash(preview(between(kTextTop, kTextBottom, preview.rows),
                         between(kTextLeft, kTextRight, preview.cols)));
}

cv::Mat setSymbolOf(const cv::Mat& card, cv::Rect box) {
    if (card.channels() < 3) throw std::invalid_argument("the card image must be in colour");
    cv::Mat symbol;
    cv::resize(toGrey(card(box)), symbol, {hog::kImageWidth, hog::kImageHeight});
    return symbol;
}

}  // namespace lumeni
