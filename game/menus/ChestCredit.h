#pragma once
// Crediting a chest to the profile in one step: every reward of the chest is drawn with the
// engine's generator and credited at once, and the profile is saved, so that closing the
// application while the rewards are being revealed loses none of them. The chest pop-up
// credits the chest bound to it this way and then only reveals the drawn values; a grant
// that shows no pop-up calls CreditChest itself.
//
// What a chest gives, by rewardsNumber R: R = 0, coins only; R = 1, one character-token card;
// R >= 2, coins and R - 1 cards (and it counts as an opened chest). Coins are drawn from
// minSoftCurrency up to maxSoftCurrency exclusive; each card gives tokens drawn from
// minlevelUpTokens up to maxlevelUpTokens exclusive to an unlocked character picked at
// random. A negative R gives nothing. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/ChestsData.h"

namespace Game {

// One character-token card of an opening.
struct ChestCard {
    std::string character;
    std::int32_t tokens = 0;
    // The character's tokens before this card was credited.
    std::int32_t tokensBefore = 0;
};

// The drawn rewards of one opening.
struct ChestRewards {
    bool hasCoins = false;
    std::int32_t coins = 0;
    std::vector<ChestCard> cards;
};

class ChestCredit {
public:
    static constexpr const char* LogId = "ChestCredit";

    // Draws and credits every reward of the chest, counts an opened chest for R >= 2 and saves
    // the profile; answers what was drawn. Coins go through the HUD manager: without one,
    // nothing is credited and NullReferenceException is raised. Without an unlocked
    // character no card is drawn (logged).
    static ChestRewards CreditChest(const ChestsData& chest);

    // Run-time records of a single fixed reward (owned by the runtime, every other field at
    // its default): exactly `amount` coins, or one card of exactly `amount` tokens.
    static ChestsData* FixedCoins(std::int32_t amount);
    static ChestsData* FixedTokens(std::int32_t amount);
};

}  // namespace Game
