#include "lumeni/hashing/keypoints.h"

#include "lumeni/geometry/python_geometry.h"
#include "lumeni/libraries.h"

namespace lumeni {
namespace {

struct KeypointRecord : bridge::View {
    using View::View;

    cv::KeyPoint keypoint() const {
        return {item<HostPoint>(0, "a keypoint's place"), item<float>(1, "a keypoint's size"),
                item<float>(2, "a keypoint's angle"),     item<float>(3, "a keypoint's response"),
                item<int>(4, "a keypoint's octave"),      item<int>(5, "a keypoint's class")};
    }
    py::object descriptor() const { return item<py::object>(6, "a descriptor"); }
};

}  // namespace

std::pair<py::list, py::object> unpickleKeypoints(const py::iterable& records) {
    const Libraries libraries;
    py::list keypoints;
    py::list descriptors;
    for (const py::handle stored : records) {
        const auto record = stored.cast<KeypointRecord>();
        keypoints.append(libraries.cv2().keyPoint(record.keypoint()));
        descriptors.append(record.descriptor());
    }
    return {keypoints, libraries.np().array(descriptors)};
}

}  // namespace lumeni
