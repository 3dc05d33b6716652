// Sending the host's queue of scanned cards in batches, and keeping it on disk meanwhile.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Only a `forced` call sends less than a full batch. The host takes a batch's records, the first
/// `numLoggedCards`, out of its queue once they are confirmed.
void hvLogSubmission(const Window& window, bool forced);

}  // namespace tesmar
