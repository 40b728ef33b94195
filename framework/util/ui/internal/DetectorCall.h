#pragma once
// The one call the contact detectors make: the element's script function with the contact
// as its one argument, when the element is still there and the name is set. Errors of the
// script reach the caller (the engine logs what leaves a contact hook).

#include <memory>
#include <string>

#include "core/util/Any.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::Internal {

inline void CallDetectorFunction(const std::weak_ptr<QuorWin::QRWElement>& element, const std::string& function,
                                 const Any& argument) {
    if (function.empty()) return;
    const std::shared_ptr<QuorWin::QRWElement> target = element.lock();
    if (target == nullptr) return;
    const Any args[] = {argument};
    target->CallFunction(function, args);
}

}  // namespace Framework::Internal
