#pragma once
// The record of the player's privacy consent.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"

namespace Framework {

struct RegisteredGRPDData {
    // The screen the player confirmed, as PNG bytes.
    std::vector<std::uint8_t> screenShotConfirmation;
    Base::DateTime dateConfirmation;
    std::string ipConfirmation;
    bool playerChoice = false;
};

}  // namespace Framework
