// Step 3 of the profile's initialisation: the profile of older versions, kept as JSON under
// the preference key "saveData", is copied over the current values once and the key deleted.

#include "core/Log.h"
#include "game/progression/SaveDataOld.h"
#include "game/progression/UserData.h"
#include "platform/engine/Preferences.h"

namespace Game {

void UserData::MigrateOldProfile() {
    if (!Engine::Preferences::HasKey(OldProfileKey)) return;
    std::string error;
    const std::optional<SaveDataOld> old = SaveDataOld::FromJson(Engine::Preferences::GetString(OldProfileKey), &error);
    // An unreadable old profile is dropped: read as it is it would fail again at every start.
    Engine::Preferences::DeleteKey(OldProfileKey);
    Engine::Preferences::Save();
    if (!old) {
        Framework::Log::ErrorCategory(LogId, "The old profile under the preference key {0} cannot be read ({1}); it is deleted",
                                      OldProfileKey, error);
        return;
    }
    if (old->pseudo) setPseudo(*old->pseudo);
    setTotalFrags(old->totalFrags);
    setTrophies(old->trophies);
    setMaxTrophies(old->maxTrophies);
    setCoins(old->coins);
    setNumberOfGames(old->numberOfGames);
    setVictories(old->victories);
    setDefeats(old->defeats);
    setTokenSmall(old->token_Small);
    setTokenBig(old->token_Big);
    if (old->selectedCharacter) setSelectedCharacter(*old->selectedCharacter);
    if (old->unlockedCharacter) setUnlockedCharacter(*old->unlockedCharacter);
    const std::shared_ptr<TextList> tutos = validatedTutos();
    for (const std::string& id : old->validatedTutos) tutos->Add(id);
    const std::shared_ptr<RewardMap> rewards = trophyRoadRewardUnlocked();
    for (const auto& [section, claimed] : old->trophyRoadRewardUnlocked) rewards->Set(section, claimed);
    const std::shared_ptr<CharacterMap> records = charactersData();
    for (const auto& [key, oldRecord] : old->charactersData) {
        auto record = std::make_shared<CharacterSaveData>();
        record->setUnlocked(oldRecord.unlocked);
        record->setLevel(oldRecord.level);
        record->setTokens(oldRecord.tokens);
        records->Set(key, record);
    }
}

}  // namespace Game
