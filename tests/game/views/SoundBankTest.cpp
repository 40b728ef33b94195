// The game's sound bank of the client data: the shipped bank has a clip list for every sound
// the views and the front end play, and the music's clip is there; a bank that does not read
// stays absent, naming its field; the built engine plays the bank's lists through their
// mixer groups and takes its volumes on its mixers.

#include "game/views/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/SoundManager.h"
#include "framework/app/sound/SoundManagerEngine.h"
#include "framework/ui/animation/LabelValueUpdater.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/behaviours/ClickScaleFast.h"
#include "game/common/ClientData.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/views/BGMController.h"
#include "game/views/FXList.h"
#include "game/views/ViewTemplates.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"

namespace {

using Game::SoundBank;

// The tests read the data straight from the source tree, so CELLBLOCK_SOURCE_DIR must be a string
// the build defines and the tree must be present at run time.
const std::string SoundBankData = std::string(CELLBLOCK_SOURCE_DIR) + "/data";

// Every test starts and ends on a reset runtime. The test of unreadable banks depends on this: it
// expects nothing under SoundBank::ResourcePath, although other tests register a bank there. The
// module is registered after the reset, so that it goes into the fresh runtime.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Game::RegisterViewsModule();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
};

TEST_F(SoundBankTest, TheShippedBankHasAListForEverySoundTheViewsAndTheFrontEndPlay) {
    Game::ClientData::RegisterFolder(SoundBankData + "/client");
    const SoundBank* bank = SoundBank::Instance();
    ASSERT_NE(bank, nullptr);
    // The names come from the constants and default field values of the code that plays them, not
    // from copies, so renaming a sound on either side alone fails the test.
    std::vector<std::string> played{Game::ViewTemplates::ImpactSound, Game::ViewTemplates::PickupSound,
                                    *Engine::AssetObject::Create<Game::AOEDataAsset>()->SoundFXOnCast,
                                    Framework::UI::LabelValueUpdater::tickSound, Framework::UI::UIAnimation::spinSound};
    // The component belongs to no game object; only its default sound names are read.
    const auto clicks = std::make_shared<Framework::UI::ClickScaleFast>();
    played.push_back(clicks->SoundToPlayOnStartHoverAnimation);
    played.push_back(clicks->SoundToPlayOnValidate);
    // Every weapon adds the shot sound derived from its path. If the file cannot be opened, the
    // parse throws and the test fails instead of passing without weapons.
    for (const nlohmann::json& asset : nlohmann::json::parse(std::ifstream(SoundBankData + "/weapons.json")))
        played.push_back(Game::ViewTemplates::ShotSound(asset["$path"].get<std::string>()));
    // EXPECT rather than ASSERT lets one run report every missing list.
    for (const std::string& name : played) EXPECT_TRUE(bank->Has(name)) << name;

    // The cast gives null both for a missing resource and for one of another type, so the check
    // below covers both.
    const auto* music = dynamic_cast<Engine::AudioClip*>(
        Engine::Resources::Load(Game::BGMController::MusicResource, Engine::ObjectKind::AudioClip));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "BGM");
    EXPECT_GT(music->length(), 0);
}

TEST_F(SoundBankTest, ABankThatDoesNotReadStaysAbsent) {
    // Each text spoils one thing in an otherwise complete list. In order: no name, no clips, a
    // clip of zero length, an unknown group, a range with one end, a name used twice and an
    // unknown field.
    const char* cases[] = {
        R"({"$class": "SoundBank", "lists": [{"clips": [{"name": "a", "length": 1}]}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": []}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": [{"name": "a", "length": 0}]}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": [{"name": "a", "length": 1}], "group": "voices"}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": [{"name": "a", "length": 1}], "range": [1]}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": [{"name": "a", "length": 1}]},
                                           {"name": "A", "clips": [{"name": "b", "length": 1}]}]})",
        R"({"$class": "SoundBank", "lists": [{"name": "A", "clips": [{"name": "a", "length": 1}], "loudness": 2}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Game::ClientData::RegisterText(text, SoundBank::ResourcePath, "SoundBank.json"));
        // A false return is not enough: a half-read bank left under the path could still be
        // loaded. The cases share one runtime, so a leftover would also show in later cases.
        EXPECT_EQ(Engine::Resources::Load(SoundBank::ResourcePath, Engine::ObjectKind::Object), nullptr);
    }
}

TEST_F(SoundBankTest, TheBuiltEnginePlaysTheListsThroughTheirGroupsAndTakesTheVolumesOnItsMixers) {
    // "Shot" names no group and must land in the effects group. Its pitch range [1, 1] leaves one
    // possible pitch, so the pitch can be compared exactly.
    ASSERT_TRUE(Game::ClientData::RegisterText(
        R"({"$class": "SoundBank", "poolOnStart": 2, "lists": [
              {"name": "Shot", "clips": [{"name": "shot1", "length": 0.5}, {"name": "shot2", "length": 0.5}],
               "range": [1, 40], "pitchRange": [1, 1], "priority": 96},
              {"name": "Theme", "clips": [{"name": "theme", "length": 60}], "spatialBlend": 0, "group": "music"}]})",
        SoundBank::ResourcePath, "SoundBank.json"));
    // The listener stays at the origin, so the z of each position played below is its distance: 10
    // lies within the range of 40, 41 does not.
    Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    Framework::SoundManagerEngine* engine = SoundBank::Build();
    EXPECT_EQ(engine->gameObject()->name(), "SoundManager");
    EXPECT_EQ(engine->SFXPool.size(), 2u);

    Framework::SoundManager* sounds = Framework::SoundManager::Instance();
    const auto shot = std::dynamic_pointer_cast<Framework::PlayingSoundClipList>(sounds->Play("Shot", Engine::Vector3(0, 0, 10)));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->source()->outputAudioMixerGroup(), engine->sfxs.Get());
    EXPECT_EQ(shot->source()->maxDistance(), 40);
    EXPECT_EQ(shot->source()->pitch(), 1);
    // The priority may vary around the list's 96, so whole values from 80 to 111 pass.
    EXPECT_GE(shot->source()->priority(), 96 - 16);
    EXPECT_LT(shot->source()->priority(), 96 + 16);
    EXPECT_EQ(sounds->Play("Shot", Engine::Vector3(0, 0, 41)), nullptr) << "beyond the list's hearing limit";
    const auto theme = std::dynamic_pointer_cast<Framework::PlayingSoundClipList>(sounds->Play("Theme", Engine::Vector3(0, 0, 1)));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->source()->outputAudioMixerGroup(), engine->music.Get());
    EXPECT_EQ(theme->source()->spatialBlend(), 0);

    sounds->SetSFXVolume(10);
    sounds->SetBGMVolume(100);
    // Both start at 1, which neither expectation accepts, so a read that leaves them untouched
    // fails.
    float effects = 1;
    float music = 1;
    ASSERT_TRUE(engine->sfxs.Get()->audioMixer()->GetFloat("Volume", effects));
    ASSERT_TRUE(engine->music.Get()->audioMixer()->GetFloat("Volume", music));
    // The expected gain runs from 0.0001 to 1: volume 10 gives 0.1 + 0.00009 = 0.10009, about
    // -19.992 dB, and volume 100 gives 1, which is 0 dB. The tolerance of 1e-4 is tight enough to
    // tell this from a plain -20 dB.
    EXPECT_NEAR(effects, 20 * std::log10(0.1f + 0.0001f * 0.9f), 1e-4) << "10 of 100 is nearly -20 dB";
    EXPECT_NEAR(music, 0, 1e-3);
}

}  // namespace
