/*
 * Turns one match frame into the values the status line prints and joins them into its text. Read
 * starts from the struct's defaults, so a player without an actor keeps "out" and zero counts,
 * while the clock is filled in either way.
 */
#include "apps/client/MatchStatus.h"

#include <algorithm>

#include "game/flow/assets/TimersDataAsset.h"
#include "sim/scripted/FrameReader.h"

namespace ClientApp {

MatchStatus MatchStatus::Read(const Lockstep::FrameBase& frame, std::int32_t player) {
    const Match::FrameReader reader(frame);
    MatchStatus status;
    status.secondsLeft = std::max(0, reader.Global().timerLeft.FloorToInt());
    if (const Match::Actor* actor = reader.ActorOfPlayer(player)) {
        status.inPlay = actor->Fields.alive;
        status.kills = actor->Properties.killNumber;
        status.money = actor->Properties.moneyCollected.FloorToInt();
        // Escape is tested first, so an escaped actor reads "escaped" even while alive; one
        // neither escaped nor alive stays "out".
        if (actor->Fields.isEscaped)
            status.state = "escaped";
        else if (actor->Fields.alive)
            status.state = actor->Fields.actorType == Match::ACTOR_TYPE::COP ? "cop" : "alive";
    }
    return status;
}

std::string MatchStatus::Text() const {
    return "match " + Game::TimersDataAsset::GetTimerFormat(static_cast<float>(secondsLeft)) + " | " + state + " | kills " +
           std::to_string(kills) + " | money " + std::to_string(money);
}

}  // namespace ClientApp
