// Numbers as the console and the suggestion buttons show them.
#pragma once

#include <string>

namespace lumeni {

/// `value` to at most `places` decimals, halves away from zero, with at least one decimal shown.
std::string decimalText(double value, int places);

}  // namespace lumeni
