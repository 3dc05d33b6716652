// Settling which printing a named card is, and showing it.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Works on the first of the matches, and on the card images that the search left on the window.
Identity proceedWithMatches(const Window& window, const std::vector<CardMatch>& matches);

}  // namespace lumeni
