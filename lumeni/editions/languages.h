// From the language detector's answer to an item of the host's language box.
#pragma once

#include <span>
#include <string>

namespace lumeni {

/// The item for the first known language among answers such as "fr:0.57"; else that for English.
int languageBoxIndex(std::span<const std::string> answers);

}  // namespace lumeni
