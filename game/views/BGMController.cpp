/*
 * Fades the looping music up or down as the game state changes and pauses it once silent. Awake
 * subscribes to the state event and the handler picks a fade; both fades drive one source, so each
 * first kills whatever tween the other left running.
 */
#include "game/views/BGMController.h"

#include "game/flow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

void BGMController::Awake() {
    if (const Engine::AudioSource* source = BGMSource.Get()) volume = source->volume();
    // The callback holds a handle, not `this`, so a call that finds the controller gone does
    // nothing.
    const Engine::Handle<BGMController> self(this);
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO) {
        if (BGMController* controller = self.Get()) controller->OnGameStateChanged(state);
    });
}

void BGMController::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

void BGMController::OnGameStateChanged(GAMESTATES state) {
    Engine::AudioSource* source = BGMSource.Get();
    if (source == nullptr) return;
    switch (state) {
        case GAMESTATES::MENU:
        case GAMESTATES::GAME_OVER:
            FadeIn(*source);
            break;
        case GAMESTATES::INTRO:
            FadeOut(*source);
            break;
        default:
            break;
    }
}

void BGMController::FadeIn(Engine::AudioSource& source) {
    // Otherwise a fade-out still under way would complete later and pause the music just brought
    // back.
    Tween::Tweens::Kill(&source);
    Tween::AudioTweens::Fade(source, volume, fadeInTime);
    // A fade-out cut short has not paused the source, so only its volume rises.
    if (!source.isPlaying()) source.PlayDelayed(StartDelay);
}

void BGMController::FadeOut(Engine::AudioSource& source) {
    Tween::Tweens::Kill(&source);
    const Engine::Handle<Engine::AudioSource> paused(&source);
    Tween::AudioTweens::Fade(source, 0, fadeOutTime)->OnComplete([paused] {
        if (Engine::AudioSource* s = paused.Get()) s->Pause();
    });
}

BGMController* BGMController::Build() {
    auto* source = Engine::GameObject::Create("BGM")->AddComponent<Engine::AudioSource>();
    // An object of another type casts to null.
    source->SetClip(dynamic_cast<Engine::AudioClip*>(Engine::Resources::Load(MusicResource, Engine::ObjectKind::AudioClip)));
    source->SetLoop(true);
    return source->gameObject()->AddComponent<BGMController>(source);
}

}  // namespace Game
