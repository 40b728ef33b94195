// The profile through the real save manager: first starts, the migration of the old
// profile, starts from a save, the file form of every property, the first-time flow and the
// nickname.

#include "game/progression/UserData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/progression/CharacterData.h"
#include "platform/engine/Preferences.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::CharacterData;
using Game::UserData;

class UserDataTest : public ProgressionTests::ProfileTest {};

// The order counts: it is the order in which the character data lists the inmates, it is not
// alphabetical, and the records are expected to follow it.
const std::vector<std::string> Inmates{"JohnnyBrawler", "RussianWrestler", "Yakuza",      "BritishBoxer", "GoldenAfro",
                                       "WhiteGangsta",  "GreenHairGirl",   "FighterGirl", "YakuzaGirl"};

// Returns the keys in the map's own iteration order, so comparing the result with a list checks
// both the content and the order.
std::vector<std::string> Keys(const UserData::CharacterMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : map) keys.push_back(key);
    return keys;
}

TEST_F(UserDataTest, AFirstStartGrantsTokensMakesOneRecordPerInmateAndANicknameWithEveryCounterAtZero) {
    const std::shared_ptr<UserData> profile = Start();
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->FromSave());
    EXPECT_EQ(profile->tokenSmall(), 100);
    ASSERT_TRUE(profile->charactersData());
    EXPECT_EQ(Keys(*profile->charactersData()), Inmates);
    const CharacterData* data = CharacterData::Instance();
    ASSERT_TRUE(data);
    // A new record takes its unlocked flag from the character's base data. The stored flag is
    // compared, since the plain unlocked() can answer differently from what is stored.
    for (const Game::CharacterStruct& c : data->characters)
        EXPECT_EQ((*profile->charactersData())[*c.key]->storedUnlocked(), c.baseUnlocked) << *c.key;
    EXPECT_EQ(profile->selectedCharacter(), std::optional<std::string>("JohnnyBrawler"));
    ASSERT_TRUE(profile->pseudo());
    EXPECT_FALSE(profile->pseudo()->empty());
    // The hook received exactly one nickname, the generated one, so the start does not publish it
    // twice.
    EXPECT_EQ(published, (std::vector<std::optional<std::string>>{profile->pseudo()}));
    ASSERT_TRUE(profile->validatedTutos());
    EXPECT_EQ(profile->validatedTutos()->Count(), 0);
    ASSERT_TRUE(profile->trophyRoadRewardUnlocked());
    EXPECT_EQ(profile->trophyRoadRewardUnlocked()->Count(), 0);
    // The counters are listed as pointers to their getters, so one loop reads them all. A new
    // integer counter that starts at zero belongs in this list.
    const std::vector<std::int32_t (UserData::*)()> counters{
        &UserData::totalFrags, &UserData::trophies,    &UserData::maxTrophies,         &UserData::coins,
        &UserData::numberOfGames, &UserData::victories, &UserData::copVictories,       &UserData::defeats,
        &UserData::winStreak,  &UserData::tokenBig,    &UserData::numberOfCharactersUnlocked,
        &UserData::numberOfChestOpened, &UserData::numberOfTrophyRoadRewardsReceived};
    for (auto counter : counters) EXPECT_EQ(((*profile).*counter)(), 0);
    EXPECT_EQ(profile->playTime(), 0.0f);
    // No choice is an empty optional and not an empty string; code that reads these two has to
    // test for a value first.
    EXPECT_FALSE(profile->selectedCop());
    EXPECT_FALSE(profile->unlockedCharacter());
}

