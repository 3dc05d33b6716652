// The search of one frame for a card.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// The card that was accepted on this frame, or that the user picked from the suggestions.
Identity detectCard(const Window& window);

}  // namespace lumeni
