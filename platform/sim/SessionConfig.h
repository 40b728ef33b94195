#pragma once
// The settings of one match session that every peer shares: the number of player slots
// and whether frame checksums must hold across platforms (computed over the serialised
// form rather than the memory image of the records).

#include <cstdint>

namespace Lockstep {

struct SessionConfig {
    int32_t PlayerCount = 1;
    bool ChecksumCrossPlatformDeterminism = false;
};

}  // namespace Lockstep
