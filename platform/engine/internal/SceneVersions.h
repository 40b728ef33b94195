#pragma once
// Two counters that tell the 3D physics whether what it placed on the ground still holds:
// `structure` moves on when components come or go (attached, scheduled for destroy, freed)
// or an object changes parent; `geometry` moves on with every change of a transform or of
// a collider's size, and with every change of structure; `activity` moves on when an object
// is activated or deactivated (searches that skip inactive objects keep their last answer
// while neither moves). Main thread only.

#include <cstdint>

namespace Engine::Internal {

struct SceneVersions {
    std::uint64_t structure = 0;
    std::uint64_t geometry = 0;
    std::uint64_t activity = 0;
};

inline SceneVersions& SceneVersionsNow() {
    static SceneVersions versions;
    return versions;
}

inline void GeometryChanged() { ++SceneVersionsNow().geometry; }

inline void ActivityChanged() { ++SceneVersionsNow().activity; }

inline void StructureChanged() {
    SceneVersions& versions = SceneVersionsNow();
    ++versions.structure;
    ++versions.geometry;
}

}  // namespace Engine::Internal
