/*
 * Logs every reported file failure, then picks the date and handler of its kind so that one
 * throttle serves both throttled kinds; other kinds end at the log.
 */
#include "core/Log.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveManager.h"
#include "platform/base/Clock.h"

namespace Framework::Save {

void SaveManager::CheckException(const Base::FileError& failure) {
    Log::WarningCategory(LocalStorage::LogId, "A save file could not be written ({0}): {1}",
                         std::string(Base::ToString(failure.Kind)), failure.Message);
    SaveManager& manager = Instance();
    Base::DateTime* last = nullptr;
    const FailureHandler* handler = nullptr;
    switch (failure.Kind) {
        case Base::FileErrorKind::AccessDenied:
            last = &manager._lastUnauthorizedAccessDate;
            handler = &OnUnauthorizedException;
            break;
        case Base::FileErrorKind::OutOfSpace:
            last = &manager._lastOutOfMemory;
            handler = &OnOutOfMemoryException;
            break;
        default:
            return;
    }
    const Base::DateTime now = Base::Clock::Now();
    constexpr std::int64_t delayTicks = ErrorNotificationDelaySeconds * Base::DateTime::kTicksPerSecond;
    // A zero date means never told, so the first failure passes. One told at 12:00:00 silences its
    // kind until 12:05:00; the date is stamped even with no handler set.
    if (*last != Base::DateTime() && now.Ticks() - last->Ticks() < delayTicks) return;
    *last = now;
    if (*handler) (*handler)(failure);
}

}  // namespace Framework::Save
