#pragma once
// The Java runtime's memory figures on the bridge: Set registers the class "java.lang.Runtime"
// whose static getRuntime gives an object answering totalMemory and freeMemory (bytes) with
// the figures set; Clear removes it (as on Linux, where no Java runtime exists).

#include <cstdint>

namespace Engine::Android {

class JavaRuntimeMemory {
public:
    static constexpr const char* ClassName = "java.lang.Runtime";
    static void Set(std::int64_t totalBytes, std::int64_t freeBytes);
    static void Clear();
};

}  // namespace Engine::Android
