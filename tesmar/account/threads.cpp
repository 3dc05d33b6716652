#include "tesmar/account/threads.h"

namespace tesmar {
namespace {

void constructWithoutRequest(const RequestThread& thread, const py::object& parent) {
    thread.initialise(parent);
    thread.worker.setObject(py::none());
    thread.payload.set(py::none());
}

}  // namespace

void stopRequests(const RequestThread& thread) {
    thread.active.set(false);
}

void update_thread::construct(const RequestThread& thread, const py::object& parent) {
    constructWithoutRequest(thread, parent);
    thread.active.set(true);
}

void update_thread::run(const RequestThread& thread) {
    if (!thread.active()) return;
    thread.callbackSignal().emit(thread.worker().update_user_object(thread.payload()));
}

void upload_thread::construct(const UploadThread& thread, const py::object& parent) {
    constructWithoutRequest(thread, parent);
    thread.isDownload.set(false);
    thread.destination.set(py::str());
}

void upload_thread::run(const UploadThread& thread) {
    const Reply reply = thread.worker().upload_file(thread.destination(), thread.payload());
    thread.callbackSignal().emit(reply);
}

}  // namespace tesmar
