// The thread that reads the camera: one frame for each start, so frames never pile up.
#pragma once

#include "bridge/qt.h"
#include "lumeni/libraries.h"

namespace lumeni {

struct CaptureThread : bridge::qt::Thread {
    using Thread::Thread;
    Attribute<VideoCapture> captureObject{*this, "captureObject"};
    Attribute<bool> active{*this, "active"};
    Attribute<bridge::qt::Signal> frameRecieved{*this, "frameRecieved"};
};

namespace capture_thread {

void construct(const CaptureThread& thread, const py::object& parent);
void connectToDevice(const CaptureThread& thread, const py::object& index);
/// Leaves alone each property that is None.
void setProperties(const CaptureThread& thread, const py::object& fps, const py::object& width,
                   const py::object& height);
void run(const CaptureThread& thread);
/// Makes later runs do nothing. It neither waits nor releases the camera.
void stop(const CaptureThread& thread);

}  // namespace capture_thread
}  // namespace lumeni
