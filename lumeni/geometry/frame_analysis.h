// The window's current frame: has it settled, and what contours does it show?
#pragma once

#include "lumeni/geometry/contours.h"
#include "lumeni/window.h"

namespace lumeni {

/// Compares the frame with `oldFrame`, and leaves there what the next test is to compare with.
bool checkForStableFrame(const Window& window);

/// Empty when the window holds no usable frame.
std::vector<Contour> detectContours(const Window& window);

}  // namespace lumeni
