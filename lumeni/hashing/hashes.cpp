#include "lumeni/hashing/hashes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "lumeni/geometry/contours.h"

namespace lumeni {
namespace {

constexpr int kDhashColumns = 10;
constexpr int kDhashRows = 8;

/// Shrinks in the image's own type, so 8-bit input is rounded to whole grey levels first.
cv::Mat1f shrunkGrey(const cv::Mat& image, cv::Size size) {
    cv::Mat small;
    cv::resize(toGrey(image), small, size, 0, 0, cv::INTER_AREA);
    return small;
}

/// As NumPy has it: in single precision, and not a number if any value is not.
float median(const cv::Mat1f& grid) {
    std::vector<float> values(grid.begin(), grid.end());
    if (std::ranges::any_of(values, [](float value) { return std::isnan(value); })) return NAN;
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

HashBits above(float threshold, const cv::Mat1f& grid) {
    HashBits bits;
    for (const float value : grid) bits.elements.push_back(value > threshold);
    return bits;
}

}  // namespace

HashBits phash(const cv::Mat& image, cv::Size grid) {
    cv::Mat1f coefficients;
    cv::dct(shrunkGrey(image, grid), coefficients);
    return above(median(coefficients), coefficients);
}

PackedHash dhash(const cv::Mat& image) {
    cv::Mat1f grid = shrunkGrey(image, {kDhashColumns, kDhashRows + 1});
    for (int row = 0; row < kDhashRows; ++row) grid.row(row) -= grid.row(row + 1);
    // The bottom row still holds grey levels, and counts in the median all the same.
    return pack(above(median(grid), grid.rowRange(0, kDhashRows)));
}

PackedHash pack(const HashBits& bits) {
    CV_Assert(bits.elements.size() <= 2 * PackedHash::kWordBits);
    PackedHash packed;
    for (std::size_t i = 0; i < bits.elements.size(); ++i) {
        std::uint64_t& word = i < PackedHash::kWordBits ? packed.low : packed.high;
        word |= std::uint64_t{bits.elements[i]} << (i % PackedHash::kWordBits);
    }
    return packed;
}

int distance(const HashBits& a, const HashBits& b) {
    if (a.elements.size() != b.elements.size()) {
        throw std::invalid_argument("hashes of different lengths cannot be compared");
    }
    return std::transform_reduce(a.elements.begin(), a.elements.end(), b.elements.begin(), 0,
                                 std::plus<int>(), std::not_equal_to<bool>());
}

}  // namespace lumeni
