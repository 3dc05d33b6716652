// Deciding what a straightened outline is: a card, a near miss, a change of game, or nothing.
#pragma once

#include "lumeni/detection/card_images.h"
#include "lumeni/window.h"

namespace lumeni {

/// The card, if it was accepted.
std::optional<Identity> identify(const Window& window, const Sighting& sighting, ArtHashes art);

}  // namespace lumeni
