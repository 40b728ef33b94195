/*
 * Clones an effect from the pool, hangs it under an element and later gives it back. The object
 * and its particle system are held by handles that are tested before each use, so calls on an
 * inert or recycled effect do nothing. Create exists beside the constructor because the destroy
 * callback needs a weak pointer to a finished shared object.
 */
#include "framework/util/ui/UIParticle.h"

#include "core/Log.h"
#include "framework/util/GameObjectPoolExtensions.h"
#include "framework/util/ui/UIParticleManager.h"
#include "platform/engine/Resources.h"

namespace Framework {

UIParticle::UIParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, std::string path) : _path(std::move(path)) {
    Engine::GameObject* prefab = Engine::Resources::Load(_path);
    if (!prefab) {
        Log::TraceCategory("UIParticle", "particle path not found: {0}", _path);
        // Leaves _eltKey null, so Create binds no callback and Recycle has no list to leave.
        return;
    }
    Engine::GameObject* object = GameObjectPoolExtensions::Clone(prefab, poolID, poolCapacity);
    _particle = Engine::MakeHandle(object);
    if (object) {
        Engine::GameObject* owner = elt ? elt->SceneObject() : nullptr;
        object->transform()->SetParent(owner ? owner->transform() : nullptr, false);
        // Undoes the placement a pooled clone may bring from its last use; rotation is not reset
        // here but by ResetRotation.
        object->transform()->SetLocalPosition({0, 0, 0});
        object->transform()->SetLocalScale({1, 1, 1});
        // A pooled clone keeps the state it was recycled in: one hidden before its element
        // went would come out hidden.
        object->SetActive(true);
        _pS = Engine::MakeHandle(object->GetComponentInChildren<Engine::ParticleSystem>());
    }
    if (!elt) return;
    _elt = elt;
    // Kept beside the weak pointer as a plain map key: it still finds the list entry when the
    // element can no longer be locked.
    _eltKey = elt.get();
}

std::shared_ptr<UIParticle> UIParticle::Create(const std::shared_ptr<QuorWin::QRWElement>& elt, std::string path) {
    auto particle = std::make_shared<UIParticle>(elt, std::move(path));
    // The callback holds the effect weakly, so the element's event does not prolong its life.
    if (particle->_eltKey)
        elt->BindDestroyEvent(
            [weak = std::weak_ptr<UIParticle>(particle)] {
                if (std::shared_ptr<UIParticle> p = weak.lock()) p->Recycle();
            },
            true);
    return particle;
}

bool UIParticle::Visible() const {
    Engine::GameObject* o = particle();
    return o && o->activeSelf();
}

void UIParticle::SetVisible(bool value) {
    if (Engine::GameObject* o = particle()) o->SetActive(value);
}

void UIParticle::Play() {
    if (Engine::ParticleSystem* p = pS()) p->Play();
}

void UIParticle::ResetRotation() {
    if (Engine::GameObject* o = particle()) o->transform()->SetLocalRotation(Engine::Quaternion::identity());
}

void UIParticle::Recycle() {
    if (Engine::GameObject* o = particle()) GameObjectPoolExtensions::Recycle(o, poolID, poolCapacity);
    // Cleared so that a second Recycle cannot put the same object into the pool twice.
    _particle = nullptr;
    _pS = nullptr;
    // Last: this may drop the last reference to the effect.
    if (_eltKey) UIParticleManager::Forget(_eltKey, this);
}

}  // namespace Framework
