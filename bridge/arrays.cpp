#include "bridge/arrays.h"

#include <climits>

namespace bridge {
namespace {

/// Indexed by OpenCV's depth constants, CV_8U to CV_64F.
constexpr std::array kElementTypes{"u1", "i1", "u2", "i2", "i4", "f4", "f8"};

/// Drops a matrix's reference to its array when the last copy of the matrix goes.
class ArrayReleaser final : public cv::MatAllocator {
public:
    void deallocate(cv::UMatData* data) const override {
        const py::gil_scoped_acquire lock;
        Py_DECREF(static_cast<PyObject*>(data->userdata));
        delete data;
    }

    // No matrix has this as its allocator, so it is never asked for memory.
    cv::UMatData* allocate(int, const int*, int, void*, std::size_t*, cv::AccessFlag,
                           cv::UMatUsageFlags) const override {
        return nullptr;
    }
    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override {
        return false;
    }
};

void keepAliveWith(cv::Mat& mat, py::array array) {
    static const ArrayReleaser releaser;
    mat.u = new cv::UMatData(&releaser);
    mat.u->refcount = 1;
    mat.u->userdata = array.release().ptr();
}

int depthOf(const py::array& array) {
    for (std::size_t depth = 0; depth < kElementTypes.size(); ++depth) {
        if (array.dtype().equal(py::dtype(kElementTypes[depth]))) return static_cast<int>(depth);
    }
    throw py::type_error("an image cannot hold " + std::string(py::str(array.dtype())));
}

py::ssize_t channelsOf(const py::array& array) {
    return array.ndim() == 3 ? array.shape(2) : 1;
}

py::array checkedImage(py::handle value) {
    auto array = as<py::array>(value, "an image");
    if (array.ndim() != 2 && array.ndim() != 3) {
        throw py::value_error("an image has two or three dimensions");
    }
    if (array.size() == 0) throw py::value_error("the image is empty");
    if (array.size() > INT_MAX || channelsOf(array) > CV_CN_MAX) {
        throw py::value_error("the image is too large");
    }
    return array;
}

/// `cv::Mat` allows gaps between rows, and nowhere else.
bool hasMatLayout(const py::array& array) {
    const py::ssize_t pixel = array.itemsize() * channelsOf(array);
    const bool packedChannels = array.ndim() == 2 || array.strides(2) == array.itemsize();
    return packedChannels && array.strides(1) == pixel &&
           array.strides(0) >= pixel * array.shape(1) &&
           array.attr("flags").attr("aligned").cast<bool>();
}

}  // namespace

cv::Mat Conversion<cv::Mat>::load(py::handle value) {
    py::array array = checkedImage(value);
    // OpenCV has no 64-bit integers, NumPy's usual kind; `cv2` narrows them too.
    if (array.dtype().equal(py::dtype("i8"))) array = array.attr("astype")("i4");
    const int type = CV_MAKETYPE(depthOf(array), static_cast<int>(channelsOf(array)));
    if (!hasMatLayout(array)) array = array.attr("copy")();
    cv::Mat mat(static_cast<int>(array.shape(0)), static_cast<int>(array.shape(1)), type,
                const_cast<void*>(array.data()), static_cast<std::size_t>(array.strides(0)));
    keepAliveWith(mat, std::move(array));
    return mat;
}

py::object Conversion<cv::Mat>::cast(const cv::Mat& mat) {
    std::vector<py::ssize_t> shape{mat.rows, mat.cols};
    std::vector<std::size_t> strides{mat.step[0], mat.elemSize()};
    if (mat.channels() > 1) {
        shape.push_back(mat.channels());
        strides.push_back(mat.elemSize1());
    }
    const py::dtype type(kElementTypes.at(static_cast<std::size_t>(mat.depth())));
    const py::capsule owner(new cv::Mat(mat),
                            [](void* kept) { delete static_cast<cv::Mat*>(kept); });
    return py::array(type, shape, strides, mat.data, owner);
}

py::array numbers(py::handle value, std::string_view what) {
    constexpr std::string_view kNumericKinds = "biuf";
    py::array array = py::array::ensure(value);
    if (!array || kNumericKinds.find(array.dtype().kind()) == std::string_view::npos) {
        throwWrongType(what, value);
    }
    return array;
}

void drawOn(py::handle array, const std::function<void(cv::Mat&)>& draw) {
    const py::array target = checkedImage(array);
    if (!target.writeable()) throw py::value_error("cannot draw on a read-only image");
    cv::Mat pixels = Conversion<cv::Mat>::load(target);
    draw(pixels);
    if (pixels.data != target.data()) {
        target[py::ellipsis()] = toPython(pixels).attr("reshape")(target.attr("shape"));
    }
}

void translateOpenCvErrors() {
    py::register_local_exception_translator([](std::exception_ptr thrown) {
        try {
            std::rethrow_exception(std::move(thrown));
        } catch (const cv::Exception& error) {
            const py::object type = py::module_::import("cv2").attr("error");
            PyErr_SetString(type.ptr(), error.what());
        }
    });
}

}  // namespace bridge
