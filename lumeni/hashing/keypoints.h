// Stored keypoint records, made into OpenCV's objects again for the host.
#pragma once

#include "bridge/convert.h"

namespace lumeni {

/// A list of `cv2.KeyPoint`s and the array of their descriptors, from records of the form
/// ((x, y), size, angle, response, octave, class id, descriptor).
std::pair<py::list, py::object> unpickleKeypoints(const py::iterable& records);

}  // namespace lumeni
