// Once the world is warm (its first three seconds of play), a frame of the whole world allocates
// nothing beyond the objects it makes: the default level as cellblock-world plays it (the
// actors in place, the rooms, doors, exits and pickups watching them, the navigation's
// endless update, the cops arriving with their wave and chasing the main player), with
// every allocation of the program counted by the counting allocator. The frames that made
// an object (the wave's cops and what they make when they wake) are left out, and so are
// those of the framework's timed save of the profile (it writes its files through JSON
// texts); every other frame must allocate nothing. The profile's change queues, which take
// the play time's change of every frame between two saves, have reached their size by then.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "apps/world/MadeObjects.h"
#include "apps/world/WorldSession.h"
#include "framework/save/SaveManager.h"
#include "testing/CountingAllocator.h"

namespace {

using ::Testing::CountingAllocator;

// Saves begun over the profile's storages, and -1 while one of them is still saving.
int SaveWork() {
    int begun = 0;
    for (const auto& [name, storage] : Framework::Save::SaveManager::Instance().Storages()) {
        if (storage->IsSaving()) return -1;
        begun += storage->SaveCount();
    }
    return begun;
}

TEST(WorldFrameAllocations, NoFrameAfterTheFirstSecondsAllocatesBeyondTheObjectsItMakes) {
    constexpr int FramesPerSecond = 60;
    WorldApp::WorldSession session;
    WorldApp::WorldSession::Settings settings;
    settings.data = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
    std::string error;
    ASSERT_TRUE(session.Open(settings, error)) << error;
    constexpr int WarmFrames = 3 * FramesPerSecond;
    for (int i = 0; i < WarmFrames; ++i) session.Frame();

    // The frames that allocated, with how many allocations each made.
    std::vector<std::pair<int, std::uint64_t>> allocating;
    allocating.reserve(16 * FramesPerSecond);
    int watched = 0;
    int making = 0;
    // Past the first cop wave (ten seconds into play), so the chase is watched too.
    WorldApp::MadeObjects objects;
    for (int frame = WarmFrames; frame < 12 * FramesPerSecond; ++frame) {
        objects.Read();
        const int saves = SaveWork();
        const std::uint64_t before = CountingAllocator::Allocations();
        session.Frame();
        const std::uint64_t made = CountingAllocator::Allocations() - before;
        if (objects.Read() != 0) {
            ++making;
            continue;
        }
        if (saves < 0 || SaveWork() != saves) continue;
        ++watched;
        if (made != 0) allocating.emplace_back(frame, made);
    }
    EXPECT_GT(making, 0) << "no frame made an object: the cop wave was not watched";
    EXPECT_GT(watched, 7 * FramesPerSecond);
    std::string frames;
    for (std::size_t i = 0; i < allocating.size() && i < 10; ++i)
        frames += " " + std::to_string(allocating[i].first) + " (" + std::to_string(allocating[i].second) + ")";
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " frames allocated, first ones:" << frames;
}

}  // namespace
