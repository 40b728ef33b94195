#pragma once
// How an object is shown and kept by the tools: bits, combined with | and tested with &.
// Objects start with None; the runtime itself only reads them (searches by name skip
// objects whose flags are not None).

#include <cstdint>

namespace Engine {

enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

}  // namespace Engine
