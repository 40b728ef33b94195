#pragma once
// The player's profile: currencies, counters, trophies, the selected characters, the
// progress of each character, the claimed trophy-road rewards, the completed tutorials and
// the A/B test assignment.
//
// It is the save object of the storage "UserData" (file "UserData.dat", saved every 0.8
// seconds, cloud-saved) and a game logic: the registry takes it from its storage or makes a
// new one, and runs Initialize. Every value is a bag entry under its save key (the file
// names each member after its save key); an absent key reads as 0, 0.0, false or none. The
// static shortcuts (capitalised names) act on Instance(): before the registry holds a
// profile they read defaults and drop writes (logged). SetPseudo, and only it, also
// publishes the nickname to the local network player (NetworkHooks).
//
// Initialize, in this order:
// 1. not loaded from a save: 100 small tokens;
// 2. the characters' map, the rewards' map and the tutorials' list are made when absent;
// 3. the profile of older versions under the preference key "saveData" is copied over the
//    current values and the key deleted (UserDataMigration.cpp); a text there that is not
//    JSON, or not of that profile's shape, is logged naming the key and deleted, and the
//    profile stays as it was;
// 4. every inmate character of the characters data whose key has no record gets one, whose
//    stored unlock flag is the character's baseUnlocked;
// 5. no selected character: the characters data's default;
// 6. no nickname (none or empty): a generated one, set through SetPseudo.
// OnDataUpdated assigns the A/B tests again (StartAllABTest).
//
// EOGinfo is the record of the match just played, in memory only. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/util/ObservableDictionary.h"
#include "core/util/ObservableList.h"
#include "framework/data/TypeInstance.h"
#include "framework/save/IGameLogic.h"
#include "framework/save/SaveObject.h"
#include "game/progression/CharacterSaveData.h"
#include "game/progression/EndOfGameInfo.h"

namespace Game {

class UserData : public Framework::Save::SaveObject, public Framework::IGameLogic {
public:
    using CharacterMap = Framework::Collections::ObservableDictionary<std::string, std::shared_ptr<CharacterSaveData>>;
    using RewardMap = Framework::Collections::ObservableDictionary<std::int32_t, bool>;
    using TextList = Framework::Collections::ObservableList<std::string>;
    using GroupList = Framework::Collections::ObservableList<std::int32_t>;
    using TextMap = Framework::Collections::ObservableDictionary<std::string, std::string>;

    static constexpr const char* StorageName = "UserData";
    static constexpr const char* FileName = "UserData.dat";
    static constexpr const char* LogId = "UserData";
    // The preference key of the profile of older versions.
    static constexpr const char* OldProfileKey = "saveData";
    static constexpr std::int32_t FirstStartSmallTokens = 100;
    // Matches after which the periodic in-match analytics stop.
    static constexpr std::int32_t LoggedGames = 10;
    static constexpr std::int32_t RandomGroupCount = 10;
    static constexpr std::int32_t RandomGroupRange = 100;

    UserData() = default;

    // The profile the game-logic registry holds; null before the registry is initialised.
    static std::shared_ptr<UserData> Instance();

    void Initialize() override;
    void OnDataUpdated() override;

    // The record of the match just played.
    static inline EndOfGameInfo EOGinfo;

    // The first-time flow: in production, before the first match; elsewhere the developer
    // switch forceFTUE.
    static bool isFTUE();
    // In production, while fewer than 10 matches were played.
    static bool canLogInGame();

