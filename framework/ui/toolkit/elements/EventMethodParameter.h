#pragma once
// One parameter of an element event: its name and its host type.

#include <string>

#include "core/util/TypeInfo.h"

namespace Framework::QuorWin {

struct EventMethodParameter {
    std::string Name;
    const TypeInfo* Type = nullptr;
};

}  // namespace Framework::QuorWin
