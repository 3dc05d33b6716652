#include "lumeni/editions/set_symbol.h"

#include "base/files.h"
#include "bridge/console.h"
#include "bridge/errors.h"
#include "lumeni/editions/classifier_pickle.h"

namespace lumeni {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClassifierFile = "mtgSets.rbm";

/// Deletes a file that is cut off or garbled, so that the next update check fetches it again.
std::optional<py::object> unpickleOrDelete(const fs::path& file) {
    const py::bytes bytes = Libraries().base64().decode(base::readFile(file));
    try {
        return unpickleClassifier(bytes);
    } catch (const py::error_already_set& error) {
        if (!error.matches(PyExc_EOFError) && !error.matches(PyExc_ValueError)) throw;
        bridge::writeError("Error unpickling MLP:\n");
        bridge::printTraceback();
        fs::remove(file);
        return std::nullopt;
    }
}

bool loadClassifier(const Window& window, const fs::path& file) try {
    bridge::print("INITIALIZING HOG DESCRIPTOR");
    window.y1.set(kSetSymbolBox.tl().y);
    window.y2.set(kSetSymbolBox.br().y);
    window.x1.set(kSetSymbolBox.tl().x);
    window.x2.set(kSetSymbolBox.br().x);

    const std::optional<py::object> unpickled = unpickleOrDelete(file);
    if (!unpickled) return false;
    window.MLP.set(Classifier(py::cast(rebuildClassifier(*unpickled))));
    window.mlpLabels.set(SymbolLabels::create(window.MLP().classes()));
    window.HOG.set(Libraries().cv2().setSymbolDescriptor());
    return true;
} catch (const std::exception&) {
    bridge::writeError("Error Initializing Hog");
    bridge::printTraceback();
    return false;
}

}  // namespace

void defineClassifierType() {
    py::class_<StoredClassifier>(py::handle(), "SetSymbolClassifier", py::module_local())
        .def_property_readonly("classes_",
                               [](const StoredClassifier& self) {
                                   return Libraries().np().array(py::cast(self.classes));
                               })
        .def("predict_log_proba", [](const StoredClassifier& self, const cv::Mat& features) {
            return cv::Mat(self.network.logProbabilities(features));
        });
}

void initHog(const Window& window) {
    const fs::path file = Libraries().config().databases() / kClassifierFile;
    const bool usable = base::isFile(file) && !window.sklearnNeeded();
    window.HOG_INITIALIZED.set(usable && loadClassifier(window, file));
}

cv::Mat getHogHistogram(const Window& window, const cv::Mat& card) {
    const cv::Rect box(cv::Point(window.x1(), window.y1()), cv::Point(window.x2(), window.y2()));
    return window.HOG().compute(setSymbolOf(card, box));
}

}  // namespace lumeni