TEST_F(UserDataTest, TheOldProfileIsCopiedOverTheGrantOnceAndItsKeyDeleted) {
    // Besides plain values the text holds an unknown member with an array, another that is null,
    // and a record for Retired, who is not among the inmates. None of these may stop the
    // migration. The road's numeric keys are strings, as JSON requires of member names.
    Engine::Preferences::SetString("saveData", R"({"pseudo":"OldNick","totalFrags":12,"trophies":340,"maxTrophies":400,
        "coins":75,"numberOfGames":9,"victories":3,"defeats":6,"token_Small":7,"token_Big":2,
        "selectedCharacter":"Yakuza","unlockedCharacter":"Yakuza","unknownMember":[1,2],"pseudo2":null,
        "trophyRoadRewardUnlocked":{"1":true,"3":false},
        "charactersData":{"Yakuza":{"unlocked":true,"level":4,"tokens":30},"Retired":{"level":1}},
        "validatedTutos":["MoveTuto","LookTuto"]})");
    // The old text has to be in place before the start, because the migration takes place within
    // it.
    Engine::Preferences::Save();

    std::shared_ptr<UserData> profile = Start();
    ASSERT_TRUE(profile);
    EXPECT_FALSE(Engine::Preferences::HasKey("saveData"));
    EXPECT_EQ(profile->pseudo(), std::optional<std::string>("OldNick"));
    EXPECT_EQ(profile->totalFrags(), 12);
    EXPECT_EQ(profile->trophies(), 340);
    EXPECT_EQ(profile->maxTrophies(), 400);
    EXPECT_EQ(profile->coins(), 75);
    EXPECT_EQ(profile->numberOfGames(), 9);
    EXPECT_EQ(profile->victories(), 3);
    EXPECT_EQ(profile->defeats(), 6);
    // A first start grants 100 small tokens. Reading 7 shows that the old amount replaces the
    // grant and is not added to it, which would give 107.
    EXPECT_EQ(profile->tokenSmall(), 7);
    EXPECT_EQ(profile->tokenBig(), 2);
    EXPECT_EQ(profile->selectedCharacter(), std::optional<std::string>("Yakuza"));
    EXPECT_EQ(profile->unlockedCharacter(), std::optional<std::string>("Yakuza"));
    // The old profile brought its own nickname, so none is generated and the hook stays silent.
    EXPECT_TRUE(published.empty());
    std::vector<std::string> tutos(profile->validatedTutos()->begin(), profile->validatedTutos()->end());
    EXPECT_EQ(tutos, (std::vector<std::string>{"MoveTuto", "LookTuto"}));
    EXPECT_TRUE((*profile->trophyRoadRewardUnlocked())[1]);
    // The indexing alone cannot show whether an entry for 3 exists; what matters here is that its
    // stored false is not read as a claim.
    EXPECT_FALSE((*profile->trophyRoadRewardUnlocked())[3]);
    const auto& records = *profile->charactersData();
    // Yakuza is one of the nine inmates, so his old record is kept and eight are added. Retired is
    // kept as well, which makes ten: old records are not dropped for want of a matching character.
    EXPECT_EQ(records.Count(), 10);  // the two old records and the eight other inmates
    EXPECT_EQ(records["Yakuza"]->level(), 4);
    EXPECT_EQ(records["Yakuza"]->tokens(), 30);
    EXPECT_EQ(records["Retired"]->level(), 1);
    // The old record has no unlocked member, and a missing flag reads as false.
    EXPECT_FALSE(records["Retired"]->storedUnlocked());

    // The next start reads the save and migrates nothing again.
    profile->setCoins(80);
    // The coins were changed to 80 because 75 could have come from either the save or a second
    // migration.
    Quit();
    profile = Start();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->FromSave());
    EXPECT_EQ(profile->coins(), 80);
    EXPECT_EQ(profile->tokenSmall(), 7);
    EXPECT_EQ(profile->charactersData()->Count(), 10);
}

