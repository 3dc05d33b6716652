// The stored identity: whose account this installation signs in to.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Restores the identity and shows the menus that the account is entitled to. A file that cannot
/// be used is reported on standard error and left as it is.
bool readToken(const Window& window);
/// Stores the address and the name, never the password.
bool createToken(const Window& window);
/// Forgets the identity and its saved session, from the next start on.
void deleteToken(const Window& window);

}  // namespace tesmar
