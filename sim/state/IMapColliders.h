#pragma once
// IMapColliders: what the frame's physics needs of the match's map asset: its static
// colliders, placed and filed once when the asset is loaded. The map asset class implements
// it; a map asset that does not, or a frame without a map, has no static colliders.

namespace Lockstep {
class StaticWorld2D;
}

namespace Match {

class IMapColliders {
public:
    virtual ~IMapColliders() = default;
    // The placed static colliders of the map; null for none.
    virtual const Lockstep::StaticWorld2D* GetStaticWorld() const = 0;
};

}  // namespace Match