TEST_F(UserDataTest, AnUnreadableOldProfileIsLoggedAndDeletedAndTheStartGoesOn) {
    // The texts fail in different ways: broken syntax, a root that is no object, a wrong type at
    // several depths, a fraction for an integer and a key that is no number. In the last one the
    // coins are readable and a later member is not, so the text has to be read completely before
    // anything reaches the profile.
    const char* texts[] = {
        "not json {",
        "[1, 2]",
        R"({"coins": "many"})",
        R"({"coins": 1.5})",
        R"({"charactersData": {"Yakuza": 5}})",
        R"({"charactersData": {"Yakuza": {"level": "high"}}})",
        R"({"trophyRoadRewardUnlocked": {"first": true}})",
        R"({"validatedTutos": "MoveTuto"})",
        R"({"coins": 99, "validatedTutos": [1]})",
    };
    for (const char* text : texts) {
        Engine::Preferences::SetString("saveData", text);
        Engine::Preferences::Save();
        // The message contains the key's name. Counting from here shows that each text adds one
        // line to the log, whatever the earlier texts left there.
        const int before = logger->Count("saveData");
        const std::shared_ptr<UserData> profile = Start();
        ASSERT_TRUE(profile) << text;
        // The key goes even when its text could not be read, so the next start does not stumble
        // over the same text again.
        EXPECT_FALSE(Engine::Preferences::HasKey("saveData")) << text;
        EXPECT_EQ(logger->Count("saveData"), before + 1) << text;
        // Nothing of the unreadable text was taken.
        EXPECT_EQ(profile->coins(), 0) << text;
        EXPECT_EQ(profile->validatedTutos()->Count(), 0) << text;
        // Nine records are what a first start makes by itself, so the failed migration left
        // neither missing nor extra ones.
        EXPECT_EQ(profile->charactersData()->Count(), 9) << text;
    }
}

TEST_F(UserDataTest, AnInmateWhoseKeyHasNoRecordGetsOneEvenWhenTheCountsMatch) {
    std::shared_ptr<UserData> profile = Start();
    // An earlier version's data named one inmate differently: nine records, one stale.
    profile->charactersData()->Remove("YakuzaGirl");
    // One record out and one in leaves nine, equal to the number of inmates. A start that compared
    // the counts alone would see no difference and leave YakuzaGirl without a record, so the keys
    // themselves have to be checked.
    profile->charactersData()->Add("OldYakuzaGirl", std::make_shared<Game::CharacterSaveData>());
    ASSERT_EQ(profile->charactersData()->Count(), 9);
    Quit();

    profile = Start();
    ASSERT_TRUE(profile->charactersData()->ContainsKey("YakuzaGirl"));
    // Eight untouched records, the stale one and the new one: the stale record stays in the
    // profile.
    EXPECT_EQ(profile->charactersData()->Count(), 10);
    // Levelling up works on the inmate's record, so reaching level 1 shows that the added record
    // is usable and started at level 0.
    CharacterData::Instance()->LevelUpCharcter("YakuzaGirl");
    EXPECT_EQ(CharacterData::Instance()->GetCharacterLevel("YakuzaGirl"), 1);
}

TEST_F(UserDataTest, AProfileLoadedFromASaveGetsNoGrantAndKeepsItsNickname) {
    std::shared_ptr<UserData> profile = Start();
    // Any amount other than the 100 of a first start would do; a repeated grant would then show.
    profile->setTokenSmall(5);
    // The nickname is copied now, since the profile pointer is given a new object after the
    // restart.
    const std::optional<std::string> nickname = profile->pseudo();
    Quit();
    // The first start has already published its nickname. It is cleared so that the last check
    // sees what the second start alone does.
    published.clear();

    profile = Start();
    EXPECT_TRUE(profile->FromSave());
    EXPECT_EQ(profile->tokenSmall(), 5);
    EXPECT_EQ(profile->pseudo(), nickname);
    EXPECT_TRUE(published.empty());
}

