/*
 * Turns a sound id into a clip path through the sound data, gets the clip from the path cache or
 * the asset manager, and starts it on a pooled source object. A cached clip starts inside Play;
 * otherwise the caller gets its handle at once and PlaySoundCallback starts the sound when the
 * load ends. StartSound and ReleaseSound are counterparts: the first takes a source, lists the
 * handle and raises the emitter's count, the second undoes this. Handles of released sounds and of
 * failed loads both return through GiveBack.
 */
#include "framework/app/sound/SoundManagerDefault.h"

#include "core/Log.h"
#include "framework/app/SoundManager.h"
#include "framework/app/sound/SoundEmitterBehaviour.h"
#include "framework/app/sound/SoundItem.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/IAssetHandler.h"
#include "framework/data/SoundDataManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

namespace {

constexpr const char* SoundRootName = "SoundManager";

Engine::GameObject* SoundMakeRoot() {
    Engine::GameObject* root = Engine::GameObject::Create(SoundRootName);
    Engine::Object::DontDestroyOnLoad(root);
    // Kept inactive while the constructor builds the pooled sources under it; the constructor
    // switches it on as its last step.
    root->SetActive(false);
    return root;
}

// The camera root under the main camera (a listener added to the camera when it has none);
// nullptr without a main camera.
Engine::GameObject* SoundMakeCameraRoot() {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return nullptr;
    Engine::GameObject* cameraRoot = Engine::GameObject::Create(SoundRootName);
    Engine::Object::DontDestroyOnLoad(cameraRoot);
    cameraRoot->transform()->SetParent(camera->transform());
    if (camera->gameObject()->GetComponent<Engine::AudioListener>() == nullptr)
        camera->gameObject()->AddComponent<Engine::AudioListener>();
    return cameraRoot;
}

// Null both when no data manager is registered and when the id has no record, so HasSoundId and
// Play treat the two cases alike.
std::shared_ptr<const Data::SoundData> SoundRecordOf(const std::string& soundId) {
    const Data::SoundDataManager* data = SoundManager::Data();
    return data != nullptr ? data->Get(std::optional<std::string>(soundId)) : nullptr;
}

}  // namespace

// The source pool's factory parents new objects to _root, so _root has to be initialised before
// _sourcePool. The order of the member declarations in the class decides this, not the order
// written here.
SoundManagerDefault::SoundManagerDefault()
    : _root(SoundMakeRoot()),
      _cameraRoot(SoundMakeCameraRoot()),
      _sourcePool(
          [this] {
              Engine::GameObject* object = CreateAudioSource();
              auto entry = std::make_shared<PoolEntry>(object);
              // The item keeps the pool entry that wraps its own object, so ReleaseSound can
              // return the right entry knowing only the object.
              object->GetComponent<SoundItem>()->_poolEntry = entry;
              return entry;
          },
          StartSize),
      _playingPool([this] { return CreatePlayingSound(); }, StartSize) {
    _playingSounds.reserve(StartSize);
    if (Engine::GameObject* root = _root.Get()) root->SetActive(true);
}

Engine::GameObject* SoundManagerDefault::CreateAudioSource() {
    Engine::GameObject* object = Engine::GameObject::Create(AvailableSound);
    if (Engine::GameObject* root = _root.Get()) object->transform()->SetParent(root->transform());
    // Deactivated before the components are added, so an idle object's SoundItem does not run its
    // per-frame Update.
    object->SetActive(false);
    object->AddComponent<Engine::AudioSource>();
    object->AddComponent<SoundItem>(this);
    return object;
}

std::shared_ptr<PlayingSoundDefault> SoundManagerDefault::CreatePlayingSound() {
    return std::make_shared<PlayingSoundDefault>(this);
}

bool SoundManagerDefault::HasSoundId(const std::string& soundId) { return SoundRecordOf(soundId) != nullptr; }

