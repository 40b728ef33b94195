// The characters data: the default asset, stats by level, the ordered lists, unknown keys
// and indices, and the updates of the profile's records.

#include "game/progression/CharacterData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::CharacterData;
using Game::CharacterStruct;
using Game::UserData;

class CharacterDataTest : public ProgressionTests::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        profile = Start();
        data = CharacterData::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use data
        // without checking it.
        ASSERT_TRUE(data);
    }
    static std::vector<std::string> KeysOf(const std::vector<CharacterStruct>& list) {
        std::vector<std::string> keys;
        // A character without a key still takes a place in the result, so positions and counts
        // match the list passed in.
        for (const CharacterStruct& c : list) keys.push_back(c.key.value_or("(none)"));
        return keys;
    }

    std::shared_ptr<UserData> profile;
    CharacterData* data = nullptr;
};

TEST_F(CharacterDataTest, TheDefaultAssetHoldsNineInmatesTwoCopsAndOneSwatWithNamedModelsAndPictures) {
    // The comparison covers the order too. The index lookups and the unlocked ordering tested
    // below depend on it.
    EXPECT_EQ(KeysOf(data->characters),
              (std::vector<std::string>{"JohnnyBrawler", "RussianWrestler", "Yakuza", "BritishBoxer", "GoldenAfro",
                                        "WhiteGangsta", "GreenHairGirl", "FighterGirl", "YakuzaGirl"}));
    EXPECT_EQ(KeysOf(data->cops), (std::vector<std::string>{"GingerGirl", "Moustache"}));
    EXPECT_EQ(KeysOf(data->swats), (std::vector<std::string>{"Skinny"}));
    EXPECT_EQ(data->defaultCharaKey, "JohnnyBrawler");
    EXPECT_FALSE(data->tokensCostByLevel.empty());
    // Both cost lists cover the same number of levels, so an index that is valid in one is valid
    // in the other.
    EXPECT_EQ(data->tokensCostByLevel.size(), data->coinsCostByLevel.size());
    EXPECT_GT(data->coeffStatsLevel, 1.0f);
    const CharacterStruct& johnny = data->characters.front();
    // The models, pictures and stats are optional, so they are checked before the lines below read
    // through them.
    ASSERT_TRUE(johnny.characterModel && johnny.renderTexture && johnny.icon);
    EXPECT_EQ(johnny.characterModel->name(), "Characters/JohnnyBrawler");
    EXPECT_EQ(johnny.renderTexture->name(), "RenderTextures/JohnnyBrawler");
    ASSERT_TRUE(johnny.baseStats);
    EXPECT_GT(johnny.baseStats->stats.moveSpeed, 0.0f);
    EXPECT_GT(johnny.baseStats->stats.baseHP, 0.0f);
    EXPECT_GT(johnny.baseStats->stats.damages, 0.0f);
    EXPECT_EQ(CharacterData::Instance(), data);
}

TEST_F(CharacterDataTest, StatsGrowByTheFactorPerLevel) {
    // Written to the shared asset itself, so the expected numbers don't depend on the factor in
    // the data file.
    data->coeffStatsLevel = 1.5f;
    const struct {
        std::int32_t level;
        float expected;
    } cases[] = {{0, 10.0f}, {1, 15.0f}, {2, 22.5f}, {3, 33.75f}};
    // The base is multiplied by the factor once per level: level 0 leaves 10 as it is, and level 2
    // gives 10 * 1.5 * 1.5 = 22.5.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(data->GetCurrentStats(c.level, 10.0f), c.expected) << c.level;
}

TEST_F(CharacterDataTest, EveryCharacterWithARecordCountsAsUnlockedAndComesFirst) {
    // Stored flags say locked for most; every record reads unlocked.
    EXPECT_EQ(data->GetListCharactersUnlocked().size(), 9u);
    // With a record for each character nothing moves, so the result has the order of the asset.
    EXPECT_EQ(KeysOf(data->GetListCharactersOrderByUnlocked()), KeysOf(data->characters));
    // Removed in the opposite order to the asset's. The two still come out as JohnnyBrawler,
    // RussianWrestler, so the locked ones follow the asset and not the order of removal.
    profile->charactersData()->Remove("RussianWrestler");
    profile->charactersData()->Remove("JohnnyBrawler");
    const std::vector<std::string> ordered = KeysOf(data->GetListCharactersOrderByUnlocked());
    EXPECT_EQ(std::vector<std::string>(ordered.end() - 2, ordered.end()),
              (std::vector<std::string>{"JohnnyBrawler", "RussianWrestler"}));
    // Yakuza is third in the asset and moves to the front once the two before it have no record.
    EXPECT_EQ(ordered.front(), "Yakuza");
    EXPECT_FALSE(data->IsCharacterUnlocked("JohnnyBrawler"));
    EXPECT_TRUE(data->IsCharacterUnlocked("Yakuza"));
}

