#pragma once
// The local player's state in a match frame, as the client's status line shows it:
//   match 02:13 | alive | kills 2 | money 35
// the match clock (the time left, in minutes and seconds), the player's state ("alive",
// "escaped", "cop" for a player back as a cop, "out" when the player has no live actor), its
// kills and the money it has collected.

#include <cstdint>
#include <string>

namespace Lockstep {
class FrameBase;
}

namespace ClientApp {

struct MatchStatus {
    std::int32_t secondsLeft = 0;
    // Whether the player has a live actor in the frame.
    bool inPlay = false;
    std::string state = "out";
    std::int32_t kills = 0;
    std::int32_t money = 0;

    // The status of the player of that slot in the frame (a match frame of the game).
    static MatchStatus Read(const Lockstep::FrameBase& frame, std::int32_t player);
    std::string Text() const;
};

}  // namespace ClientApp
