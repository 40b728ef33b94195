#pragma once
// The sound engines' front. This form keeps the registered engines' bank handlers and tells
// them of updated sound banks.

#include <functional>
#include <string>

#include "core/HandlerList.h"

namespace Framework {

class SoundManager {
public:
    // Handlers take the package name whose sound bank changed.
    static EventAccess<const std::string&> SoundBankUpdated() {
        return {Banks(), EventAccess<const std::string&>::Adding::Combine};
    }
    // Tells every registered sound engine that the package's sound bank was updated.
    static void OnSoundBankUpdated(const std::string& packageName) { Banks().Raise(packageName); }

private:
    static HandlerList<const std::string&>& Banks() {
        static HandlerList<const std::string&> list;
        return list;
    }
};

}  // namespace Framework