TEST_F(CharacterDataTest, UnknownKeysAndIndicesGiveZeroFalseOrAnEmptyEntry) {
    EXPECT_EQ(data->GetCharacterIndex("Yakuza"), 2);
    // An unknown key gives 0, which is also the index of the first character. A caller that needs
    // to know whether the key exists has to check it another way.
    EXPECT_EQ(data->GetCharacterIndex("Nobody"), 0);
    EXPECT_FALSE(data->GetCharacterStruct("Nobody").key);
    // The explicit integer type selects the lookup by index rather than the one by key.
    EXPECT_EQ(data->GetCharacterStruct(std::int32_t{4}).key, std::optional<std::string>("GoldenAfro"));
    EXPECT_FALSE(data->GetCharacterStruct(std::int32_t{99}).key);
    EXPECT_EQ(data->GetCopStruct(1).key, std::optional<std::string>("Moustache"));
    EXPECT_FALSE(data->GetCopStruct(5).key);
    EXPECT_EQ(data->GetSwatStruct(0).key, std::optional<std::string>("Skinny"));
    EXPECT_FALSE(data->IsCharacterUnlocked("Nobody"));
    EXPECT_EQ(data->GetCharacterTokens("Nobody"), 0);
    EXPECT_EQ(data->GetCharacterLevel("Nobody"), 0);
    // The entry returned for an unknown key is a plain empty one, with no model or stats to read,
    // so its optional members have to be checked before use.
    const CharacterStruct empty = data->GetCharacterStruct("Nobody");
    EXPECT_EQ(empty.index, 0);
    EXPECT_FALSE(empty.baseUnlocked || empty.baseStats || empty.characterModel);
}

TEST_F(CharacterDataTest, TheUpdatesChangeTheRecordAndAKeyWithoutOneChangesNothing) {
    data->AddCharacterTokens("Yakuza", 5);
    // The amount is added as it is, without a floor at zero: 0 + 5 - 8 = -3. A caller that spends
    // tokens has to check the balance first.
    data->AddCharacterTokens("Yakuza", -8);
    EXPECT_EQ(data->GetCharacterTokens("Yakuza"), -3);
    data->LevelUpCharcter("Yakuza");
    data->LevelUpCharcter("Yakuza");
    EXPECT_EQ(data->GetCharacterLevel("Yakuza"), 2);
    EXPECT_FALSE(data->CheckNotifCharaUnlocked());
    // Unlocking does two things: it sets the stored flag of the record, and it notes the key in
    // the profile, which turns the notification on.
    data->UnlockChatacter("Yakuza");
    EXPECT_TRUE((*profile->charactersData())["Yakuza"]->storedUnlocked());
    EXPECT_EQ(profile->unlockedCharacter(), std::optional<std::string>("Yakuza"));
    EXPECT_TRUE(data->CheckNotifCharaUnlocked());
    // The text "none" stands for no pending notification, so writing it turns the check off again.
    profile->setUnlockedCharacter("none");
    EXPECT_FALSE(data->CheckNotifCharaUnlocked());

    // Counted beforehand, so that the check below sees just the three messages of the calls that
    // follow.
    const int errors = logger->Count("no record of the character Nobody");
    data->AddCharacterTokens("Nobody", 5);
    data->LevelUpCharcter("Nobody");
    data->UnlockChatacter("Nobody");
    EXPECT_EQ(logger->Count("no record of the character Nobody"), errors + 3);
    EXPECT_FALSE(profile->charactersData()->ContainsKey("Nobody"));
    // The failed unlock must leave the pending key alone, or a notification would appear for a
    // character that has no record.
    EXPECT_EQ(profile->unlockedCharacter(), std::optional<std::string>("none"));
    // The token call logs its key and amount even when no record is found, in addition to the
    // error.
    EXPECT_EQ(logger->Count("Chara key : Nobody and number 5"), 1);
}

}  // namespace
