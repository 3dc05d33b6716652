// NumPy arrays from the inert notes that `unpickleData` leaves in their place.
#pragma once

#include "bridge/pickle.h"

namespace bridge {

/// The array or scalar that `note` stands for; for an array of objects, the list of them.
///
/// NumPy's own unpickling would let raw bytes pass for object pointers. This does not.
py::object rebuildArray(py::handle note);

}  // namespace bridge
