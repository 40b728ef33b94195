/*
 * Keeps one process-wide record that the setters overwrite and Current exposes by reference, so a
 * reference held by a caller sees later changes, including a Reset.
 */
#include "platform/tween/TweenSettings.h"

#include <algorithm>

namespace Tween {

namespace {

TweenSettingsRecord& SettingsRecord() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static TweenSettingsRecord record;
    return record;
}

}  // namespace

void TweenSettings::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
    TweenSettingsRecord& record = SettingsRecord();
    record.recycleAllByDefault = recycleAllByDefault;
    record.useSafeMode = useSafeMode;
    record.logBehaviour = logBehaviour;
    record.initialized = true;
}

// Leaves `initialized` as it is; only Init raises it.
void TweenSettings::SetTweensCapacity(int tweeners, int sequences) {
    TweenSettingsRecord& record = SettingsRecord();
    record.tweenersCapacity = std::max(0, tweeners);
    record.sequencesCapacity = std::max(0, sequences);
}

const TweenSettingsRecord& TweenSettings::Current() { return SettingsRecord(); }

void TweenSettings::Reset() { SettingsRecord() = TweenSettingsRecord{}; }

}  // namespace Tween
