/*
 * Works out a renderer's world box and manages its material slots, property block and visibility.
 * Each slot pairs a material handle with a flag telling whether the material is the renderer's own
 * copy; the setters store it as shared, and materials() turns it into a copy on first read.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace Engine {

Bounds Renderer::bounds() const {
    const Transform* t = gameObject()->transform();
    const Vector3 lo = _localBounds.min(), hi = _localBounds.max();
    Bounds world(t->TransformPoint(lo), Vector3::zero());
    // Any corner may become the extreme one once rotated, so all eight are carried over. The bits
    // of the index choose the sides: 5 (binary 101) is hi.x, lo.y, hi.z. Corner 0 already started
    // the box.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(t->TransformPoint(
            {(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}));
    return world;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> found;
    found.reserve(_slots.size());
    for (const Slot& slot : _slots) found.push_back(slot.material.Get());
    return found;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& value) {
    _slots.clear();
    for (Material* m : value) _slots.push_back({Handle<Material>(m), false});
}

Material* Renderer::sharedMaterial() const { return _slots.empty() ? nullptr : _slots.front().material.Get(); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> found;
    found.reserve(_slots.size());
    for (Slot& slot : _slots) {
        Material* m = slot.material.Get();
        // The own flag stops a second copy, so repeated calls return the same materials.
        if (m && !slot.own) {
            m = AssetObject::Create<Material>(*m);
            m->SetName(m->name() + " (Instance)");
            slot = {Handle<Material>(m), true};
        }
        found.push_back(m);
    }
    return found;
}

void Renderer::SetMaterial(Material* value) {
    const Slot slot{Handle<Material>(value), false};
    if (_slots.empty())
        _slots.push_back(slot);
    else
        _slots.front() = slot;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    ++_blockChanges;
    _hasBlock = block != nullptr;
    // Clearing the block on removal lets the getters return it without checking _hasBlock.
    if (block != nullptr)
        _block = *block;
    else
        _block.Clear();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& into) const { into = _block; }

void Renderer::SetVisibleToCameras(bool visible) {
    // Behaviours hear of changes only, and the flag is set before they are called, so isVisible
    // already gives the new value inside the callbacks.
    if (visible == _visible) return;
    _visible = visible;
    Runtime::SendToBehaviours(gameObject(), [visible](Behaviour* b) {
        if (visible)
            b->OnBecameVisible();
        else
            b->OnBecameInvisible();
    });
}

}  // namespace Engine
