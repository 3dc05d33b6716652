// E-mail addresses, which name accounts.
#pragma once

#include <string>

namespace tesmar {

/// The form in which addresses compare without regard to case. Only ASCII letters change.
inline std::string lowerCased(std::string address) {
    for (char& letter : address) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return address;
}

}  // namespace tesmar
