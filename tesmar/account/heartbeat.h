// The heartbeat, which reports the account's card count. Every report is an absolute total, so
// one that is lost, refused or repeated does no harm.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

void updateBackendlessCardCount(const Window& window);
void receiveUpdateSignal(const Window& window, const Reply& response);

}  // namespace tesmar
