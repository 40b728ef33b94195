// The engine-physics world plays its sounds through the game's sound bank: with the main
// player firing at the cops, his shots and their hits play, each under a name
// the bank's clip lists hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "apps/world/WorldSession.h"
#include "framework/app/SoundManager.h"
#include "game/views/SoundBank.h"

namespace {

TEST(WorldSounds, TheMainPlayersShotsAndTheirHitsPlayThroughTheGamesSoundBank) {
    std::map<std::string, int> played;
    const auto heard = Framework::SoundManager::Played().Add([&](const std::string& id) { ++played[id]; });
    {
        WorldApp::WorldSession session;
        WorldApp::WorldSession::Settings settings;
        settings.data = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
        settings.fire = true;
        std::string error;
        ASSERT_TRUE(session.Open(settings, error)) << error;
        for (int frame = 0; frame < 15 * 60; ++frame) session.Frame();
        const Game::SoundBank* bank = Game::SoundBank::Instance();
        ASSERT_NE(bank, nullptr);
        for (const auto& [name, count] : played) EXPECT_TRUE(bank->Has(name)) << name;
    }
    Framework::SoundManager::Played().Remove(heard);
    std::string all;
    for (const auto& [name, count] : played) all += " " + name + "=" + std::to_string(count);
    EXPECT_GT(played["ShotKnife"] + played["ShotPistol"], 0) << all;
    EXPECT_GT(played["BulletImpact"] + played["MeleeHit"], 0) << all;
}

}  // namespace
