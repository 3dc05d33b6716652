// Handing a card to the host's language detector, and taking its answer.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Starts the detector on the preview, if it is ready and idle and a card is buffered.
void launchLanguageDetection(const Window& window);

/// Ends the detection. The language goes to whichever card is buffered by now.
void setLanguage(const Window& window, const py::iterable& detected);

}  // namespace lumeni