// A path whose clip object has since been destroyed counts as not cached: the next play loads it
// again and PlaySoundCallback overwrites the dead handle.
bool SoundManagerDefault::IsCached(const std::string& clipPath) const {
    const auto it = _soundsMap.find(clipPath);
    return it != _soundsMap.end() && it->second.IsAlive();
}

std::shared_ptr<PlayingSound> SoundManagerDefault::Play(const std::string& soundId, bool multipleInstances,
                                                        Engine::Vector3 pos, float delay) {
    (void)soundId;
    (void)multipleInstances;
    (void)pos;
    (void)delay;
    return nullptr;
}

std::shared_ptr<PlayingSound> SoundManagerDefault::Play(const std::string& soundId, bool multipleInstances,
                                                        Engine::Transform* emitter, float delay) {
    (void)delay;
    const std::shared_ptr<const Data::SoundData> record = SoundRecordOf(soundId);
    if (!record) return nullptr;
    const std::string path = record->SoundPath.value_or("");
    if (path.empty()) return nullptr;
    PlayInfo info = multipleInstances ? PlayInfo::CreateSoundInfo(path) : PlayInfo::CreateMusicInfo(path);
    // Without an emitter the main camera itself becomes the emitter, so it receives the marker and
    // the sound is parented straight to it. The emitter stays null only when there is no main
    // camera, and then GetParent chooses one of the engine's roots.
    if (emitter == nullptr) {
        if (const Engine::Camera* camera = Engine::Camera::main()) emitter = camera->transform();
    }
    info.SetEmitter(emitter);
    if (IsCached(path)) {
        std::shared_ptr<PlayingSoundDefault> handle = _playingPool.Get();
        StartSound(_soundsMap[path].Get(), handle, info);
        return handle;
    }
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (assets == nullptr) {
        Log::WarningCategory(SoundManager::LogId, "Could not load the sound clip {0}: no asset manager", path);
        return nullptr;
    }
    // Taken before the load starts and captured by the callback, so the object the caller holds is
    // the same one that is bound to a source later.
    std::shared_ptr<PlayingSoundDefault> handle = _playingPool.Get();
    assets->GetAssetAsync(path,
                          std::make_shared<AssetManagement::AssetHandler>(
                              [this, info, handle](const AssetManagement::LoadAssetResult& result) {
                                  PlaySoundCallback(result, info, handle);
                              }),
                          AssetManagement::LoadPriority::Normal);
    return handle;
}

void SoundManagerDefault::PlaySoundCallback(const AssetManagement::LoadAssetResult& result, const PlayInfo& info,
                                            const std::shared_ptr<PlayingSoundDefault>& handle) {
    const std::string& path = info.ClipName;
    Engine::AudioClip* clip = AssetManagement::AssetData::As<Engine::AudioClip>(result.Get(path));
    if (clip == nullptr) {
        Log::WarningCategory(SoundManager::LogId, "Could not load the sound clip {0}", path);
        // This handle was never listed in _playingSounds, so ReleaseSound would pass over it; it
        // goes back to the pool directly.
        GiveBack(handle);
        return;
    }
    // Two plays of one uncached path each request a load. The first result fills the cache; the
    // second finds it filled, because ReleaseSounds later releases each path just once.
    if (IsCached(path)) {
        // Another play loaded it meanwhile: one reference is kept for the cache.
        if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance()) assets->Release(path);
        clip = _soundsMap[path].Get();
    } else {
        _soundsMap[path] = Engine::Handle<Engine::AudioClip>(clip);
    }
    StartSound(clip, handle, info);
}

Engine::Transform* SoundManagerDefault::GetParent(Engine::Transform* emitter) {
    if (emitter == nullptr) {
        Engine::GameObject* parent = _cameraRoot.IsAlive() ? _cameraRoot.Get() : _root.Get();
        return parent != nullptr ? parent->transform() : nullptr;
    }
    // One marker serves all sounds of an emitter: later plays find it and StartSound only raises
    // its count.
    if (emitter->gameObject()->GetComponent<SoundEmitterBehaviour>() == nullptr)
        emitter->gameObject()->AddComponent<SoundEmitterBehaviour>();
    return emitter;
}

