/*
 * Builds one line from the coins and the cards, putting a comma before every piece but the first;
 * coins flagged with an amount of 0 still give "+0 coins".
 */
#include "apps/client/ChestRewardsText.h"

namespace ClientApp {

std::string ChestRewardsText(const Game::ChestRewards& rewards) {
    std::string text;
    const auto part = [&text](const std::string& piece) { text += (text.empty() ? "" : ", ") + piece; };
    if (rewards.hasCoins) part("+" + std::to_string(rewards.coins) + " coins");
    for (const Game::ChestCard& card : rewards.cards) part("+" + std::to_string(card.tokens) + " tokens to " + card.character);
    return text.empty() ? "nothing" : text;
}

}  // namespace ClientApp
