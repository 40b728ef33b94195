/*
 * Registers a fake clock class whose methods read and count through one shared record. The lambdas
 * hold that record, not the plug-in, so it outlives the plug-in while the class is registered, and
 * an offset set after Register is seen by the next read.
 */
#include "platform/engine/android/ClockPlugin.h"

#include <vector>

#include "platform/engine/android/AndroidJava.h"

namespace Engine::Android {

namespace {
bool HoldsActivity(const std::vector<JavaValue>& args) { return !args.empty() && AsObject(args[0]) != nullptr; }
}  // namespace

void FakeClockPlugin::Register() const {
    auto cls = std::make_shared<JavaClass>();
    std::shared_ptr<Record> record = _record;
    cls->Define("start", [record](const std::vector<JavaValue>& args) -> JavaValue {
        // Thrown before the counter moves, so a call without an activity object is not counted as
        // a start.
        if (!HoldsActivity(args)) throw AndroidJavaException("java.lang.NullPointerException: activity");
        ++record->starts;
        return {};
    });
    cls->Define("getTimestampOffset", [record](const std::vector<JavaValue>&) -> JavaValue {
        ++record->offsetReads;
        return record->offsetSeconds;
    });
    cls->Define("end", [record](const std::vector<JavaValue>& args) -> JavaValue {
        if (!HoldsActivity(args)) throw AndroidJavaException("java.lang.NullPointerException: activity");
        ++record->ends;
        return {};
    });
    JavaClass::Register(kClockPluginClass, std::move(cls));
}

void FakeClockPlugin::Unregister() { JavaClass::Unregister(kClockPluginClass); }

}  // namespace Engine::Android
