#pragma once
// HideView: the view of a hiding spot. The room view that owns the spot's materials is the
// nearest one among the object and its parents, found when the view starts (none outside a
// room). SetLowHide, called by the room view, gives the first renderer of the object or of
// its children the low-quality material, or back the normal one.

#include "game/flow/assets/DataAssets.h"
#include "game/views/RoomView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"

namespace Game {

class HideView final : public Engine::Behaviour {
public:
    // The spot's data; not read here.
    Engine::Handle<HideDataAsset> hideData;
    Engine::Handle<RoomView> roomview;
    Engine::Handle<Engine::Material> normalMaterial;
    Engine::Handle<Engine::Material> lowMaterial;

    void SetLowHide(bool isLow);
    bool started() const { return _started; }

protected:
    // The view starts once: at the engine's start, or in its first update.
    void Update() override;

private:
    void Start() override;
    bool _started = false;
};

}  // namespace Game
