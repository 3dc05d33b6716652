// The host's standard output and standard error, wherever it has redirected them.
//
// Writing never changes what a flow does: bytes that are not UTF-8 and characters that a stream
// cannot encode are escaped, and a stream that is dead or missing is passed over.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// Python's `str(value)`, with escapes for what UTF-8 cannot hold.
std::string printedForm(py::handle value);

/// These two add no line break.
void writeOutput(std::string_view text);
void writeError(std::string_view text);

/// Writes the items as one line on standard output, separated by blanks.
template <class... Items>
void print(const Items&... items) {
    std::string line;
    [[maybe_unused]] const auto add = [&line]<class Item>(const Item& item) {
        if constexpr (std::convertible_to<Item, std::string_view>) {
            line += item;
        } else {
            line += printedForm(toPython(item));
        }
        line += ' ';
    };
    (add(items), ...);
    if (!line.empty()) line.pop_back();
    writeOutput(line + '\n');
}

}  // namespace bridge
