#pragma once
// The user-secret verifier of device accounts: the token of a device id is the id's stable
// hash (Base::Utf16::StableHash) in signed decimal, as the device sends it.
//
//     Backend::AddUserSecretRoutes(backend)->Set("device", Backend::DeviceVerifier());

#include "platform/backend/UserSecretRoutes.h"

namespace Backend {

SecretVerifiers::Verifier DeviceVerifier();

}  // namespace Backend
