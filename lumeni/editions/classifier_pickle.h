// Reading a pickled scikit-learn `MLPClassifier` as the plain numbers that it is.
#pragma once

#include "bridge/convert.h"
#include "lumeni/editions/network.h"

namespace lumeni {

struct StoredClassifier {
    std::vector<std::string> classes;
    Network network;
};

/// The file is downloaded, so nothing that it names is imported or run. Only what such a
/// classifier is made of is admitted, under the names of any version, and as inert notes.
py::object unpickleClassifier(const py::bytes& bytes);

/// Takes the classes and the weights out of those notes, or throws if they make no classifier of
/// set symbols.
StoredClassifier rebuildClassifier(const py::object& unpickled);

}  // namespace lumeni