TEST_F(UserDataTest, EveryPropertySurvivesASaveAndALoad) {
    // One row holds a property's save key, a change to it and a test of the changed value. The
    // name has to be the key used in the save, such as token_Small, and not the name of the
    // getter.
    struct Property {
        const char* name;
        std::function<void(UserData&)> set;
        std::function<bool(UserData&)> check;
    };
    // The integer counters get the values 1 to 14, each once, so two properties that shared or
    // swapped their keys would fail the check. A new saved property needs a row here.
    const std::vector<Property> properties{
        {"pseudo", [](UserData& u) { u.setPseudo("Rex"); }, [](UserData& u) { return u.pseudo() == "Rex"; }},
        {"selectedCharacter", [](UserData& u) { u.setSelectedCharacter("Yakuza"); },
         [](UserData& u) { return u.selectedCharacter() == "Yakuza"; }},
        {"unlockedCharacter", [](UserData& u) { u.setUnlockedCharacter("none"); },
         [](UserData& u) { return u.unlockedCharacter() == "none"; }},
        {"selectedCop", [](UserData& u) { u.setSelectedCop("Moustache"); },
         [](UserData& u) { return u.selectedCop() == "Moustache"; }},
        {"playTime", [](UserData& u) { u.setPlayTime(12.5f); }, [](UserData& u) { return u.playTime() == 12.5f; }},
        {"totalFrags", [](UserData& u) { u.setTotalFrags(1); }, [](UserData& u) { return u.totalFrags() == 1; }},
        {"trophies", [](UserData& u) { u.setTrophies(2); }, [](UserData& u) { return u.trophies() == 2; }},
        {"maxTrophies", [](UserData& u) { u.setMaxTrophies(3); }, [](UserData& u) { return u.maxTrophies() == 3; }},
        {"coins", [](UserData& u) { u.setCoins(4); }, [](UserData& u) { return u.coins() == 4; }},
        {"numberOfGames", [](UserData& u) { u.setNumberOfGames(5); }, [](UserData& u) { return u.numberOfGames() == 5; }},
        {"victories", [](UserData& u) { u.setVictories(6); }, [](UserData& u) { return u.victories() == 6; }},
        {"copVictories", [](UserData& u) { u.setCopVictories(7); }, [](UserData& u) { return u.copVictories() == 7; }},
        {"defeats", [](UserData& u) { u.setDefeats(8); }, [](UserData& u) { return u.defeats() == 8; }},
        {"winStreak", [](UserData& u) { u.setWinStreak(9); }, [](UserData& u) { return u.winStreak() == 9; }},
        {"token_Small", [](UserData& u) { u.setTokenSmall(10); }, [](UserData& u) { return u.tokenSmall() == 10; }},
        {"token_Big", [](UserData& u) { u.setTokenBig(11); }, [](UserData& u) { return u.tokenBig() == 11; }},
        {"numberOfCharactersUnlocked", [](UserData& u) { u.setNumberOfCharactersUnlocked(12); },
         [](UserData& u) { return u.numberOfCharactersUnlocked() == 12; }},
        {"numberOfChestOpened", [](UserData& u) { u.setNumberOfChestOpened(13); },
         [](UserData& u) { return u.numberOfChestOpened() == 13; }},
        {"numberOfTrophyRoadRewardsReceived", [](UserData& u) { u.setNumberOfTrophyRoadRewardsReceived(14); },
         [](UserData& u) { return u.numberOfTrophyRoadRewardsReceived() == 14; }},
        {"validatedTutos", [](UserData& u) { u.validatedTutos()->Add("ShootTuto"); },
         [](UserData& u) { return u.validatedTutos()->Count() == 1 && (*u.validatedTutos())[0] == "ShootTuto"; }},
        {"trophyRoadRewardUnlocked", [](UserData& u) { u.trophyRoadRewardUnlocked()->Set(4, true); },
         [](UserData& u) { return u.trophyRoadRewardUnlocked()->Count() == 1 && (*u.trophyRoadRewardUnlocked())[4]; }},
        {"charactersData", [](UserData& u) {
             (*u.charactersData())["Yakuza"]->setLevel(3);
             (*u.charactersData())["Yakuza"]->setTokens(-2);
             (*u.charactersData())["JohnnyBrawler"]->setUnlocked(false);
         },
         [](UserData& u) {
             // The stored flag and unlocked() differ on purpose in this check: JohnnyBrawler is
             // saved as locked and still counts as unlocked. The tokens of -2 show that a negative
             // amount is not clamped on the way.
             return (*u.charactersData())["Yakuza"]->level() == 3 && (*u.charactersData())["Yakuza"]->tokens() == -2 &&
                    !(*u.charactersData())["JohnnyBrawler"]->storedUnlocked() &&
                    (*u.charactersData())["JohnnyBrawler"]->unlocked();
         }},
        {"randomGroups", [](UserData& u) { u.setRandomGroups(std::make_shared<UserData::GroupList>(std::initializer_list<std::int32_t>{37, 5})); },
         [](UserData& u) { return u.randomGroups() && u.randomGroups()->Count() == 2 && (*u.randomGroups())[1] == 5; }},
        {"allABTesting", [](UserData& u) {
             // The values of both test maps are text. The row below passes the number 0.25 to
             // ForceABTest and expects the string 0.25 back.
             auto m = std::make_shared<UserData::TextMap>();
             m->Set("offlineMode", "0");
             u.setAllABTesting(m);
         },
         [](UserData& u) { return u.allABTesting() && (*u.allABTesting())["offlineMode"] == "0"; }},
        {"overrideAllABTesting", [](UserData& u) { u.ForceABTest("speed", 0.25f); },
         [](UserData& u) { return u.overrideAllABTesting() && (*u.overrideAllABTesting())["speed"] == "0.25"; }},
    };
    std::shared_ptr<UserData> profile = Start();
    // All changes are made on one profile before a single quit, so the properties also have to
    // live side by side in one save.
    for (const Property& p : properties) p.set(*profile);
    Quit();
    profile = Start();
    ASSERT_TRUE(profile->FromSave());
    for (const Property& p : properties) EXPECT_TRUE(p.check(*profile)) << p.name;
    // The bag holds each value under its save key.
    for (const Property& p : properties) EXPECT_TRUE(profile->HasProperty(p.name)) << p.name;
}

