// The threads that wait for the account service: one request for each start.
#pragma once

#include "bridge/qt.h"
#include "tesmar/account/client.h"

namespace tesmar {

struct RequestThread : bridge::qt::Thread {
    using Thread::Thread;
    Attribute<Client> worker{*this, "worker"};
    Attribute<py::object> payload{*this, "payload"};
    Attribute<bool> active{*this, "active"};
    Attribute<bridge::qt::Signal> callbackSignal{*this, "callbackSignal"};
};

struct UploadThread : RequestThread {
    using RequestThread::RequestThread;
    Attribute<bool> isDownload{*this, "isDownload"};
    Attribute<py::object> destination{*this, "destination"};
};

/// Makes later runs of an update thread do nothing. An upload thread takes no notice.
void stopRequests(const RequestThread& thread);

/// Sends `payload` as changes to the user object.
namespace update_thread {

void construct(const RequestThread& thread, const py::object& parent);
void run(const RequestThread& thread);

}  // namespace update_thread

/// Stores `payload`, which is base64 text, at `destination`.
namespace upload_thread {

void construct(const UploadThread& thread, const py::object& parent);
void run(const UploadThread& thread);

}  // namespace upload_thread
}  // namespace tesmar