    // --- Saved properties (save key in the comment where it differs) -----------------------
    std::shared_ptr<CharacterMap> charactersData() { return GetProperty<std::shared_ptr<CharacterMap>>("charactersData"); }
    void setCharactersData(std::shared_ptr<CharacterMap> v) { SetProperty("charactersData", v); }
    // The getters whose keys are longer than a short text make them once: every save pass
    // reads them.
    std::shared_ptr<RewardMap> trophyRoadRewardUnlocked() {
        static const std::string key = "trophyRoadRewardUnlocked";
        return GetProperty<std::shared_ptr<RewardMap>>(key);
    }
    void setTrophyRoadRewardUnlocked(std::shared_ptr<RewardMap> v) { SetProperty("trophyRoadRewardUnlocked", v); }
    std::shared_ptr<TextList> validatedTutos() { return GetProperty<std::shared_ptr<TextList>>("validatedTutos"); }
    void setValidatedTutos(std::shared_ptr<TextList> v) { SetProperty("validatedTutos", v); }
    std::shared_ptr<GroupList> randomGroups() { return GetProperty<std::shared_ptr<GroupList>>("randomGroups"); }
    void setRandomGroups(std::shared_ptr<GroupList> v) { SetProperty("randomGroups", v); }
    std::shared_ptr<TextMap> allABTesting() { return GetProperty<std::shared_ptr<TextMap>>("allABTesting"); }
    void setAllABTesting(std::shared_ptr<TextMap> v) { SetProperty("allABTesting", v); }
    // Read on every analytics event: the key, longer than a short text, is made once.
    std::shared_ptr<TextMap> overrideAllABTesting() {
        static const std::string key = "overrideAllABTesting";
        return GetProperty<std::shared_ptr<TextMap>>(key);
    }
    void setOverrideAllABTesting(std::shared_ptr<TextMap> v) { SetProperty("overrideAllABTesting", v); }
    std::optional<std::string> pseudo() { return Text("pseudo"); }
    void setPseudo(const std::string& v) { SetProperty("pseudo", v); }
    std::optional<std::string> selectedCharacter() {
        static const std::string key = "selectedCharacter";
        return Text(key);
    }
    void setSelectedCharacter(const std::string& v) { SetProperty("selectedCharacter", v); }
    std::optional<std::string> unlockedCharacter() {
        static const std::string key = "unlockedCharacter";
        return Text(key);
    }
    void setUnlockedCharacter(const std::string& v) { SetProperty("unlockedCharacter", v); }
    std::optional<std::string> selectedCop() { return Text("selectedCop"); }
    void setSelectedCop(const std::string& v) { SetProperty("selectedCop", v); }
    float playTime() { return GetProperty<float>("playTime"); }
    void setPlayTime(float v) { SetProperty("playTime", v); }
    std::int32_t totalFrags() { return Int("totalFrags"); }
    void setTotalFrags(std::int32_t v) { SetProperty("totalFrags", v); }
    std::int32_t trophies() { return Int("trophies"); }
    void setTrophies(std::int32_t v) { SetProperty("trophies", v); }
    std::int32_t maxTrophies() { return Int("maxTrophies"); }
    void setMaxTrophies(std::int32_t v) { SetProperty("maxTrophies", v); }
    std::int32_t coins() { return Int("coins"); }
    void setCoins(std::int32_t v) { SetProperty("coins", v); }
    std::int32_t numberOfGames() { return Int("numberOfGames"); }
    void setNumberOfGames(std::int32_t v) { SetProperty("numberOfGames", v); }
    std::int32_t victories() { return Int("victories"); }
    void setVictories(std::int32_t v) { SetProperty("victories", v); }
    std::int32_t copVictories() { return Int("copVictories"); }
    void setCopVictories(std::int32_t v) { SetProperty("copVictories", v); }
    std::int32_t defeats() { return Int("defeats"); }
    void setDefeats(std::int32_t v) { SetProperty("defeats", v); }
    std::int32_t winStreak() { return Int("winStreak"); }
    void setWinStreak(std::int32_t v) { SetProperty("winStreak", v); }
    // "token_Small"
    std::int32_t tokenSmall() { return Int("token_Small"); }
    void setTokenSmall(std::int32_t v) { SetProperty("token_Small", v); }
    // "token_Big"
    std::int32_t tokenBig() { return Int("token_Big"); }
    void setTokenBig(std::int32_t v) { SetProperty("token_Big", v); }
    std::int32_t numberOfCharactersUnlocked() {
        static const std::string key = "numberOfCharactersUnlocked";
        return Int(key);
    }
    void setNumberOfCharactersUnlocked(std::int32_t v) { SetProperty("numberOfCharactersUnlocked", v); }
    std::int32_t numberOfChestOpened() {
        static const std::string key = "numberOfChestOpened";
        return Int(key);
    }
    void setNumberOfChestOpened(std::int32_t v) { SetProperty("numberOfChestOpened", v); }
    std::int32_t numberOfTrophyRoadRewardsReceived() {
        static const std::string key = "numberOfTrophyRoadRewardsReceived";
        return Int(key);
    }
    void setNumberOfTrophyRoadRewardsReceived(std::int32_t v) { SetProperty("numberOfTrophyRoadRewardsReceived", v); }

