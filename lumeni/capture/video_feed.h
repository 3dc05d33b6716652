// One tick of the scanner, and the small slots that feed it.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Takes the latest frame, searches it or waits for the last card to leave, and shows it.
void videoFeed(const Window& window);

void recieveFrameFromThread(const Window& window, const py::object& capturedFrame);
void invertCameraFeed(const Window& window);
void disableScanRefractoryPeriod(const Window& window);

}  // namespace lumeni
