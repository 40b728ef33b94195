#pragma once
// Hooks for tracking calls into a method. They have no effect.

#include <string>

#include "core/util/MemberInfo.h"

namespace Framework {

class HooksTracker {
public:
    static void StartTracking(const std::string& c, const std::string& m, const MethodInfo* fct) {
        (void)c, (void)m, (void)fct;
    }
    static void StopTracking(const std::string& c, const std::string& m, const MethodInfo* fct) {
        (void)c, (void)m, (void)fct;
    }
};

}  // namespace Framework
