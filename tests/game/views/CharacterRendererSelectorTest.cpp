// The menus' character preview: which models a key shows, with and without hiding the
// others, and its place behind the game flow's preview hook in the first scene.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/flow/GameScenes.h"
#include "game/common/CharacterPreview.h"
#include "game/views/CharacterRendererSelector.h"
#include "game/views/FXList.h"
#include "platform/engine/Runtime.h"

namespace {

using Game::CharacterRendererSelector;

// Every test gets a preview built on a freshly reset engine, and the reset in TearDown takes that
// preview down again. The raw pointer is therefore good only until the next reset: the last test
// resets the runtime itself and does not touch the member afterwards.
class CharacterRendererSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        preview = CharacterRendererSelector::Build();
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    // The field names of the active models.
    std::set<std::string> Active() {
        // Collecting the names into a set makes the comparisons independent of the order in which
        // Models() lists its entries.
        std::set<std::string> names;
        for (const auto& [name, model] : preview->Models())
            if (model->Get()->activeSelf()) names.insert(name);
        return names;
    }

    CharacterRendererSelector* preview = nullptr;
};

TEST_F(CharacterRendererSelectorTest, EachKeyOfTheTableShowsItsOwnModelAndAnyOtherKeyThePrisoner) {
    // The last two rows are the fallback cases. The empty key matches no entry, and "moustache"
    // misses "Moustache" by its first letter, so keys are compared with case and both end at
    // prisoner01.
    const struct {
        const char* key;
        const char* model;
    } rows[] = {{"JohnnyBrawler", "johnnyBrawler"}, {"RussianWrestler", "russianWrestler"}, {"Yakuza", "yakuza"},
                {"BritishBoxer", "britishBoxer"},   {"GoldenAfro", "goldenAfro"},           {"WhiteGangsta", "whiteGangsta"},
                {"GreenHairGirl", "greenHairGirl"}, {"FighterGirl", "fighterGirl"},         {"YakuzaGirl", "yakuzaGirl"},
                {"Skinny", "swatSkinnyGuy"},        {"GingerGirl", "copGirlGinger"},        {"Moustache", "moustacheOldCop"},
                {"Prisoner", "prisoner01"},         {"", "prisoner01"},                     {"moustache", "prisoner01"}};
    ASSERT_EQ(preview->Models().size(), 13u);
    for (const auto& row : rows) {
        // Turning every model on first gives the hiding something to do in each round; the one
        // model left then proves that the other twelve were switched off.
        preview->ChangeCharacterVisual(true);
        preview->ShowSpecificCharacter(row.key, true);
        EXPECT_EQ(Active(), (std::set<std::string>{row.model})) << '"' << row.key << '"';
    }
}

TEST_F(CharacterRendererSelectorTest, WithoutHidingTheOthersTheyKeepTheirState) {
    preview->ChangeCharacterVisual(false);
    EXPECT_TRUE(Active().empty());
    preview->ShowSpecificCharacter("Yakuza", false);
    preview->ShowSpecificCharacter("GingerGirl", false);
    EXPECT_EQ(Active(), (std::set<std::string>{"yakuza", "copGirlGinger"}));
    // The fallback follows the flag too: an unknown key adds the prisoner and leaves the two
    // models already shown as they are.
    preview->ShowSpecificCharacter("NotACharacter", false);
    EXPECT_EQ(Active(), (std::set<std::string>{"yakuza", "copGirlGinger", "prisoner01"}));
    preview->ChangeCharacterVisual(true);
    EXPECT_EQ(Active().size(), 13u);
}

TEST_F(CharacterRendererSelectorTest, TheFirstScenesPreviewIsTheGameFlowsAndShowsOrHidesItsObject) {
    Game::RegisterViewsModule();
    // The reset removes the fixture's own preview, so whatever the hook returns further down can
    // only come from the first scene.
    Engine::Runtime::Reset();
    EXPECT_EQ(Game::ICharacterPreview::current(), nullptr) << "gone with its scene";
    Game::GameScenes::firstScenePresentation();
    Game::ICharacterPreview* shown = Game::ICharacterPreview::current();
    ASSERT_NE(shown, nullptr);
    auto* made = dynamic_cast<CharacterRendererSelector*>(shown);
    ASSERT_NE(made, nullptr);
    shown->SetActive(false);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    shown->SetActive(true);
    EXPECT_TRUE(made->gameObject()->activeSelf());
}

}  // namespace
