#include "lumeni/decimal_text.h"

#include <cmath>
#include <sstream>

namespace lumeni {

std::string decimalText(double value, int places) {
    constexpr int kSignificantDigits = 12;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    // Scaling can round a value just short of a half, such as 2.675, up to exactly that half.
    const bool falseHalf =
        std::abs(std::fmod(scaled, 1.0)) == 0.5 && std::fma(value, scale, -scaled) * value < 0;

    std::ostringstream text;
    text.precision(kSignificantDigits);
    text << (falseHalf ? std::trunc(scaled) : std::round(scaled)) / scale;
    if (text.view().find_first_not_of("-0123456789") == std::string_view::npos) text << ".0";
    return text.str();
}

}  // namespace lumeni
