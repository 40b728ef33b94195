#pragma once
// A plain log entry point for the Android side and scripts.

#include <string>

#include "core/Log.h"

namespace Framework {

class NativeLogHelper {
public:
    // The text as it is (braces included), at trace level.
    static void NativeLog(const std::string& text) { Log::Trace(text); }
};

}  // namespace Framework
