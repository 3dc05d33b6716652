#include "lumeni/capture/capture_thread.h"

#include "bridge/console.h"
#include "bridge/integers.h"

namespace lumeni::capture_thread {

void construct(const CaptureThread& thread, const py::object& parent) {
    thread.initialise(parent);
    thread.captureObject.set(Libraries().cv2().videoCapture());
    thread.active.set(true);
}

void connectToDevice(const CaptureThread& thread, const py::object& index) {
    thread.captureObject().open(index);
}

void setProperties(const CaptureThread& thread, const py::object& fps, const py::object& width,
                   const py::object& height) {
    using enum VideoCapture::Property;
    for (const auto& [property, value] :
         {std::pair(kFps, fps), {kWidth, width}, {kHeight, height}}) {
        if (!value.is_none()) thread.captureObject().set(property, bridge::toInteger(value));
    }
}

void run(const CaptureThread& thread) {
    if (!thread.active()) return bridge::print("Terminating due to stop signal");
    thread.frameRecieved().emit(thread.captureObject().read());
}

void stop(const CaptureThread& thread) {
    bridge::print("Stop signal recieved");
    thread.active.set(false);
}

}  // namespace lumeni::capture_thread
