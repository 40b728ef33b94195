#pragma once
// The base of what draws: an enabled switch and the box of what it draws. Nothing is drawn
// here; a renderer is given its content's box in the object's local space (localBounds,
// default a unit cube at the origin), and bounds is that box carried into the world by the
// object's placement (the smallest axis-aligned box holding its eight corners).
//
// A renderer draws with one material per slot. The shared materials are the assets it was
// given (copies of the renderer share them). Reading `materials` gives the renderer its own
// copy of each slot's material, once per slot, and puts it in the slot, so changing it
// leaves the asset and every other renderer alone.
//
// A renderer may also carry a property block (a copy of the one it was given), whose values
// override its materials' for its own draws; SetPropertyBlock(nullptr) removes it.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"

namespace Engine {

class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    const Bounds& localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& value) { _localBounds = value; }
    // The world-space box.
    Bounds bounds() const;

    // The slots' materials as they are (nullptr for an empty slot or one whose material is
    // gone).
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& value);
    // The first slot's; nullptr without slots.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* value) { SetSharedMaterials({value}); }
    // The renderer's own copies of the slots' materials (see above); an empty slot stays
    // empty.
    std::vector<Material*> materials();
    // Puts the material in the first slot (adding the slot when there is none) and leaves
    // the other slots alone. The renderer draws with the material as it is given: reading
    // `materials` copies it like any shared one, so the caller's material is never changed
    // through the renderer. nullptr empties the slot.
    void SetMaterial(Material* value);

    // Takes a copy of the block (nullptr removes the renderer's block).
    void SetPropertyBlock(const MaterialPropertyBlock* block);
    // Room in the renderer's block for that many values, made where the renderer is made
    // ready, so that a block of as many set later (in any frame) allocates nothing for it.
    void ReservePropertyBlock(std::size_t values) { _block.Reserve(values); }
    bool HasPropertyBlock() const { return _hasBlock; }
    // Copies the renderer's block into `into` (emptied when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& into) const;
    // The renderer's block; an empty one when it has none.
    const MaterialPropertyBlock& propertyBlock() const { return _block; }
    // How many times a block was set or removed.
    int propertyBlockChanges() const { return _blockChanges; }

    // Whether some camera sees the renderer. Nothing draws here, so the host (or a test)
    // says so: a change tells the behaviours of the object, OnBecameVisible or
    // OnBecameInvisible.
    bool isVisible() const { return _visible; }
    void SetVisibleToCameras(bool visible);

protected:
    Renderer() = default;
    void CopyTo(Renderer& other) const {
        other._enabled = _enabled;
        other._localBounds = _localBounds;
        other._slots.reserve(_slots.size());
        for (const Slot& slot : _slots) other._slots.push_back({slot.material, false});
    }
    template <class T>
    std::unique_ptr<Component> CloneAs() const {
        auto copy = std::make_unique<T>();
        CopyTo(*copy);
        return copy;
    }

private:
    struct Slot {
        Handle<Material> material;
        bool own = false;  // the renderer's own copy
    };
    bool _enabled = true;
    bool _visible = false;
    Bounds _localBounds{Vector3::zero(), Vector3::one()};
    std::vector<Slot> _slots;
    bool _hasBlock = false;
    int _blockChanges = 0;
    MaterialPropertyBlock _block;
};

// Draws a mesh.
class MeshRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<MeshRenderer>(); }
};

// Draws a mesh bent by a skeleton (a character model).
class SkinnedMeshRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<SkinnedMeshRenderer>(); }
};

// Draws a particle effect's particles.
class ParticleSystemRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<ParticleSystemRenderer>(); }
};

// Draws the trail left by a moving object.
class TrailRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<TrailRenderer>(); }
};

}  // namespace Engine
