#pragma once
// The end-of-game screen's league bar: the league number, the trophy counter and the fill of
// the trophies within the league.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class RankBar final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Text> leagueRank;
    Engine::Handle<Engine::UI::Text> trophiesCounter;
    Engine::Handle<Engine::UI::Image> trophiesFill;
    // The fill shown for an empty league (x) and for a full one (y).
    Engine::Vector2 trophiesBarMinMax{0.12f, 1};

    // The counter's text, and the fill at the completion (0 to 1) mapped linearly onto
    // trophiesBarMinMax, not clamped.
    void FillTrophies(const std::string& text, float completion);
    // The league number shown: the league index plus 1.
    void SetLeague(int league);
};

}  // namespace Game
