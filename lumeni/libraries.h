// The host's settings and libraries, as the module's own namespace has them. What `pranix`
// exports replaces what the module imported under the same name.
#pragma once

#include "bridge/arrays.h"
#include "bridge/define.h"
#include "bridge/view.h"
#include "lumeni/editions/card_features.h"

namespace lumeni {

using bridge::Attribute;
using bridge::View;

struct Config : View {
    using View::View;
    Attribute<std::filesystem::path> resources{*this, "resources"};
    Attribute<double> maxInteriorAngleDeviation{*this, "maxInteriorAngleDeviation"};

    std::filesystem::path databases() const { return resources() / "Databases"; }
};

struct VideoCapture : View {
    using View::View;
    enum class Property { kWidth = 3, kHeight = 4, kFps = 5 };

    void open(const py::object& device) const { call("open", device); }
    void set(Property property, const py::int_& value) const {
        call("set", static_cast<int>(property), value);
    }
    /// The success flag and the frame. OpenCV releases the interpreter lock while it waits.
    std::pair<py::object, py::object> read() const {
        return bridge::unpackPair(call<py::object>("read"));
    }
};

struct HogDescriptor : View {
    using View::View;

    /// The features of a grey image, as one row.
    cv::Mat compute(const cv::Mat& image) const {
        const bridge::ArrayOf<float> values = call<py::array>(
            "compute", image, std::pair(hog::kWindowStride, hog::kWindowStride), std::pair(0, 0));
        return cv::Mat(std::vector(values.data(), values.data() + values.size()), true).t();
    }
};

struct Cv2 : View {
    using View::View;

    VideoCapture videoCapture() const { return call<VideoCapture>("VideoCapture"); }

    py::object keyPoint(const cv::KeyPoint& key) const {
        return call<py::object>("KeyPoint", key.pt.x, key.pt.y, key.size, key.angle, key.response,
                                key.octave, key.class_id);
    }

    HogDescriptor setSymbolDescriptor() const {
        using namespace hog;
        return call<HogDescriptor>("HOGDescriptor", std::pair(kWindowWidth, kWindowHeight),
                                   std::pair(kBlock, kBlock), std::pair(kBlockStride, kBlockStride),
                                   std::pair(kCell, kCell), kBins, kDerivAperture, kWindowSigma,
                                   kL2HysNorm, kL2HysThreshold, kGammaCorrection, kLevels);
    }
};

struct NumPy : View {
    using View::View;

    py::array array(const py::object& items, const py::object& type = py::none()) const {
        return call<py::array>("array", items, type);
    }
    py::array atLeastTwoDimensional(const py::array& array) const {
        return call<py::array>("atleast_2d", array);
    }
    py::array appendRows(const py::object& table, const py::array& rows) const {
        return call<py::array>("append", table, rows, py::arg("axis") = 0);
    }
};

struct Pandas : View {
    using View::View;

    py::object dataFrame(const py::object& data) const {
        return call<py::object>("DataFrame", data);
    }
    py::object concatenate(const py::object& upper, const py::object& lower) const {
        return call<py::object>("concat", py::make_tuple(upper, lower),
                                py::arg("ignore_index") = true);
    }
};

struct Base64 : View {
    using View::View;
    py::bytes decode(const std::string& text) const {
        return call<py::bytes>("b64decode", py::bytes(text));
    }
};

struct Libraries : View {
    Libraries() : View(bridge::thisModule()) {}

    Attribute<Config> config{*this, "config"};
    Attribute<Cv2> cv2{*this, "cv2"};
    Attribute<NumPy> np{*this, "np"};
    Attribute<Pandas> pd{*this, "pd"};
    Attribute<Base64> base64{*this, "base64"};
    Attribute<py::module_> cPickle{*this, "cPickle"};
};

}  // namespace lumeni
