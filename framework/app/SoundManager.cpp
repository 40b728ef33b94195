#include "framework/app/SoundManager.h"

namespace Framework {

SoundManager* SoundManager::Instance() {
    static SoundManager instance;
    return &instance;
}

std::vector<std::shared_ptr<ISoundManagerInterface>>& SoundManager::Interfaces() {
    static std::vector<std::shared_ptr<ISoundManagerInterface>> engines;
    return engines;
}

void SoundManager::AddSoundInterface(std::shared_ptr<ISoundManagerInterface> engine, int priority) {
    if (!engine) return;
    std::vector<std::shared_ptr<ISoundManagerInterface>>& engines = Interfaces();
    if (priority >= 0 && static_cast<std::size_t>(priority) < engines.size())
        engines.insert(engines.begin() + priority, std::move(engine));
    else
        engines.push_back(std::move(engine));
}

ISoundManagerInterface* SoundManager::EngineFor(const std::string& soundId) {
    if (soundId.empty()) return nullptr;
    for (const std::shared_ptr<ISoundManagerInterface>& engine : Interfaces())
        if (engine->HasSoundId(soundId)) return engine.get();
    return nullptr;
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, float delay) {
    return Play(soundId, true, static_cast<Engine::Transform*>(nullptr), delay);
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, bool multipleInstances, float delay) {
    return Play(soundId, multipleInstances, static_cast<Engine::Transform*>(nullptr), delay);
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, Engine::Vector3 pos) {
    return Play(soundId, true, pos, 0.0f);
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, Engine::Transform* emitter) {
    return Play(soundId, true, emitter, 0.0f);
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                                 float delay) {
    ISoundManagerInterface* engine = EngineFor(soundId);
    return engine ? engine->Play(soundId, multipleInstances, pos, delay) : nullptr;
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, bool multipleInstances,
                                                 Engine::Transform* emitter, float delay) {
    ISoundManagerInterface* engine = EngineFor(soundId);
    return engine ? engine->Play(soundId, multipleInstances, emitter, delay) : nullptr;
}

}  // namespace Framework
