/*
 * Turns an area-effect cast event into an effect and a sound, resolving the event's data first in
 * the current frame and then to its engine-side asset.
 */
#include "game/views/AOEManager.h"

#include "framework/app/SoundManager.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/views/FXManager.h"
#include "game/views/ViewFrame.h"
#include "sim/systems/data/AOEData.h"

namespace Game {

void AOEManager::Awake() {
    const Engine::Handle<AOEManager> self(this);
    // The handler captures a handle instead of this, so a cast raised once the object is gone
    // finds null and does nothing.
    _subscription = Match::EventOnCastAOE::OnRaised.Add([self](Match::EventOnCastAOE& e) {
        if (AOEManager* manager = self.Get()) manager->OnCastAOE(e);
    });
}

void AOEManager::OnDestroy() { Match::EventOnCastAOE::OnRaised.Remove(_subscription); }

void AOEManager::OnCastAOE(Match::EventOnCastAOE& e) {
    const Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    const auto* aoe = dynamic_cast<const Match::AOEData*>(frame->FindAsset(e.data()));
    if (aoe == nullptr) return;
    const AOEDataAsset* asset = AOEDataAssetExts::GetEngineAsset(aoe);
    if (asset == nullptr) return;
    const Lockstep::FPVector2 at = e.castParams().spawnPos;
    const Engine::Vector3 pos(ViewFloat(at.X), 1.0f, ViewFloat(at.Y));
    // Effect and sound are tested separately, so an asset that names just one of them still shows
    // it.
    if (FXManager* fx = FXManager::Instance(); fx != nullptr && asset->FXOnCast)
        fx->PlayFX(*asset->FXOnCast, pos, Engine::Vector3(0, 1, 0));
    if (asset->SoundFXOnCast) Framework::SoundManager::Instance()->Play(*asset->SoundFXOnCast, pos);
}

}  // namespace Game
