#pragma once
// The end-of-game screen's trophy count-up: from the trophies and league before the match,
// the gain is counted in at a steady rate over a number of seconds, frame by frame. The count
// shown is the start plus the counted share rounded to the nearest integer (a half goes to
// the even one); when the count fills its league the league goes up, at most one league per
// frame, and the fill starts again from the new league's start. In the last league the
// completion is always 0, so the league never goes up there.
//
// Without trophies data (logged by its lookup) every threshold and completion reads 0.

#include <cstdint>
#include <string>

namespace Game {

class TrophiesData;

class TrophyCountUp {
public:
    // `gain` over `seconds`; a gain of 0 or less is not counted (Running is false from the start).
    TrophyCountUp(const TrophiesData* data, std::int32_t trophies, std::int32_t league, std::int32_t gain, float seconds);

    bool Running() const { return _timeLeft > 0; }
    // One frame of `seconds`: counts, raises the league when the count fills it.
    void Step(float seconds);

    std::int32_t trophies() const { return _trophies; }
    std::int32_t league() const { return _league; }
    // The counter of the league bar: the trophies, "/", the threshold of the next league.
    std::string CounterText() const;
    // The trophies' completion of the current league, 0 to 1.
    float Completion() const;

    // The nearest integer, a half to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
    static std::int32_t RoundHalfToEven(float value);

private:
    const TrophiesData* _data;
    std::int32_t _start;
    std::int32_t _trophies;
    std::int32_t _league;
    float _rate = 0;
    float _counted = 0;
    float _timeLeft = 0;
};

}  // namespace Game
