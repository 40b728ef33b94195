/*
 * Turns a chest record into credited rewards, then writes the profile. CreditChest draws the coins
 * and hands them to the HUD manager, draws each card and adds its tokens through CharacterData,
 * and returns the same values so that a caller can show them. FixedCoins and FixedTokens build
 * records whose draws can only give one amount, so a fixed grant takes the same path.
 */
#include "game/menus/ChestCredit.h"

#include "core/Log.h"
#include "framework/save/SaveManager.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "platform/base/Exception.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Random.h"

namespace Game {

namespace {

ChestsData* ChestCreditRecord(std::int32_t rewards) {
    auto* record = Engine::AssetObject::Create<ChestsData>();
    record->SetName("FixedReward");
    record->rewardsNumber = rewards;
    return record;
}

// Writes the profile's storage now rather than at its next timed save.
void ChestCreditSaveProfile() {
    Framework::Save::LocalStorage* storage = Framework::Save::SaveManager::Instance().GetStorage(std::string(UserData::StorageName));
    if (!storage) {
        Framework::Log::WarningCategory(ChestCredit::LogId, "No storage {0} to save the chest's rewards", UserData::StorageName);
        return;
    }
    storage->ForceSave();
}

}  // namespace

ChestRewards ChestCredit::CreditChest(const ChestsData& chest) {
    ChestRewards rewards;
    const std::int32_t r = chest.rewardsNumber;
    if (r < 0) return rewards;
    HUDManager* hud = HUDManager::Instance();
    // Both managers are checked before the first draw, so a missing one cannot leave a chest half
    // credited; a coins-only chest needs the characters data too.
    if (!hud) throw Base::NullReferenceException("No HUD manager to credit the chest's coins");
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data for the chest's cards");

    if (r != 1) {
        rewards.hasCoins = true;
        rewards.coins = Engine::Random::Range(chest.minSoftCurrency, chest.maxSoftCurrency);
        hud->ChangeCoinsValue(rewards.coins);
    }
    // The coins take one of the rewards from 2 up: 0 gives 0 cards, 1 gives 1, 2 gives 1 and 4
    // gives 3.
    const std::int32_t cards = r >= 2 ? r - 1 : r;
    const std::vector<std::string> unlocked = characters->GetListCharactersUnlocked();
    if (cards > 0 && unlocked.empty()) Framework::Log::ErrorCategory(LogId, "No unlocked character to give the chest's cards to");
    for (std::int32_t i = 0; i < cards && !unlocked.empty(); ++i) {
        ChestCard card;
        card.character = unlocked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(unlocked.size())))];
        card.tokens = Engine::Random::Range(chest.minlevelUpTokens, chest.maxlevelUpTokens);
        // Read inside the loop because several cards may draw the same character: with 10 tokens
        // and cards of 3 and 5, the cards record 10 and then 13.
        card.tokensBefore = characters->GetCharacterTokens(card.character);
        characters->AddCharacterTokens(card.character, card.tokens);
        rewards.cards.push_back(std::move(card));
    }
    if (r >= 2) UserData::SetNumberOfChestOpened(UserData::NumberOfChestOpened() + 1);
    ChestCreditSaveProfile();
    return rewards;
}

ChestsData* ChestCredit::FixedCoins(std::int32_t amount) {
    ChestsData* record = ChestCreditRecord(0);
    record->minSoftCurrency = amount;
    // The upper bound is exclusive: an amount of 50 gives the range 50 to 51, from which only 50
    // can be drawn.
    record->maxSoftCurrency = amount + 1;
    return record;
}

ChestsData* ChestCredit::FixedTokens(std::int32_t amount) {
    ChestsData* record = ChestCreditRecord(1);
    record->minlevelUpTokens = amount;
    record->maxlevelUpTokens = amount + 1;
    return record;
}

}  // namespace Game
