// Registering the user's own card images.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Notes one sighting of the card being registered, and saves it once its hash has held steady.
void collectForRegistration(const Window& window, PackedHash artHash);

}  // namespace lumeni
