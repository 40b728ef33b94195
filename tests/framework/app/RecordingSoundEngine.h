#pragma once
// A sound engine for tests: knows the ids it is given, records every play it is asked for and
// keeps the volumes it is given. The ids in clipListIds play as clip-list sounds: each play
// makes an object carrying an audio source, playing, and hands out a PlayingSoundClipList
// with that source; the ids in droppedIds play nothing (no handle, as an engine that drops a
// sound); other ids give a default handle without a source.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/PlayingSoundDefault.h"
#include "framework/app/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

namespace SoundTesting {

class RecordingSoundEngine : public Framework::ISoundManagerInterface {
public:
    struct PlayRecord {
        std::string soundId;
        bool multipleInstances = false;
        Engine::Transform* emitter = nullptr;
        bool atPosition = false;
        Engine::Vector3 pos;
        float delay = 0;
    };

    explicit RecordingSoundEngine(std::set<std::string> known) : known(std::move(known)) {}

    // A new engine registered at the end of the sound manager's list.
    static std::shared_ptr<RecordingSoundEngine> Register(std::set<std::string> known) {
        auto engine = std::make_shared<RecordingSoundEngine>(std::move(known));
        Framework::SoundManager::AddSoundInterface(engine, 1 << 20);
        return engine;
    }

    float SFXVolume() const override { return sfxVolume; }
    void SetSFXVolume(float value) override { sfxVolume = value; }
    float BGMVolume() const override { return bgmVolume; }
    void SetBGMVolume(float value) override { bgmVolume = value; }
    bool HasSoundId(const std::string& soundId) override { return known.count(soundId) > 0; }
    std::shared_ptr<Framework::PlayingSound> Play(const std::string& soundId, bool multipleInstances,
                                                  Engine::Transform* emitter, float delay) override {
        plays.push_back({soundId, multipleInstances, emitter, false, {}, delay});
        return Handle(soundId);
    }
    std::shared_ptr<Framework::PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                                  float delay) override {
        plays.push_back({soundId, multipleInstances, nullptr, true, pos, delay});
        return Handle(soundId);
    }

    std::set<std::string> known;
    std::set<std::string> clipListIds;
    std::set<std::string> droppedIds;
    std::vector<PlayRecord> plays;
    float sfxVolume = 100;
    float bgmVolume = 100;

private:
    std::shared_ptr<Framework::PlayingSound> Handle(const std::string& soundId) {
        if (droppedIds.count(soundId) > 0) return nullptr;
        if (clipListIds.count(soundId) > 0) {
            auto* source = Engine::GameObject::Create("Sound " + soundId)->AddComponent<Engine::AudioSource>();
            source->Play();
            auto sound = std::make_shared<Framework::PlayingSoundClipList>(this, nullptr, source);
            sound->name = soundId;
            return sound;
        }
        auto sound = std::make_shared<Framework::PlayingSoundDefault>(this);
        sound->name = soundId;
        return sound;
    }
};

}  // namespace SoundTesting
