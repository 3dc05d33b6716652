#include "lumeni/capture/video_feed.h"

#include <opencv2/imgproc.hpp>

#include "bridge/console.h"
#include "bridge/errors.h"
#include "lumeni/detection/card_images.h"
#include "lumeni/geometry/turn.h"

namespace lumeni {
namespace {

/// A card has left once more than this many of its hash's 64 elements have changed.
constexpr int kRearmDistance = 20;

constexpr std::array<std::pair<int, Turn>, 3> kTurnsByDegrees{
    {{90, Turn::kQuarter}, {180, Turn::kHalf}, {270, Turn::kThreeQuarters}}};

void runScanningGate(const Window& window) {
    const bool allowed = window.validVersion() && window.validBackend();
    window.active.set(allowed);
    window.enableScanningBox().setEnabled(allowed);
    window.enableScanningBox().setChecked(allowed);
    window.initialized.set(true);
}

/// Makes the latest frame the window's, and tells whether there is one.
bool fetchFrame(const Window& window) {
    if (window.spoofVideoFeed()) {
        const py::object replayed = window.spoofBufferFrame();
        if (!replayed.is_none()) window.frame.setObject(replayed);
        return !replayed.is_none();
    }
    const auto [success, image] = bridge::unpackPair(window.videoThreadResponse());
    window.frame.setObject(image);
    if (!window.videoThread().isRunning()) window.videoThread().start();
    return bridge::as<bool>(success, "the frame's flag");
}

void rotateFrame(const Window& window) {
    const py::object rotation = window.degreeRotation();
    for (const auto& [degrees, turn] : kTurnsByDegrees) {
        if (rotation.equal(py::int_(degrees))) window.frame.set(turned(window.frame(), turn));
    }
}

bool hasIdledTooLong(const Window& window) {
    return window.idleTimeOut() && now() - window.lastScannedTimer() > window.idleTimeOutValue();
}

bool isSearching(const Window& window) {
    return window.enableScanningBox().isChecked() && window.active() &&
           !window.scanRefractoryPeriod() && (window.findCard() || window.suggestionBypass());
}

void countCard(const Window& window, const Identity& card) {
    window.lastScannedTimer.set(now());
    bridge::print(card.name, "|", card.edition);
    if (window.bufferCard()) window.add_card();
    window.scannedCardCount.set(window.scannedCardCount() + 1);
    window.add_card_to_buffer();
    window.show_sets();
}

void searchForCard(const Window& window) try {
    const Identity card = window.detect_card();
    window.foundCard.set(card.name);
    window.foundSet.set(card.edition);
    if (card.isFound()) countCard(window, card);
} catch (const std::exception&) {
    if (bridge::currentError().matches(PyExc_TypeError)) bridge::print("Type error in video feed.");
    throw;
}

/// The hash of whatever now lies where the last card lay.
HashBits hashAtLastOutline(const Window& window) {
    return phash(straighten(window.frame(), window.M()));
}

void rearmOnceCardHasLeft(const Window& window) {
    if (distance(hashAtLastOutline(window), window.foundCardHash()) <= kRearmDistance) return;
    if (window.waitingOnCustomer() || window.languageThreadRunning()) return;
    window.cardGuesses.set({});
    if (window.suggestionWidget().isVisible()) window.suggestionWidget().hide();
    window.findCard.set(true);
    if (window.touchDemoWindowOpened()) window.touchDemoWindow().clear_overlay();
}

void showFitted(const qt::Label& label, const qt::Image& image) {
    label.setImage(image.scaledToFit(label.width(), label.height()));
}

void showFrame(const Window& window) {
    cv::Mat rgb;
    cv::cvtColor(window.frame(), rgb, cv::COLOR_BGR2RGB);
    window.frame.set(rgb);

    const qt::Image image = qt::Image::overRgb(window.frame.object());
    showFitted(window.cameraFeed(), image);
    if (!window.customerWindowOpen()) return;
    if (const auto label = window.customerWindow().videoFeed()) showFitted(*label, image);
}

}  // namespace

void videoFeed(const Window& window) {
    if (!window.initialized()) runScanningGate(window);
    if (!fetchFrame(window)) return;
    rotateFrame(window);
    if (hasIdledTooLong(window)) window.enableScanningBox().setChecked(false);
    if (isSearching(window)) searchForCard(window);

    if (window.scanRefractoryPeriod()) {
        // The reference follows the card while it settles, so the pause never re-arms.
        window.foundCardHash.set(hashAtLastOutline(window));
    } else if (!window.findCard()) {
        rearmOnceCardHasLeft(window);
    }
    showFrame(window);
}

void recieveFrameFromThread(const Window& window, const py::object& capturedFrame) {
    window.videoThreadResponse.set(capturedFrame);
}

void invertCameraFeed(const Window& window) {
    window.invertFeed.set(window.actionInvert_Camera().isChecked());
}

void disableScanRefractoryPeriod(const Window& window) {
    window.scanRefractoryPeriod.set(false);
}

}  // namespace lumeni