TEST_F(UserDataTest, TheFirstTimeFlowAndTheInMatchLogsFollowTheEnvironmentAndTheGamesPlayed) {
    const std::shared_ptr<UserData> profile = Start();
    // In PROD the first-time flow lasts while no game has been played, and the force switch is
    // ignored: one game with the switch on gives false. In DEV the switch alone decides, even
    // after 25 games. Logs in a match need PROD and fewer than ten games, so 9 passes and 10 does
    // not.
    const struct {
        const char* environment;
        std::int32_t games;
        bool forceFTUE;
        bool isFTUE;
        bool canLog;
    } cases[] = {
        {"PROD", 0, false, true, true},  {"PROD", 1, false, false, true}, {"PROD", 1, true, false, true},
        {"PROD", 9, false, false, true}, {"PROD", 10, false, false, false}, {"DEV", 0, false, false, false},
        {"DEV", 0, true, true, false},   {"DEV", 25, true, true, false},
    };
    for (const auto& c : cases) {
        Framework::AppVersion::SetEnvironment(c.environment);
        // The count is changed on the running profile, and the static calls below read it at once,
        // with no save in between.
        profile->setNumberOfGames(c.games);
        Game::Options::Instance()->forceFTUE = c.forceFTUE;
        EXPECT_EQ(UserData::isFTUE(), c.isFTUE) << c.environment << " " << c.games << " " << c.forceFTUE;
        EXPECT_EQ(UserData::canLogInGame(), c.canLog) << c.environment << " " << c.games;
    }
}

TEST_F(UserDataTest, SettingPseudoWritesItsKeyAndReachesTheNetworkHook) {
    const std::shared_ptr<UserData> profile = Start();
    // The start published a generated nickname; without the clear the list would hold two entries.
    published.clear();
    UserData::SetPseudo("Neo");
    EXPECT_EQ(profile->pseudo(), std::optional<std::string>("Neo"));
    // The value is checked under its save key as well, since a nickname that missed the property
    // dictionary would be lost at the next save.
    EXPECT_TRUE(profile->PropertyDictionary().count("pseudo"));
    EXPECT_EQ(published, (std::vector<std::optional<std::string>>{"Neo"}));
    // The other shortcuts only forward; victories as an inmate and as a cop count apart.
    UserData::SetCopVictories(UserData::CopVictories() + 1);
    EXPECT_EQ(profile->copVictories(), 1);
    EXPECT_EQ(profile->victories(), 0);
    // Setting a counter does not reach the hook, so the nickname is still its one entry.
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(UserDataTest, TheDeveloperSwitchesSetTheTrophies) {
    const std::shared_ptr<UserData> profile = Start();
    Game::Options::Instance()->trophies = 777;
    // Writing the option changes nothing in the profile by itself; this call copies it there.
    Game::Options::Instance()->SetTrophies();
    EXPECT_EQ(profile->trophies(), 777);
}

}  // namespace
