/*
 * Writes the league bar's texts and its trophy fill.
 */
#include "game/flow/hud/RankBar.h"

#include "framework/util/MathHelper.h"

namespace Game {

void RankBar::FillTrophies(const std::string& text, float completion) {
    if (Engine::UI::Text* counter = trophiesCounter.Get()) counter->SetText(text);
    // With the default range 0.12 to 1, a completion of 0.5 gives 0.12 + 0.5 x 0.88 = 0.56.
    if (Engine::UI::Image* fill = trophiesFill.Get())
        fill->SetFillAmount(Framework::MathHelper::Remap(completion, 0, 1, trophiesBarMinMax.x, trophiesBarMinMax.y));
}

void RankBar::SetLeague(int league) {
    if (Engine::UI::Text* number = leagueRank.Get()) number->SetText(std::to_string(league + 1));
}

}  // namespace Game
