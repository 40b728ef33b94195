/*
 * Binds a handle to its audio source and starts the sound, copying the play record's settings onto
 * the source before its object is activated.
 */
#include "framework/app/PlayingSoundDefault.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace Framework {

void PlayingSoundDefault::Initialize(Engine::AudioSource* source, Engine::AudioClip* clip, const PlayInfo& info,
                                     Engine::Transform* parent) {
    if (source == nullptr) throw Base::ArgumentNullException("source");
    _source = Engine::Handle<Engine::AudioSource>(source);
    Engine::GameObject* object = source->gameObject();
    if (parent != nullptr) object->transform()->SetParent(parent);
    source->SetClip(clip);
    source->SetVolume(std::min(info.Volume, 1.0f));
    source->SetLoop(info.Loop);
    source->SetSpatialBlend(info.PanLevel);
    if (clip != nullptr) object->SetName(clip->name());
    // Without a clip the length is 0, which the time counted reaches at the first Update, so the
    // handle finishes there.
    _length = clip != nullptr ? clip->length() : 0;
    _autoRelease = info.AutoRelease;
    object->SetActive(true);
    Play();
}

}  // namespace Framework
