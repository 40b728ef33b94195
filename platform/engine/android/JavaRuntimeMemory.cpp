/*
 * Puts a fake Java runtime on the bridge that answers with fixed memory figures.
 */
#include "platform/engine/android/JavaRuntimeMemory.h"

#include <memory>

#include "platform/engine/android/AndroidJava.h"

namespace Engine::Android {

void JavaRuntimeMemory::Set(std::int64_t totalBytes, std::int64_t freeBytes) {
    auto runtime = std::make_shared<JavaObject>();
    // The figures are captured by value: another Set registers a new class, while a runtime object
    // fetched earlier keeps its old numbers.
    runtime->Define("totalMemory", [totalBytes](const std::vector<JavaValue>&) { return JavaValue(totalBytes); });
    runtime->Define("freeMemory", [freeBytes](const std::vector<JavaValue>&) { return JavaValue(freeBytes); });
    auto cls = std::make_shared<JavaClass>();
    cls->Define("getRuntime", [runtime](const std::vector<JavaValue>&) { return JavaValue(runtime); });
    JavaClass::Register(ClassName, cls);
}

void JavaRuntimeMemory::Clear() { JavaClass::Unregister(ClassName); }

}  // namespace Engine::Android