    // --- Static shortcuts on Instance() ----------------------------------------------------
    static std::shared_ptr<CharacterMap> CharactersData();
    static std::shared_ptr<RewardMap> TrophyRoadRewardUnlocked();
    static std::shared_ptr<TextList> ValidatedTutos();
    static std::optional<std::string> Pseudo();
    // Also publishes the nickname to the local network player.
    static void SetPseudo(const std::string& value);
    static std::optional<std::string> SelectedCharacter();
    static void SetSelectedCharacter(const std::string& value);
    static std::optional<std::string> UnlockedCharacter();
    static void SetUnlockedCharacter(const std::string& value);
    static std::optional<std::string> SelectedCop();
    static void SetSelectedCop(const std::string& value);
    static float PlayTime();
    static void SetPlayTime(float value);
    static std::int32_t TotalFrags();
    static void SetTotalFrags(std::int32_t value);
    static std::int32_t Trophies();
    static void SetTrophies(std::int32_t value);
    static std::int32_t MaxTrophies();
    static void SetMaxTrophies(std::int32_t value);
    static std::int32_t Coins();
    static void SetCoins(std::int32_t value);
    static std::int32_t NumberOfGames();
    static void SetNumberOfGames(std::int32_t value);
    static std::int32_t Victories();
    static void SetVictories(std::int32_t value);
    static std::int32_t CopVictories();
    static void SetCopVictories(std::int32_t value);
    static std::int32_t Defeats();
    static void SetDefeats(std::int32_t value);
    static std::int32_t WinStreak();
    static void SetWinStreak(std::int32_t value);
    static std::int32_t TokenSmall();
    static void SetTokenSmall(std::int32_t value);
    static std::int32_t TokenBig();
    static void SetTokenBig(std::int32_t value);
    static std::int32_t NumberOfCharactersUnlocked();
    static void SetNumberOfCharactersUnlocked(std::int32_t value);
    static std::int32_t NumberOfChestOpened();
    static void SetNumberOfChestOpened(std::int32_t value);
    static std::int32_t NumberOfTrophyRoadRewardsReceived();
    static void SetNumberOfTrophyRoadRewardsReceived(std::int32_t value);

    // --- A/B tests (UserDataABTesting.cpp) ---------------------------------------------------
    // The test's value for this player, recorded in allABTesting: a forced value as it is
    // (nothing recorded); else the value of the interval holding `group`, or the player's
    // group of the test's layer when `group` is negative. A test without a record is logged
    // with the known ids and reads 1.0. A layer outside 0..9 is logged with the test's id
    // and the test takes its first entry's value (recorded as usual).
    float StartABTestingValue(const std::string& testId, std::int32_t group = -1);
    // Assigns every test in the data's order, then sends "abtestassigned" with "fullstring":
    // "id:value:0|1;" for every active recorded test (0 for a control-group value).
    void StartAllABTest();
    // Forces the test's value (replacing an earlier one).
    void ForceABTest(const std::string& testId, float value);
    // A record with the id exists and has more than one value.
    bool IsABTestActive(const std::string& testId);
    // Whether the value text is that of a control-group value of the test.
    bool IsControlGroup(const std::string& testId, const std::string& valueText);
    // Ten new groups, each drawn from 0 to 99 with the engine's generator.
    void InitRandomGroups();
    // Records the value text of a test; a changed text is logged and replaced.
    void RegisterNewABTesting(const std::string& testId, const std::string& valueText);
    // A value as text in its shortest invariant form ("1", "0.25", "1e-07"), and back.
    static std::string ValueText(float value);
    static std::optional<float> ParseValue(const std::string& text);

    static void Reflect(Framework::TypeBuilder<UserData>& t);

private:
    std::optional<std::string> Text(const std::string& key) { return GetProperty<std::optional<std::string>>(key); }
    std::int32_t Int(const std::string& key) { return GetProperty<std::int32_t>(key); }
    // Steps 3 and 4 of Initialize.
    void MigrateOldProfile();
    void AddMissingCharacters();
    void SetPseudoAndPublish(const std::string& value);
};

}  // namespace Game

CELLBLOCK_EXTERN_TYPE(::Game::UserData)
