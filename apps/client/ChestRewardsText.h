#pragma once
// What a chest opening gave, as the front end's visit reports it after the pop-up:
// "+52 coins, +12 tokens to JohnnyBrawler" (the coins when the chest gives coins, then one
// part per token card, in the order of the cards), "nothing" when it gave nothing.

#include <string>

#include "game/menus/ChestCredit.h"

namespace ClientApp {

std::string ChestRewardsText(const Game::ChestRewards& rewards);

}  // namespace ClientApp
