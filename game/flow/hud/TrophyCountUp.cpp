/*
 * Advances a trophy count over time and derives the league and the bar's values from it, reading
 * the thresholds from the trophies data.
 */
#include "game/flow/hud/TrophyCountUp.h"

#include <cmath>

#include "game/progression/TrophiesData.h"

namespace Game {

TrophyCountUp::TrophyCountUp(const TrophiesData* data, std::int32_t trophies, std::int32_t league, std::int32_t gain,
                             float seconds)
    : _data(data), _start(trophies), _trophies(trophies), _league(league) {
    // The time left stays 0 here, which also keeps the division below from a zero duration.
    if (gain <= 0 || seconds <= 0) return;
    _rate = static_cast<float>(gain) / seconds;
    _timeLeft = seconds;
}

void TrophyCountUp::Step(float seconds) {
    if (!Running()) return;
    _counted += _rate * seconds;
    // Rounds the running total, not each frame's share: at 0.4 per frame, separate rounding would
    // never count anything.
    _trophies = _start + RoundHalfToEven(_counted);
    if (Completion() >= 1) ++_league;
    _timeLeft -= seconds;
}

std::string TrophyCountUp::CounterText() const {
    const std::int32_t next = _data != nullptr ? _data->GetMinTrophiesFromLeague(_league + 1) : 0;
    return std::to_string(_trophies) + "/" + std::to_string(next);
}

float TrophyCountUp::Completion() const {
    return _data != nullptr ? _data->CalculateSpecificLeagueCompletion(_trophies, _league) : 0.0f;
}

std::int32_t TrophyCountUp::RoundHalfToEven(float value) {
    const float whole = std::trunc(value);
    // For 2.5, 2 x round(1.25) = 2; for 3.5, 2 x round(1.75) = 4.
    if (std::fabs(value - whole) == 0.5f) return static_cast<std::int32_t>(2 * std::round(value / 2));
    return static_cast<std::int32_t>(std::round(value));
}

}  // namespace Game
