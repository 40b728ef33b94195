/*
 * Routes sound calls to one list of engines shared by the whole process. A play looks up a single
 * engine through EngineFor, and its handle passes through Started, which raises Played. Other
 * calls either reach every engine through ForEachEngine or end at the first one that answers true
 * through FirstTaking. The order of the list therefore decides which engine plays an id known to
 * several and whose volumes are read, and an engine sees only the calls made while it is
 * registered.
 */
#include "framework/app/SoundManager.h"

#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"

namespace Framework {

namespace {

Engine::TransformHandle& SoundCameraFollower() {
    static Engine::TransformHandle follower;
    return follower;
}

// Device models (prefixes of the engine's model text) known to play no audio.
constexpr std::string_view SoundSilentDevices[] = {"Sony,Xperia",
                                                   "Oppo,CPH18",
                                                   "Xiaomi,Redmi Note 5 Pro,whyred",
                                                   "Xiaomi,Redmi Note 4,mido",
                                                   "Essential Products,PH-1,mata",
                                                   "Google,Pixel 2"};

}  // namespace

// The instance carries no data: the engines, the follower and the handler lists are statics, so
// static and member functions work on the same state.
SoundManager* SoundManager::Instance() {
    static SoundManager instance;
    return &instance;
}

// A function-local static is built at its first use, so an engine may register even while other
// statics are still being initialised.
std::vector<std::shared_ptr<ISoundManagerInterface>>& SoundManager::Interfaces() {
    static std::vector<std::shared_ptr<ISoundManagerInterface>> engines;
    return engines;
}

// The priority is a position at the moment of the call, not a lasting rank. With three engines, 1
// inserts between the first and the second, while 3, 10 or -1 appends; a later insert at 0 moves
// them all back by one.
void SoundManager::AddSoundInterface(std::shared_ptr<ISoundManagerInterface> engine, int priority) {
    // Null is turned away here because the loops over the list dereference each entry without a
    // check.
    if (!engine) return;
    std::vector<std::shared_ptr<ISoundManagerInterface>>& engines = Interfaces();
    if (priority >= 0 && static_cast<std::size_t>(priority) < engines.size())
        engines.insert(engines.begin() + priority, std::move(engine));
    else
        engines.push_back(std::move(engine));
}

// Engines are compared by address. Erasing drops the list's shared ownership, so the engine is
// destroyed here if nothing else holds it; removing the first one also changes whose volumes are
// read.
void SoundManager::RemoveSoundInterface(const ISoundManagerInterface* engine) {
    std::vector<std::shared_ptr<ISoundManagerInterface>>& engines = Interfaces();
    std::erase_if(engines, [engine](const std::shared_ptr<ISoundManagerInterface>& e) { return e.get() == engine; });
}

Engine::Transform* SoundManager::mainCameraFollower() { return SoundCameraFollower().Get(); }

void SoundManager::SetMainCameraFollower(Engine::Transform* follower) {
    SoundCameraFollower() = Engine::TransformHandle(follower);
}

bool SoundManager::DeviceCanPlayAudio() { return DeviceCanPlayAudio(Engine::SystemInfo::deviceModel()); }

// The comparison is a case-sensitive prefix test: "Google,Pixel 2 XL" begins with "Google,Pixel 2"
// and gives false, while "google,Pixel 2" gives true. An empty model gives true.
bool SoundManager::DeviceCanPlayAudio(std::string_view deviceModel) {
    for (std::string_view silent : SoundSilentDevices)
        if (deviceModel.starts_with(silent)) return false;
    return true;
}

// The pointer is borrowed from the list, so callers use it at once and do not keep it.
ISoundManagerInterface* SoundManager::EngineFor(const std::string& soundId) {
    if (soundId.empty()) return nullptr;
    for (const std::shared_ptr<ISoundManagerInterface>& engine : Interfaces())
        if (engine->HasSoundId(soundId)) return engine.get();
    return nullptr;
}

// With two arguments a bool lands here as the delay: Play(id, true) means a delay of 1. Choosing
// multipleInstances takes the three-argument form.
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
    // Played handlers run inside Started, before the caller has received the handle.
    return engine ? Started(soundId, engine->Play(soundId, multipleInstances, pos, delay)) : nullptr;
}

std::shared_ptr<PlayingSound> SoundManager::Play(const std::string& soundId, bool multipleInstances,
                                                 Engine::Transform* emitter, float delay) {
    ISoundManagerInterface* engine = EngineFor(soundId);
    return engine ? Started(soundId, engine->Play(soundId, multipleInstances, emitter, delay)) : nullptr;
}

float SoundManager::SFXVolume() const { return Interfaces().empty() ? 1.0f : Interfaces().front()->SFXVolume(); }

float SoundManager::BGMVolume() const { return Interfaces().empty() ? 1.0f : Interfaces().front()->BGMVolume(); }

