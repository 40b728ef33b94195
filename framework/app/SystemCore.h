#pragma once
// The framework's core: whether the framework has finished initialising, its configuration,
// the update-loop component that long-lived routines run on and the forced-update rule. A strict singleton: made
// once at start-up with Instantiate, reached as Instance.

#include "core/StrictSingleton.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/app/IDeprecationSystem.h"
#include "framework/app/SystemConfiguration.h"
#include "platform/engine/Handle.h"

namespace Framework {

class SystemCore : public StrictSingleton<SystemCore> {
public:
    // True once the framework has finished initialising.
    bool isInitialized = false;
    bool IsInitialized() const { return isInitialized; }

    // The update-loop component, set at start-up; routines that must outlive their caller
    // are started on it. Empty before start-up and once it is destroyed.
    static inline Engine::Handle<SystemUpdaterComponent> Updater;

    // The forced-update rule: the start-up's own while it exists (it installs itself when made
    // and leaves when destroyed); none before. Tests may install a rule of their own.
    static inline IDeprecationSystem* deprecationSystem = nullptr;

    static SystemConfiguration& config() {
        static SystemConfiguration value;
        return value;
    }
};

}  // namespace Framework
