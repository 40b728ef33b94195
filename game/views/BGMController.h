#pragma once
// BGMController: the background music of the first scene, played on one audio source. It
// sounds in the menus and after a match, and fades out and pauses when a match's intro begins.
//
// At creation `volume` takes the source's volume, and the controller listens to the game
// state (GameManager::onGameStateChanged) until it is destroyed. MENU and GAME_OVER stop the
// source's running tweens where they stand, fade the volume up to `volume` over fadeInTime
// and, when the source is not playing, start it after StartDelay (a paused source goes on
// where it was paused). INTRO stops the source's tweens where they stand and fades the volume
// to 0 over fadeOutTime, then pauses the source. Every other state leaves the music as it is.
// Main thread only.

#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Game {

class BGMController final : public Engine::Behaviour {
public:
    // The first scene's music clip, when the program has registered one.
    static constexpr const char* MusicResource = "Music/BGM";
    // How long a stopped or paused source waits before it plays (seconds).
    static constexpr float StartDelay = 0.01f;

    BGMController() = default;
    // On the source that plays the music (read at creation for `volume`).
    explicit BGMController(const Engine::AudioSource* source) : BGMSource(source) {}

    Engine::Handle<Engine::AudioSource> BGMSource;
    // The music's clips; the controller plays whatever clip the source holds.
    std::vector<Engine::Handle<Engine::AudioClip>> musics;
    float fadeInTime = 2;
    float fadeOutTime = 1.5f;
    // The level a fade up returns to.
    float volume = 0;

    // The first scene's "BGM" object: an audio source looping the music clip (none without
    // the resource) at its default volume, and a controller on it.
    static BGMController* Build();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GAMESTATES state);
    void FadeIn(Engine::AudioSource& source);
    void FadeOut(Engine::AudioSource& source);

    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
