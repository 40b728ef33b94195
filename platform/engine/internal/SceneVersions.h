#pragma once
// Two counters that tell the 3D physics whether what it placed on the ground still holds:
// `structure` moves on when components come or go (attached, scheduled for destroy, freed)
// or an object changes parent; `geometry` moves on with every change of a transform or of
// a collider's size, and with every change of structure; `activity` moves on when an object
// is activated or deactivated (searches that skip inactive objects keep their last answer
// while neither moves). Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::Internal {

struct SceneVersions {
    std::uint64_t structure = 0;
    std::uint64_t geometry = 0;
    std::uint64_t activity = 0;
    // The transforms changed since the physics last placed its footprints, each listed once
    // per round (a transform keeps the round it was last listed in), so that the physics places
    // again only what lies under them. `movedAll`: a change the list does not cover (a
    // collider's own size or centre, or more moves than the list holds), so everything is
    // placed again. A transform freed meanwhile comes with a change of structure, after which
    // everything is placed again without reading the list.
    std::vector<const Transform*> moved;
    std::uint64_t movedRound = 1;
    bool movedAll = true;
};

// The most transforms listed before everything is placed again instead.
constexpr std::size_t MostMovedListed = 256;

inline SceneVersions& SceneVersionsNow() {
    static SceneVersions versions;
    return versions;
}

// A change of geometry that is not one transform's (a collider's size or centre).
inline void GeometryChanged() {
    SceneVersions& versions = SceneVersionsNow();
    ++versions.geometry;
    versions.movedAll = true;
}

// The transform moved, turned or was scaled; `listedRound` is the transform's own record of
// the round it was listed in.
inline void TransformChanged(const Transform* moved, std::uint64_t& listedRound) {
    SceneVersions& versions = SceneVersionsNow();
    ++versions.geometry;
    if (versions.movedAll || listedRound == versions.movedRound) return;
    if (versions.moved.size() >= MostMovedListed) {
        versions.movedAll = true;
        return;
    }
    if (versions.moved.capacity() == 0) versions.moved.reserve(MostMovedListed);
    versions.moved.push_back(moved);
    listedRound = versions.movedRound;
}

// The physics has placed everything: a new round of listing begins.
inline void MovesPlaced() {
    SceneVersions& versions = SceneVersionsNow();
    versions.moved.clear();
    versions.movedAll = false;
    ++versions.movedRound;
}

inline void ActivityChanged() { ++SceneVersionsNow().activity; }

inline void StructureChanged() {
    SceneVersions& versions = SceneVersionsNow();
    ++versions.structure;
    ++versions.geometry;
    versions.movedAll = true;
}

}  // namespace Engine::Internal
