// The set-symbol classifier: loading it, and making its features.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Makes the Python class of the window's `MLP`, which is not part of the module's namespace.
void defineClassifierType();

/// Loads the classifier if there is one. A failure is reported and leaves it switched off.
void initHog(const Window& window);

/// The classifier's one row of features, from the card image.
cv::Mat getHogHistogram(const Window& window, const cv::Mat& card);

}  // namespace lumeni
