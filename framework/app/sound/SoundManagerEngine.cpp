/*
 * Plays clips from a bank of named clip lists on a pool of audio sources copied from a template.
 * Awake registers the engine, indexes the bank and fills the pool; both Play overloads then look
 * up a list and hand it to PlayClipClist, which picks a clip, finds an idle source or grows the
 * pool, and returns a new handle. _knownBusy runs parallel to SFXPool and lets the idle search
 * skip a source until AudioSourceMayBeIdle clears its mark. Follow keeps playing sources at their
 * emitters' positions.
 */
#include "framework/app/sound/SoundManagerEngine.h"

#include <cmath>

#include "core/Log.h"
#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/SoundManager.h"
#include "framework/app/sound/HandleBlocks.h"
#include "framework/util/MathHelper.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

namespace {

constexpr int SoundEnginePriority = 10;
constexpr const char* SoundVolumeParameter = "Volume";

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
// PlayClipClist reads such a position as none given.
bool SoundIsZeroVector(const Engine::Vector3& v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace

SoundManagerEngine::SoundManagerEngine(std::vector<AudioClipList> audioBank, const Engine::GameObject* audioSourceTemplate,
                                       int poolOnStart)
    : audioSourceTemplate(audioSourceTemplate), poolOnStart(poolOnStart), audioBank(std::move(audioBank)) {}

// Sources hold a plain pointer to their watcher, so the engine takes itself off them here as well
// as in OnDestroy.
SoundManagerEngine::~SoundManagerEngine() { StopWatching(); }

void SoundManagerEngine::Awake() {
    // Owning nothing: the runtime owns the component, which leaves the list when destroyed.
    _registered = std::shared_ptr<ISoundManagerInterface>(std::shared_ptr<void>(), this);
    SoundManager::AddSoundInterface(_registered, SoundEnginePriority);
    audios.clear();
    for (AudioClipList& list : audioBank) {
        // The map stores pointers into audioBank, so the bank must not be resized while they are
        // in use. For a repeated name emplace keeps the first list.
        if (!audios.emplace(list.name, &list).second)
            Log::WarningCategory(SoundManager::LogId, "The clip list {0} is in the bank twice: the later one is left out",
                                 list.name);
    }
    // Has to come before the pool is cleared, because StopWatching finds the watched sources by
    // walking SFXPool.
    StopWatching();
    SFXPool.clear();
    _knownBusy.clear();
    SFXPool.reserve(static_cast<std::size_t>(std::max(poolOnStart, 0)));
    const Engine::GameObject* original = audioSourceTemplate.Get();
    for (int i = 0; i < poolOnStart && original != nullptr; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(original, transform(), transform()->position(),
                                                               Engine::Quaternion::identity());
        if (auto* source = copy->GetComponent<Engine::AudioSource>())
            SFXPool.push_back({Engine::Handle<Engine::AudioSource>(source), nullptr});
    }
}

void SoundManagerEngine::OnDestroy() {
    SoundManager::RemoveSoundInterface(_registered.get());
    StopWatching();
}

void SoundManagerEngine::StopWatching() {
    for (const AudioFollower& follower : SFXPool) {
        Engine::AudioSource* source = follower.audio.Get();
        // A source watched by something else keeps its watcher.
        if (source != nullptr && source->watcher() == this) source->SetWatcher(nullptr);
    }
}

void SoundManagerEngine::Follow() {
    for (AudioFollower& follower : SFXPool) {
        Engine::Transform* followed = follower.toFollow.Get();
        Engine::AudioSource* source = follower.audio.Get();
        // A source still waiting out its delay does not report playing, so it stays where it was
        // placed and catches up with its emitter once it has started.
        if (followed == nullptr || source == nullptr || !source->isPlaying()) continue;
        source->transform()->SetPosition(followed->position());
    }
}

std::shared_ptr<PlayingSound> SoundManagerEngine::Play(const std::string& soundId, bool multipleInstances,
                                                       Engine::Vector3 pos, float delay) {
    (void)multipleInstances;
    const auto it = audios.find(soundId);
    return it != audios.end() ? PlayClipClist(*it->second, nullptr, pos, delay) : nullptr;
}

std::shared_ptr<PlayingSound> SoundManagerEngine::Play(const std::string& soundId, bool multipleInstances,
                                                       Engine::Transform* emitter, float delay) {
    (void)multipleInstances;
    const auto it = audios.find(soundId);
    // The default vector stands for no position, which lets PlayClipClist fall back to the main
    // camera follower when neither the caller nor the list names an emitter.
    return it != audios.end() ? PlayClipClist(*it->second, emitter, Engine::Vector3(), delay) : nullptr;
}

std::shared_ptr<PlayingSound> SoundManagerEngine::PlayClipClist(AudioClipList& audioList, Engine::Transform* emitter,
                                                                Engine::Vector3 pos, float delay) {
    const int clips = static_cast<int>(audioList.list.size());
    if (clips == 0) return nullptr;
    // The listener is kept between plays and looked for again only once it is gone. Without one
    // the play gives no handle.
    if (!audioListener.IsAlive()) audioListener = Engine::Handle<Engine::AudioListener>(Engine::AudioListener::Find());
    const Engine::AudioListener* listener = audioListener.Get();
    if (listener == nullptr) return nullptr;
    // The caller's emitter comes first, then the list's own, then, for a zero position, the main
    // camera follower. Any emitter found overrides pos, so a caller's position counts only when
    // the list has no emitter of its own.
    if (emitter == nullptr) emitter = audioList.toFollow();
    if (SoundIsZeroVector(pos) && emitter == nullptr) emitter = SoundManager::mainCameraFollower();
    const Engine::Vector3 position = emitter != nullptr ? emitter->position() : pos;

    int index = audioList._lastIndex;
    // Draws again until the clip differs from the last one. With two clips they alternate; with
    // three and a last index of 1 the result is 0 or 2. As _lastIndex starts at 0, the first play
    // of such a list does not use clip 0.
    if (clips >= 2) {
        while (index == audioList._lastIndex) index = Engine::Random::Range(0, clips);
    }
    // Stored before the distance check, so a play dropped for being too far away still moves the
    // choice on.
    audioList._lastIndex = index;

    // Checked before a source is taken, so an inaudible play costs none: with the default range of
    // 1 to 100, a listener 120 units away gets no sound. An inactive listener skips the check.
    if (listener->gameObject()->activeInHierarchy() &&
        Engine::Vector3::Distance(position, listener->transform()->position()) > audioList.range.y)
        return nullptr;

    AudioFollower* follower = IdleFollower();
    if (follower == nullptr) follower = Grow();
    Engine::AudioSource* source = follower != nullptr ? follower->audio.Get() : nullptr;
    if (source == nullptr) return nullptr;

    // With a single clip the index is not drawn again, so one left from a longer list may lie past
    // the end; the source then gets no clip.
    const Engine::AudioClip* clip = index >= 0 && index < clips ? audioList.list[static_cast<std::size_t>(index)].Get() : nullptr;
    if (source->clip() != clip) source->SetClip(clip);
    source->transform()->SetPosition(position);
    follower->toFollow = Engine::TransformHandle(emitter);

    // Spreads the priority around the list's value, so a base of 128 lands roughly between 112 and
    // 144.
    source->SetPriority(audioList.priority + Engine::Random::Range(-16, 16));
    source->SetVolume(audioList.volume);
    source->SetMinDistance(audioList.range.x);
    source->SetMaxDistance(audioList.range.y);
    source->SetSpatialBlend(audioList.spatialBlend);
    source->SetRolloffMode(audioList.rolloffMode);
    source->SetBypassReverbZones(audioList.bypassReverbZones);
    source->SetOutputAudioMixerGroup(audioList.mixerGroup.IsAlive() ? audioList.mixerGroup.Get() : defaultMixerGroup.Get());
    source->SetPitch(Engine::Random::Range(audioList.pitchRange.x, audioList.pitchRange.y));
    source->PlayDelayed(audioList.delay + delay);
    // The pointer difference is the slot index, valid because the pool has not changed since the
    // follower was found. A source without a clip is not marked, as IdleFollower counts it as
    // idle.
    if (clip != nullptr) NoteBusy(static_cast<std::size_t>(follower - SFXPool.data()), source);
    return std::allocate_shared<PlayingSoundClipList>(HandleBlockAllocator<PlayingSoundClipList>(), this, &audioList,
                                                      source);
}

AudioFollower* SoundManagerEngine::IdleFollower() {
    // The last idle one of the pool: looked for from the back, so a pool of busy sources
    // is walked only as far as the first idle one; sources known to be busy are passed
    // without looking at them.
    const std::uint64_t assetsFreed = Engine::Runtime::AssetsFreed();
    // Freed assets may include a clip that a marked source was using, and a source without a clip
    // counts as idle. All marks are dropped so that each source is looked at again.
    if (assetsFreed != _assetsFreedSeen) {
        _assetsFreedSeen = assetsFreed;
        _knownBusy.assign(_knownBusy.size(), Engine::SlotId{});
    }
    _knownBusy.resize(SFXPool.size());
    for (std::size_t slot = SFXPool.size(); slot-- > 0;) {
        AudioFollower& follower = SFXPool[slot];
        const Engine::SlotId id = follower.audio.Id();
        // The mark is the source's id rather than a flag, so it holds only for the very source it
        // was made for.
        if (!id.IsNone() && _knownBusy[slot] == id) continue;
        Engine::AudioSource* source = follower.audio.Get();
        if (source == nullptr) {
            _knownBusy[slot] = id;  // a source gone stays gone
            continue;
        }
        // A source waiting out its delay is taken: it reports not playing until it starts.
        const bool busy = source->isPlaying() || source->isPlayScheduled();
        if (!busy || source->clip() == nullptr) return &follower;
        NoteBusy(slot, source);
    }
    return nullptr;
}

// Marks a slot only if this engine watches the source under that slot's token, since only then
// will AudioSourceMayBeIdle clear the mark. A source with another watcher stays unmarked and is
// examined in each search that reaches it.
void SoundManagerEngine::NoteBusy(std::size_t slot, Engine::AudioSource* source) {
    if (slot >= SFXPool.size() || source == nullptr) return;
    _knownBusy.resize(SFXPool.size());
    const auto token = static_cast<std::uint32_t>(slot);
    if (source->watcher() == nullptr) source->SetWatcher(this, token);
    if (source->watcher() == this && source->watchToken() == token) _knownBusy[slot] = SFXPool[slot].audio.Id();
}

// Clears only the mark; the next search asks the source itself, so a call for a source that is
// still busy costs one extra look.
void SoundManagerEngine::AudioSourceMayBeIdle(std::uint32_t token) {
    if (token < _knownBusy.size()) _knownBusy[token] = Engine::SlotId{};
}

AudioFollower* SoundManagerEngine::Grow() {
    const Engine::GameObject* original = audioSourceTemplate.Get();
    if (original == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(original);
    auto* source = copy->GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    source->SetPlayOnAwake(false);
    copy->transform()->SetParent(transform());
    copy->SetName(original->name());
    // Growing the vector may move its elements, so follower pointers obtained earlier are invalid
    // after this, and the returned one lasts until the pool next changes.
    SFXPool.push_back({Engine::Handle<Engine::AudioSource>(source), nullptr});
    return &SFXPool.back();
}

void SoundManagerEngine::SetSFXVolume(float value) {
    sfxVolume = value;
    ApplyVolume(sfxs, value);
}

void SoundManagerEngine::SetBGMVolume(float value) {
    bgmVolume = value;
    ApplyVolume(music, value);
}

void SoundManagerEngine::ApplyVolume(const Engine::Handle<Engine::AudioMixerGroup>& group, float volume) {
    const Engine::AudioMixerGroup* target = group.Get();
    Engine::AudioMixer* mixer = target != nullptr ? target->audioMixer() : nullptr;
    if (mixer == nullptr) return;
    // Maps 0 to 100 onto a ratio that stays above zero, because the logarithm of 0 is minus
    // infinity. Volume 0 gives 0.0001 and -80 dB, 50 about -6 dB, and 100 gives 0 dB.
    const float ratio = MathHelper::RemapClamped(volume, 0, 100, 0.0001f, 1);
    mixer->SetFloat(SoundVolumeParameter, 20 * std::log10(ratio));
}

// The list need not be in the engine's bank, as no lookup by name takes place. Its own toFollow,
// when set, still takes the place of pos.
void AudioClipList::PlaySimple(Engine::Vector3 pos) {
    if (SoundManagerEngine* engine = SoundManagerEngine::Instance()) engine->PlayClipClist(*this, nullptr, pos, 0);
}

}  // namespace Framework
