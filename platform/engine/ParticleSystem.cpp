#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ComponentCast.h"

#include "platform/engine/GameObject.h"

namespace Engine {

namespace {

// Every effect on the objects below `object` that are active in the hierarchy, depth first;
// walks the hierarchy in place so that a warm call allocates nothing.
template <class Act>
void ForChildren(const GameObject* object, Act& act) {
    for (const GameObject* child : object->children()) {
        if (!child->activeInHierarchy()) continue;
        for (Component* c : child->GetComponents())
            if (auto* system = ComponentCast<ParticleSystem>(c)) act(*system);
        ForChildren(child, act);
    }
}

}  // namespace

template <class Act>
void ParticleSystem::ForEach(bool withChildren, Act act) {
    act(*this);
    if (withChildren && gameObject() != nullptr) ForChildren(gameObject(), act);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s._playing = true;
        ++s._plays;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s._playing = false; });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    _emitted += count;
    ++_emitCalls;
    _lastEmit = count;
}

}  // namespace Engine
