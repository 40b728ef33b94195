/*
 * Finds the timers holder the game uses and turns its clock values into a ratio or a text.
 */
#include "game/flow/assets/TimersDataAsset.h"

#include <cmath>
#include <cstdint>

#include "game/common/CachedResource.h"

namespace Game {

void TimersDataAsset::Register() { Lockstep::EngineAssetDatabase::RegisterWrapper<TimersDataAsset>(ResourcePrefix); }

TimersDataAsset* TimersDataAsset::Instance() {
    // The flag below only picks the path handed to the cache, so changing it does not replace a
    // holder already cached.
    static CachedResource<TimersDataAsset> cached;
    // Made once: the views ask for the timers every frame.
    static const std::string timersPath = std::string(ResourcePrefix) + "Timers";
    static const std::string fastTimersPath = std::string(ResourcePrefix) + "FastTimers";
    return cached.Get(useFastTimers ? fastTimersPath : timersPath, LogId);
}

float TimersDataAsset::GetElapsedGameTime() const {
    const float ratio = currentGameTimer / gameDuration;
    // Written as a negation so that a NaN ratio, as from 0 / 0, gives 0 along with the negative
    // ones. For example, 100 of 400 seconds passes through as 0.25.
    if (!(ratio > 0)) return 0;
    return ratio < 1 ? ratio : 1;
}

std::string TimersDataAsset::GetTimerFormat(float seconds) {
    // A time span holds 64-bit ticks of 100 ns: about 9.2e11 seconds either way.
    constexpr double largest = 9.2e11;
    const double value = seconds;
    // Must stay ahead of the cast below, which is undefined for NaN and for values outside 64
    // bits.
    if (!std::isfinite(value) || std::fabs(value) > largest) return "00:00";
    // The cast truncates, so the added half does the rounding: 59.9996 becomes 60000 ms and shows
    // "01:00".
    const auto milliseconds = static_cast<std::int64_t>(value * 1000 + (value >= 0 ? 0.5 : -0.5));
    const std::int64_t whole = (milliseconds < 0 ? -milliseconds : milliseconds) / 1000;
    const auto minutes = static_cast<int>(whole / 60 % 60);
    const auto secs = static_cast<int>(whole % 60);
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + minutes / 10);
    text[1] = static_cast<char>('0' + minutes % 10);
    text[3] = static_cast<char>('0' + secs / 10);
    text[4] = static_cast<char>('0' + secs % 10);
    return text;
}

}  // namespace Game
