#include "lumeni/detection/card_images.h"

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/contours.h"
#include "lumeni/geometry/turn.h"
#include "lumeni/parallel.h"

namespace lumeni {
namespace {

const cv::Size kCardSize(480, 680);
const cv::Size kPreviewSize(960, 1360);
const cv::Rect kInsideSleeve(cv::Point(10, 15), cv::Point(470, 665));
constexpr double kPreviewMargin = 0.05;  // as a share of the diagonal

struct ArtBox {
    cv::Rect upright;
    cv::Rect upsideDown;  ///< in the card image after half a turn
    cv::Size grid;
};

ArtBox artBoxOf(Game game) {
    if (game == Game::kPkm) {
        const cv::Rect box(cv::Point(45, 70), cv::Point(435, 340));
        return {box, box, {8, 8}};
    }
    if (game == Game::kYgo) {
        const cv::Rect box(cv::Point(70, 150), cv::Point(410, 485));
        return {box, box, {8, 10}};
    }
    const cv::Rect box(cv::Point(58, 83), cv::Point(421, 362));
    return {box, box - cv::Point(0, 1), {8, 8}};
}

/// Maps corners, row by row, onto an upright image. A landscape card's top becomes its left side.
cv::Mat transformOnto(cv::Size2f size, const std::array<cv::Point2f, 4>& corners, bool landscape) {
    const auto [width, height] = size;
    const Quad<cv::Point2f> portrait{{0, 0}, {width, 0}, {width, height}, {0, height}};
    const Quad<cv::Point2f> onItsSide{{0, height}, {0, 0}, {width, 0}, {width, height}};
    return cv::getPerspectiveTransform(corners, (landscape ? onItsSide : portrait).rowByRow());
}

cv::Mat warped(const cv::Mat& frame, const cv::Mat& transform, cv::Size size) {
    cv::Mat image;
    cv::warpPerspective(frame, image, transform, size);
    return image;
}

cv::Mat withoutSleeve(const cv::Mat& card) {
    cv::Mat trimmed;
    cv::resize(card(kInsideSleeve), trimmed, kCardSize);
    return trimmed;
}

}  // namespace

Sighting sight(const cv::Mat& frame, const Outline& outline, bool sleeved) {
    const cv::Mat transform =
        transformOnto(kCardSize, outline.rowByRow<cv::Point2f>(), isLandscape(outline));
    const cv::Mat card = straighten(frame, transform);
    return {outline, transform, sleeved ? withoutSleeve(card) : card};
}

cv::Mat straighten(const cv::Mat& frame, const cv::Mat& transform) {
    return warped(frame, transform, kCardSize);
}

cv::Mat previewOf(const cv::Mat& frame, const Outline& outline) {
    const auto corners =
        grown(outline.around<cv::Point2d>(), kPreviewMargin).rowByRow<cv::Point2f>();
    return warped(frame, transformOnto(kPreviewSize, corners, isLandscape(outline)), kPreviewSize);
}

ArtHashes hashArt(const cv::Mat& card, Game game) {
    const ArtBox box = artBoxOf(game);
    // Turning the grey box alone gives the same pixels as cutting it from the turned card.
    const cv::Rect opposite(cv::Point(card.size()) - box.upsideDown.br(), box.upsideDown.size());
    const auto [upright, upsideDown] =
        inParallel([&] { return phash(card(box.upright), box.grid); },
                   [&] { return phash(turned(toGrey(card(opposite)), Turn::kHalf), box.grid); });
    return {pack(upright), pack(upsideDown)};
}

}  // namespace lumeni