// The value is passed on as given; any limit on its range is left to the engines.
void SoundManager::SetSFXVolume(float value) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.SetSFXVolume(value); });
}

void SoundManager::SetBGMVolume(float value) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.SetBGMVolume(value); });
}

// The first true ends the walk, so engines later in the list are not offered the bank.
bool SoundManager::LoadBank(const std::string& bank) {
    return FirstTaking([&](ISoundManagerInterface& e) { return e.LoadBank(bank); });
}

bool SoundManager::Stop(const PlayInfo& info) {
    return FirstTaking([&](ISoundManagerInterface& e) { return e.Stop(info); });
}

std::shared_ptr<PlayingSound> SoundManager::InitSound(const std::string& soundId, Engine::Transform* emitter) {
    std::shared_ptr<PlayingSound> found;
    // The assignment and the test are one expression: an engine that answers none leaves found
    // null and the walk goes on, so found is null after a walk without success.
    FirstTaking([&](ISoundManagerInterface& e) { return (found = e.InitSound(soundId, emitter)) != nullptr; });
    return found;
}

std::shared_ptr<PlayingSound> SoundManager::GetSound(const std::string& name) {
    std::shared_ptr<PlayingSound> found;
    FirstTaking([&](ISoundManagerInterface& e) { return (found = e.GetSound(name)) != nullptr; });
    return found;
}

// The result of the walk is dropped, so a parameter that no engine takes passes without notice.
void SoundManager::SetGameParameter(const std::string& parameterName, float value) {
    FirstTaking([&](ISoundManagerInterface& e) { return e.SetGameParameter(parameterName, value); });
}

// The argument's type picks the form: 1 comes here and 1.0f goes to the float one, while a plain
// 1.0 is a double and does not compile as ambiguous.
void SoundManager::SetGameParameter(const std::string& parameterName, std::int32_t value) {
    FirstTaking([&](ISoundManagerInterface& e) { return e.SetGameParameter(parameterName, value); });
}

void SoundManager::SetGameParameter(const std::string& parameterName, float value, Engine::GameObject* target) {
    FirstTaking([&](ISoundManagerInterface& e) { return e.SetGameParameter(parameterName, value, target); });
}

void SoundManager::SetGameParameter(const std::string& parameterName, std::int32_t value, Engine::GameObject* target) {
    FirstTaking([&](ISoundManagerInterface& e) { return e.SetGameParameter(parameterName, value, target); });
}

// The handle's owner is called directly, not looked up in the list, so it must still be alive but
// need not be registered. A null handle or one without an owner is ignored.
void SoundManager::ReleaseSound(PlayingSound* sound) {
    if (sound != nullptr && sound->owner != nullptr) sound->owner->ReleaseSound(sound);
}

void SoundManager::SessionStart() {
    ForEachEngine([](ISoundManagerInterface& e) { e.SessionStart(); });
}

void SoundManager::SessionEnd() {
    ForEachEngine([](ISoundManagerInterface& e) { e.SessionEnd(); });
}

// Handlers run first, so a sound played from a handler starts before the engines are told of the
// update.
void SoundManager::OnSoundBankUpdated(const std::string& packageName) {
    Banks().Raise(packageName);
    ForEachEngine([&](ISoundManagerInterface& e) { e.OnSoundBankUpdated(packageName); });
}

void SoundManager::ReleaseSounds() {
    ForEachEngine([](ISoundManagerInterface& e) { e.ReleaseSounds(); });
}

void SoundManager::SetGlobalState(const std::string& stateGroup, const std::string& state) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.SetGlobalState(stateGroup, state); });
}

void SoundManager::PostEvent(const std::string& soundEvent) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.PostEvent(soundEvent); });
}

void SoundManager::PostSpecialEvent(const std::string& eventName) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.PostSpecialEvent(eventName); });
}

void SoundManager::PauseAllMusic() {
    ForEachEngine([](ISoundManagerInterface& e) { e.PauseAllMusic(); });
}

void SoundManager::ResumePausedMusic() {
    ForEachEngine([](ISoundManagerInterface& e) { e.ResumePausedMusic(); });
}

void SoundManager::SetMusicEnabledState(bool enabled) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.SetMusicEnabledState(enabled); });
}

void SoundManager::SetSfxEnabledState(bool enabled) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.SetSfxEnabledState(enabled); });
}

// Each engine receives the full list, including names that only another engine knows.
void SoundManager::StopAllSoundsExcept(const std::vector<std::string>& exceptions) {
    ForEachEngine([&](ISoundManagerInterface& e) { e.StopAllSoundsExcept(exceptions); });
}

// Only the engines are asked to clear; the front's own list and handlers are left as they are.
void SoundManager::ClearAll() {
    ForEachEngine([](ISoundManagerInterface& e) { e.ClearAll(); });
}

}  // namespace Framework
