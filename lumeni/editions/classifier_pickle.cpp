#include "lumeni/editions/classifier_pickle.h"

#include <algorithm>
#include <map>

#include "bridge/pickled_arrays.h"
#include "lumeni/libraries.h"

namespace lumeni {
namespace {

using bridge::as;
using bridge::PickledObject;
using bridge::pickledText;
using bridge::rebuildArray;

struct Admitted {
    std::string_view package;
    std::string_view name;
};

constexpr auto kAdmitted = std::to_array<Admitted>({
    {"sklearn", "MLPClassifier"},
    {"sklearn", "LabelBinarizer"},
    {"sklearn", "AdamOptimizer"},
    {"sklearn", "SGDOptimizer"},
    {"numpy", "ndarray"},
    {"numpy", "dtype"},
    {"numpy", "scalar"},
    {"numpy", "_reconstruct"},
    {"numpy", "_frombuffer"},
    // The random state that training left behind.
    {"numpy", "__RandomState_ctor"},
    {"numpy", "__randomstate_ctor"},
    {"numpy", "__bit_generator_ctor"},
    {"numpy", "MT19937"},
    {"numpy", "SeedSequence"},
    {"numpy", "__pyx_unpickle_SeedSequence"},
    // How the older protocols spell objects and bytes.
    {"copy_reg", "_reconstructor"},
    {"__builtin__", "object"},
    {"__builtin__", "bytes"},
    {"_codecs", "encode"},
});

bool admits(std::string_view module, std::string_view name) {
    // Versions differ in the modules below the package.
    const std::string_view package = module.substr(0, module.find('.'));
    return std::ranges::any_of(kAdmitted, [&](const Admitted& admitted) {
        return admitted.package == package && admitted.name == name;
    });
}

cv::Mat1d rebuildMatrix(const py::handle& stored) {
    // Never a list: NumPy would pad every text in it to the length of the longest.
    const auto array = as<py::array>(rebuildArray(stored), "a layer");
    const bridge::ArrayOf<double> values = bridge::numbers(array, "a layer");
    const py::object rows = Libraries().np().atLeastTwoDimensional(values);
    const auto matrix = rows.cast<cv::Mat>();
    if (matrix.channels() != 1) throw py::value_error("a layer has too many dimensions");
    return matrix.clone();
}

/// A search over parameters leaves the name as one of NumPy's strings.
Activation rebuildActivation(const py::object& name) {
    const bool plain = py::isinstance<py::str>(name) || py::isinstance<py::bytes>(name);
    return activationNamed(pickledText(plain ? name : rebuildArray(name)));
}

std::map<std::string, py::object> membersOf(const PickledObject& classifier) {
    std::map<std::string, py::object> members;
    for (const auto [name, value] : as<py::dict>(classifier.state(), "a classifier's state")) {
        members[pickledText(name)] = py::reinterpret_borrow<py::object>(value);
    }
    return members;
}

}  // namespace

py::object unpickleClassifier(const py::bytes& bytes) {
    return bridge::unpickleData(Libraries().cPickle(), bytes, admits);
}

StoredClassifier rebuildClassifier(const py::object& unpickled) {
    const auto members = membersOf(PickledObject(unpickled));
    const auto member = [&](const std::string& name) {
        if (!members.contains(name)) throw py::value_error("the classifier has no " + name);
        return members.at(name);
    };

    std::vector<std::string> classes;
    for (const py::handle label : rebuildArray(member("classes_"))) {
        classes.push_back(pickledText(label));
    }

    const auto weights = as<py::list>(member("coefs_"), "coefs_");
    const auto biases = as<py::list>(member("intercepts_"), "intercepts_");
    if (weights.size() != biases.size()) throw py::value_error("each layer needs its biases");
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const char* activation = i + 1 < weights.size() ? "activation" : "out_activation_";
        layers.push_back({rebuildMatrix(weights[i]), rebuildMatrix(biases[i]),
                          rebuildActivation(member(activation))});
    }
    Network network(std::move(layers), hog::kFeatures, static_cast<int>(classes.size()));
    return {std::move(classes), std::move(network)};
}

}  // namespace lumeni
