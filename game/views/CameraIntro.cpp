/*
 * Runs the match intro as a timed routine, started by a state handler that lives from Awake to
 * OnDestroy. The routine swaps the camera rig for the intro camera, waits through three stretches
 * of game time and swaps them back. It runs on this component, not on the camera object it turns
 * on and off.
 */
#include "game/views/CameraIntro.h"

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/CameraManager.h"
#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"

namespace Game {

void CameraIntro::Awake() {
    const Engine::Handle<CameraIntro> self(this);
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO) {
        CameraIntro* intro = self.Get();
        if (intro != nullptr && state == GAMESTATES::INTRO) intro->StartCoroutine(intro->Intro());
    });
}

void CameraIntro::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

Engine::Routine CameraIntro::Intro() {
    ++_started;
    const float fadeIn = TimersDataAsset::ValueOr(&TimersDataAsset::fadeInTime, 0.3f);
    const float fade = TimersDataAsset::ValueOr(&TimersDataAsset::defaultFadeDuration, 0.6f);
    // With the fallback values this is 0.3 + 0.6 - 0.1 = 0.8 s, which leaves 4.7 s for the second
    // wait, so the routine lasts 0.8 + 4.7 + 0.8 = 6.3 s.
    const float safe = fadeIn + fade - 0.1f;
    const float duration = TimersDataAsset::ValueOr(&TimersDataAsset::introDuration, 5.5f);
    // The manager's object is remembered: once inactive, the manager is not searched for.
    const Engine::Handle<Engine::GameObject> rig(CameraManager::Exists() ? CameraManager::Instance()->gameObject() : nullptr);

    if (Engine::Camera* c = cam.Get()) c->gameObject()->SetActive(true);
    if (Engine::GameObject* r = rig.Get()) r->SetActive(false);
    if (RoomView* room = highlightRoom.Get()) room->Interp(HighlightSaturation, true);
    const float left = duration - safe;
    co_await Engine::WaitForSeconds(safe);

    if (Engine::Animation* flyOver = animation.Get()) flyOver->Play();
    co_await Engine::WaitForSeconds(left);

    if (HUDManager::Exists()) HUDManager::Instance()->Fade(fade);
    co_await Engine::WaitForSeconds(safe);

    // Handles are read anew after each wait, because an object may have gone while the routine was
    // suspended.
    if (RoomView* room = highlightRoom.Get()) room->Interp(RestSaturation, false);
    if (Engine::Camera* c = cam.Get()) c->gameObject()->SetActive(false);
    if (Engine::GameObject* r = rig.Get()) r->SetActive(true);
    ++_ended;
}

}  // namespace Game
