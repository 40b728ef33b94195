#pragma once
// The battery's facts on Android: not available, so -1 on every device. The component does
// nothing when created, destroyed, paused or resumed; its instance and its bridge are never
// set.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/android/AndroidJava.h"

namespace Framework {

class AndroidBatteryInfo : public Engine::Behaviour {
public:
    static inline AndroidBatteryInfo* Instance = nullptr;
    std::shared_ptr<Engine::Android::JavaClass> heatClass;

    static float GetTemperature() { return -1; }
    static float GetPercent() { return -1; }
    void Init() {}
};

}  // namespace Framework
