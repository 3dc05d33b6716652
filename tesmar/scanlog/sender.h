// The thread that posts to the scan-log script: one batch for each start.
#pragma once

#include "bridge/qt.h"

namespace tesmar {

struct Sender : bridge::qt::Thread {
    using Thread::Thread;
    bridge::Attribute<std::string> jsonString{*this, "jsonString"};
    bridge::Attribute<bool> active{*this, "active"};
    bridge::Attribute<bridge::qt::Signal> responseSignal{*this, "responseSignal"};

    /// A batch has been handed over, and its outcome may not have reached the host yet.
    bridge::Attribute<bool> batchOpen{*this, "_batchOpen"};
    /// That batch's post is over: the thread has only its signal left to emit.
    bridge::Attribute<bool> postEnded{*this, "_postEnded"};
};

namespace sender {

void construct(const Sender& sender, const py::object& parent);
void run(const Sender& sender);
/// Makes later runs do nothing.
void stop(const Sender& sender);

void handOver(const Sender& sender, const std::string& json);

/// If the open batch's post is over, sees to it that the host has had its outcome, and gives true.
/// The host's slot may run inside this call, and may hand over the next batch.
bool closeEndedBatch(const Sender& sender);

bool isBusy(const Sender& sender);

}  // namespace sender
}  // namespace tesmar
