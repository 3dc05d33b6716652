// Perceptual hashes. Stored card tables depend on them, so each step is fixed to the bit.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

namespace lumeni {

/// A hash grid read row by row, one element each.
struct HashBits {
    std::vector<bool> elements;
};

/// A hash of up to 128 elements as an integer, element 0 in the lowest bit.
struct PackedHash {
    static constexpr std::size_t kWordBits = 64;

    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

/// Which of the image's cosine-transform coefficients, on a grid of this size, exceed their median.
HashBits phash(const cv::Mat& image, cv::Size grid = {8, 8});

/// 80 elements that tell how the image's brightness changes from each row to the next.
PackedHash dhash(const cv::Mat& image);

PackedHash pack(const HashBits& bits);

/// The number of differing elements. Throws `std::invalid_argument` for unequal lengths.
int distance(const HashBits& a, const HashBits& b);

constexpr int distance(PackedHash a, PackedHash b) {
    return std::popcount(a.low ^ b.low) + std::popcount(a.high ^ b.high);
}

}  // namespace lumeni
