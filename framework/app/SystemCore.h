#pragma once
// The framework's core: whether the framework has finished initialising, its configuration
// and the update-loop component that long-lived routines run on. A strict singleton: made
// once at start-up with Instantiate, reached as Instance.

#include "core/StrictSingleton.h"
#include "core/SystemUpdaterComponent.h"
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

    static SystemConfiguration& config() {
        static SystemConfiguration value;
        return value;
    }
};

}  // namespace Framework
