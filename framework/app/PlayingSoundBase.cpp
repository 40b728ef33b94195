/*
 * Drives one audio source through a handle that can lose it, so each use looks the source up
 * again. Update is the motor: it counts the play time itself, steps the running fades and raises
 * the finished event once the length is reached. A fade that ends calls back into
 * OnAnimationFinished, which removes it from the list during that same Update.
 */
#include "framework/app/PlayingSoundBase.h"

#include "core/Log.h"
#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/SoundManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/Time.h"

namespace Framework {

void PlayingSoundBase::Play() {
    if (Engine::AudioSource* source = _source.Get()) source->Play();
}

void PlayingSoundBase::Stop() {
    if (Engine::AudioSource* source = _source.Get()) source->Stop();
}

void PlayingSoundBase::Pause() {
    if (Engine::AudioSource* source = _source.Get()) source->Pause();
}

void PlayingSoundBase::StopAndRelease() {
    // With the source gone, the release is skipped as well.
    if (!_source.IsAlive()) return;
    Stop();
    Release();
}

void PlayingSoundBase::Release() {
    if (owner != nullptr) owner->ReleaseSound(this);
}

void PlayingSoundBase::ChangeState(const std::string& newState) {
    (void)newState;
    Log::TraceCategory(SoundManager::LogId, "ChangeState has no effect in default sound engine");
}

void PlayingSoundBase::Discard() { Log::TraceCategory(SoundManager::LogId, "Discard has no effect in default sound engine"); }

void PlayingSoundBase::CreateFade(FadeType fadeType, float duration, float to, Callback callback) {
    auto animation = std::make_shared<FadeAnimation>(fadeType, duration, to, _source.Get());
    // Made once and shared by all fades, since the same handler is needed to remove it later.
    if (!_onAnimationFinished)
        _onAnimationFinished = [this](ISoundAnimation* sender, const EventArgs&) { OnAnimationFinished(sender); };
    animation->Finished().Add(_onAnimationFinished);
    if (_animations.capacity() == 0) _animations.reserve(InitialAnimationSize);
    _animations.emplace_back(std::move(animation), std::move(callback));
}

void PlayingSoundBase::Update() {
    if (_finished) return;
    _time += Engine::Time::deltaTime();
    // With length 2 and time 1.9, a step of 0.2 gives 2.1 and finishes. The flag then blocks
    // further updates until a loop or Reset clears it.
    _finished = _length <= _time;
    // Goes by index because a fade's callback may add or remove entries, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        // Held here: a finishing animation leaves the list inside its own Update.
        const std::shared_ptr<ISoundAnimation> animation = _animations[i].first;
        animation->Update();
    }
    if (!_finished) return;
    _finishedEvent.Raise();
    // Looked up after the event, as a handler may have Reset this object; there is then no source
    // to loop.
    const Engine::AudioSource* source = _source.Get();
    if (source != nullptr && source->loop()) {
        _finished = false;
        _time = 0;
    }
}

Engine::GameObject* PlayingSoundBase::SourceObject() const {
    const Engine::AudioSource* source = _source.Get();
    return source != nullptr ? source->gameObject() : nullptr;
}

void PlayingSoundBase::Reset() {
    _source = nullptr;
    _finished = false;
    _autoRelease = false;
    // Running fades are dropped without their callbacks being called.
    _animations.clear();
    _time = 0;
    _length = 0;
}

void PlayingSoundBase::OnAnimationFinished(ISoundAnimation* sender) {
    sender->Finished().Remove(_onAnimationFinished);
    const int index = FindAnimationIndex(sender);
    if (index < 0) throw Base::InvalidOperationException("Failed to find animation index");
    // Taken out of the list first, which keeps the sender alive until the end. The last entry
    // fills the gap: [A, B, C] becomes [C, B] when A ends, so order is not kept.
    auto finished = std::move(_animations[static_cast<std::size_t>(index)]);
    if (static_cast<std::size_t>(index) + 1 != _animations.size())
        _animations[static_cast<std::size_t>(index)] = std::move(_animations.back());
    _animations.pop_back();
    // Called last, when the list is consistent again, so the callback can start another fade.
    if (finished.second) finished.second();
}

int PlayingSoundBase::FindAnimationIndex(const ISoundAnimation* animation) const {
    for (std::size_t i = 0; i < _animations.size(); ++i)
        if (_animations[i].first.get() == animation) return static_cast<int>(i);
    return -1;
}

}  // namespace Framework
