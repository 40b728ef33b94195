#include "framework/app/sound/SoundItem.h"

namespace Framework {

void SoundItem::Release() {
    if (const std::shared_ptr<PlayingSoundDefault> sound = playingSound) sound->Release();
}

void SoundItem::Update() {
    // Held: giving the handle back clears the field.
    const std::shared_ptr<PlayingSoundDefault> sound = playingSound;
    if (!sound) return;
    sound->Update();
    if (playingSound == sound && sound->IsFinished() && sound->IsAutoRelease()) sound->Release();
}

}  // namespace Framework
