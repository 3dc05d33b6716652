// What tells one printing of a card from another: its border, its text box and its set symbol.
#pragma once

#include <string_view>

#include "lumeni/hashing/hashes.h"

namespace lumeni {

/// "White" or "Black", from the outermost pixels of the card image.
std::string_view borderColourOf(const cv::Mat& card);

/// The hash of the text box, from the upright preview.
PackedHash textBoxHashOf(const cv::Mat& preview);

/// Where the set symbol lies in the card image.
inline const cv::Rect kSetSymbolBox(cv::Point(364, 373), cv::Point(459, 421));

/// That box of a BGR card image, in grey and at the size that the descriptor takes.
cv::Mat setSymbolOf(const cv::Mat& card, cv::Rect box);

/// The set symbol's histograms of oriented gradients. Published classifiers depend on these.
namespace hog {

constexpr int kImageWidth = 96;
constexpr int kImageHeight = 48;
constexpr int kWindowWidth = 24;
constexpr int kWindowHeight = 18;
constexpr int kWindowStride = 8;
constexpr int kBlock = 18;
constexpr int kBlockStride = 6;
constexpr int kCell = 9;
constexpr int kBins = 9;
constexpr int kDerivAperture = 1;
constexpr double kWindowSigma = 4.0;
constexpr int kL2HysNorm = 0;
constexpr double kL2HysThreshold = 0.2;
constexpr bool kGammaCorrection = false;
constexpr int kLevels = 64;

constexpr int placesOf(int part, int whole, int stride) {
    return (whole - part) / stride + 1;
}
constexpr int kWindows = placesOf(kWindowWidth, kImageWidth, kWindowStride) *
                         placesOf(kWindowHeight, kImageHeight, kWindowStride);
constexpr int kBlocksPerWindow =
    placesOf(kBlock, kWindowWidth, kBlockStride) * placesOf(kBlock, kWindowHeight, kBlockStride);
constexpr int kFeatures = kWindows * kBlocksPerWindow * (kBlock / kCell) * (kBlock / kCell) * kBins;

}  // namespace hog
}  // namespace lumeni