// The loop ends because the pool makes a new entry, with a live object, once its free ones run
// out.
Engine::GameObject* SoundManagerDefault::TakeSourceObject(std::shared_ptr<PoolEntry>& entry) {
    entry = _sourcePool.Get();
    // An entry whose object was destroyed from outside stays out of the free list.
    while (!entry->IsAlive()) entry = _sourcePool.Get();
    return entry->Get();
}

void SoundManagerDefault::StartSound(Engine::AudioClip* clip, const std::shared_ptr<PlayingSoundDefault>& handle,
                                     const PlayInfo& info) {
    // GetParent has to run before the count is raised, since it is what adds a missing marker. A
    // parent without a marker, as the engine's own roots are created, is not counted.
    Engine::Transform* parent = GetParent(info.Emitter());
    if (parent != nullptr) {
        if (auto* marker = parent->gameObject()->GetComponent<SoundEmitterBehaviour>()) ++marker->RefCount;
    }
    std::shared_ptr<PoolEntry> entry;
    Engine::GameObject* object = TakeSourceObject(entry);
    object->GetComponent<SoundItem>()->playingSound = handle;
    _playingSounds.push_back(handle);
    handle->Initialize(object->GetComponent<Engine::AudioSource>(), clip, info, parent);
}

void SoundManagerDefault::ReleaseSound(PlayingSound* sound) {
    std::size_t index = 0;
    while (index < _playingSounds.size() && _playingSounds[index].get() != sound) ++index;
    // A handle still waiting for its clip is not listed yet, and one already back in the pool no
    // longer is; both end here without any change.
    if (index == _playingSounds.size()) return;
    // A copy rather than a reference: the list slot is overwritten below, while the handle is
    // still needed for GiveBack.
    const std::shared_ptr<PlayingSoundDefault> handle = _playingSounds[index];
    if (Engine::GameObject* object = handle->SourceObject()) {
        // Read before the object moves back under the root; afterwards the emitter and its marker
        // could not be reached from the object.
        Engine::GameObject* parent = object->parent();
        object->SetName(AvailableSound);
        object->transform()->SetParent(_root.IsAlive() ? _root.Get()->transform() : nullptr);
        object->SetActive(false);
        auto* item = object->GetComponent<SoundItem>();
        item->playingSound = nullptr;
        object->GetComponent<Engine::AudioSource>()->SetClip(nullptr);
        if (parent != nullptr) {
            // The comparison sees the count before the decrement: 1 means this was the last sound
            // and the marker goes, while 3 becomes 2 and the marker stays. The source has already
            // left the emitter, so the marker's OnDestroy does not meet it among the children.
            if (auto* marker = parent->GetComponent<SoundEmitterBehaviour>(); marker != nullptr && marker->RefCount-- == 1)
                Engine::Object::Destroy(marker);
        }
        _sourcePool.Dispose(item->_poolEntry);
    }
    // The last handle fills the gap, so nothing is shifted but the order changes: removing index 1
    // from A, B, C, D leaves A, D, C.
    _playingSounds[index] = _playingSounds.back();
    _playingSounds.pop_back();
    GiveBack(handle);
}

// Reset comes before Dispose, so the handle is cleared before another play can take it from the
// pool.
void SoundManagerDefault::GiveBack(const std::shared_ptr<PlayingSoundDefault>& handle) {
    handle->Reset();
    _playingPool.Dispose(handle);
}

// Gives back the one reference the cache keeps per path. Without an asset manager the cache is
// still emptied, and later plays have to load their clips again.
void SoundManagerDefault::ReleaseSounds() {
    if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance())
        for (const auto& [path, clip] : _soundsMap) assets->Release(path);
    _soundsMap.clear();
}

}  // namespace Framework
