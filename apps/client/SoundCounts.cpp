/*
 * Counts sound starts through a handler on the sound manager and music starts from the source's
 * own play counter. The handler captures this object, so the destructor has to remove it.
 */
#include "apps/client/SoundCounts.h"

#include "framework/app/SoundManager.h"
#include "game/views/BGMController.h"
#include "platform/engine/FindObjects.h"

namespace ClientApp {

SoundCounts::SoundCounts() {
    _played = Framework::SoundManager::Played().Add([this](const std::string& id) { ++_counts[id]; });
    const Game::BGMController* music = Engine::FindObjectOfType<Game::BGMController>();
    _music = music != nullptr ? music->BGMSource : Engine::Handle<Engine::AudioSource>();
    if (const Engine::AudioSource* source = _music.Get()) _musicPlaysBefore = source->playCount();
}

SoundCounts::~SoundCounts() { Framework::SoundManager::Played().Remove(_played); }

std::map<std::string, int> SoundCounts::Counts() const {
    std::map<std::string, int> counts = _counts;
    const Engine::AudioSource* source = _music.Get();
    const Engine::AudioClip* clip = source != nullptr ? source->clip() : nullptr;
    // Only starts since construction count: 3 plays before and 5 now add 2. Adding to the entry
    // keeps the count of a sound whose id equals the clip's name.
    if (clip != nullptr && source->playCount() > _musicPlaysBefore) counts[clip->name()] += source->playCount() - _musicPlaysBefore;
    return counts;
}

}  // namespace ClientApp
