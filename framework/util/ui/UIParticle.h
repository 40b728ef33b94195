#pragma once
// One particle effect attached to a window element: a clone of the effect template at a
// resource path, taken from the clone pool "Framework.UIParticle" (capacity 20) and hung
// under the element's scene object, shown (a recycled clone comes back as it was put away,
// so it is shown again). A path that loads nothing gives an inert effect (no
// object, never visible). The effect goes back to the pool when its element is destroyed.

#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"

namespace Framework {

class UIParticle {
public:
    static constexpr const char* poolID = "Framework.UIParticle";
    static constexpr int poolCapacity = 20;

    // Loads and places the effect (see above); logs "particle path not found: <path>" in the
    // category "UIParticle" when nothing loads.
    UIParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, std::string path);
    // The same, with Recycle bound to the element's destruction.
    static std::shared_ptr<UIParticle> Create(const std::shared_ptr<QuorWin::QRWElement>& elt, std::string path);

    const std::string& particlePrefabPath() const { return _path; }
    // The element the effect was made for; nullptr for an inert effect or once it is gone.
    std::shared_ptr<QuorWin::QRWElement> elt() const { return _elt.lock(); }
    Engine::GameObject* particle() const { return _particle.Get(); }
    // The first particle system in the effect's active hierarchy, or nullptr.
    Engine::ParticleSystem* pS() const { return _pS.Get(); }

    // The effect object exists and is itself active.
    bool Visible() const;
    void SetVisible(bool value);
    void Play();
    void ResetRotation();
    // Returns the object to the pool and takes the effect out of its element's list.
    void Recycle();

private:
    std::string _path;
    std::weak_ptr<QuorWin::QRWElement> _elt;
    const QuorWin::QRWElement* _eltKey = nullptr;
    Engine::Handle<Engine::GameObject> _particle;
    Engine::Handle<Engine::ParticleSystem> _pS;
};

}  // namespace Framework
