// The engine-physics world plays its sounds through the game's sound bank: with the main
// player firing at the cops, his shots and their hits play, each under a name
// the bank's clip lists hold.
//
// A session starts the framework, and the framework starts once per process (its singletons,
// the main-thread dispatcher and the simulation's database outlive the session's reset of the
// runtime): the play runs in a child process of its own, which runs this test alone, however
// many sessions this process has opened before.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "apps/world/WorldSession.h"
#include "framework/app/SoundManager.h"
#include "game/views/SoundBank.h"

namespace {

void PlayAMinuteFiring() {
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

// In the child: runs the play with its failures caught, writes them on the standard error
// (which the parent shows when the child fails) and exits 1 after any, 0 otherwise.
[[noreturn]] void PlayInChild() {
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        PlayAMinuteFiring();
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        ++failures;
        std::cerr << result << '\n';
    }
    std::exit(failures == 0 ? 0 : 1);
}

TEST(WorldSounds, TheMainPlayersShotsAndTheirHitsPlayThroughTheGamesSoundBank) {
    // "threadsafe": the child is a new run of this program, not a copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayInChild(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
