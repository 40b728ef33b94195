/*
 * Checks a device account's token by exact text against its id's hash; an empty id never passes.
 */
#include "platform/backend/DeviceVerifier.h"

#include <string>

#include "platform/base/Utf16.h"

namespace Backend {

SecretVerifiers::Verifier DeviceVerifier() {
    return [](const std::string& userId, const std::string& token) {
        return !userId.empty() && token == std::to_string(Base::Utf16::StableHash(userId));
    };
}

}  // namespace Backend
