// The results of the match: the record of the end-of-game screen completed from the
// simulation's game-over information, and the profile's counters, trophies, coins and tokens.

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/CopBonus.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/UserData.h"

namespace Game {

// Starts from 0 and takes only strictly higher scores. An empty table, or one without a positive
// score, gives an empty name, and a tie keeps the weapon met first: scores of 3, 5 and 5 give the
// second.
std::string GameManager::FindBestWeapon(const EndOfGameInfo::WeaponScores& scores) {
    std::string best;
    float bestScore = 0;
    for (const auto& [weapon, score] : scores) {
        if (score > bestScore) {
            best = weapon;
            bestScore = score;
        }
    }
    return best;
}

// Each step feeds the next: the rank decides the trophies, the trophies decide the new league, and
// the league change enters the small tokens. The counters and balances are added to, so a second
// call for the same match would count it twice.
void GameManager::UpdateEOGInfos(GAMESTATES_INFO info) {
    const bool disconnected = info == GAMESTATES_INFO::DISCONNECTED;
    const Match::GameOverInformation& match = gameOverInfo;
    EndOfGameInfo& record = UserData::EOGinfo;

    // The fraction is dropped, so 12.9 collected pays 12 coins.
    record.moneyAfterEscape = disconnected ? 0 : match.moneyCollected.TruncateToInt();
    // A revive offer has set the rank of the inmate's death already.
    if (record.rank == 0) record.rank = match.isWin ? match.escapeNumber : match.inmateSurviving + 1;
    record.totalInmate = match.inmateTotal;

    switch (info) {
        case GAMESTATES_INFO::COP_VICTORY:
            UserData::SetCopVictories(UserData::CopVictories() + 1);
            // A win as a cop has its own counter and still ends the streak, which only VICTORY
            // extends.
            UserData::SetWinStreak(0);
            break;
        case GAMESTATES_INFO::VICTORY:
            UserData::SetVictories(UserData::Victories() + 1);
            UserData::SetWinStreak(UserData::WinStreak() + 1);
            break;
        case GAMESTATES_INFO::DISCONNECTED:
            break;
        // Any other reason counts as a defeat, so a new value of GAMESTATES_INFO lands here unless
        // it gets a case of its own.
        default:
            UserData::SetDefeats(UserData::Defeats() + 1);
            UserData::SetWinStreak(0);
            break;
    }

    record.bestWeaponID = FindBestWeapon(record.bestWeaponDict);
    record.bestWeaponKilled = FindBestWeapon(record.bestWeaponKilledDict);
    record.bestWeaponDestruct = FindBestWeapon(record.bestWeaponDestructDict);

    const TrophiesData* trophies = TrophiesData::Instance();
    // Taken before the balance changes, because the record needs the league and trophies the
    // player came in with.
    const std::int32_t trophiesBefore = UserData::Trophies();
    record.previousLeague = trophies != nullptr ? trophies->GetLeagueFromTrophies(trophiesBefore) : 0;
    record.previousTrophies = trophiesBefore;
    record.trophyGains =
        disconnected || trophies == nullptr ? 0 : trophies->CalculateTrophyGains(record.previousLeague, record.rank);
    UserData::SetTrophies(trophiesBefore + record.trophyGains);
    // The stored balance is read back after the write, so the maximum follows what was really
    // saved.
    if (UserData::MaxTrophies() < UserData::Trophies()) UserData::SetMaxTrophies(UserData::Trophies());
    // Looked up from the new balance. Falling from league 3 to 2 makes the difference -1, which
    // takes one TokensPerLeague off the small tokens. Without the trophies data both leagues are 0
    // and this part adds nothing.
    const std::int32_t newLeague = trophies != nullptr ? trophies->GetLeagueFromTrophies(UserData::Trophies()) : 0;

    if (HUDManager* hud = HUDManager::Instance())
        hud->ChangeCoinsValue(record.moneyAfterEscape);
    else
        UserData::SetCoins(UserData::Coins() + record.moneyAfterEscape);

    // A league lost takes back its tokens, so the gain of a defeat can be negative.
    record.collectedToken_Small = disconnected ? 0
                                               : (match.isWin ? VictoryTokens : 0) + TokensPerFrag * record.totalFrags +
                                                     TokensPerLeague * (newLeague - record.previousLeague);
    record.collectedToken_Big = disconnected ? 0 : match.tokensCollected;
    // The cop kills' bonus the end-of-game screen shows is credited here too; the balance
    // never goes below nothing.
    const std::int32_t smallTokens =
        UserData::TokenSmall() + record.collectedToken_Small + CopBonus(record, info);
    // Only the balance is clamped: 5 tokens with a gain of -10 and a bonus of 2 make -3 and are
    // saved as 0, while the record keeps the -10.
    UserData::SetTokenSmall(std::max(0, smallTokens));
    UserData::SetTokenBig(UserData::TokenBig() + record.collectedToken_Big);

    record.shotsFired = match.shotsFired;
    record.hits = match.hits;
    record.distanceWalked = static_cast<float>(match.distanceWalked.ToDoubleForDisplay());
    const auto seconds = static_cast<float>(match.gameTime.ToDoubleForDisplay());
    record.gameTime = TimersDataAsset::GetTimerFormat(seconds);
    record.gameDuration = seconds;
    record.escapist = match.escapeNumber;

    // Sent last, when the record and the profile hold their final values.
    SendEOGEvent(info, newLeague);
}

}  // namespace Game
