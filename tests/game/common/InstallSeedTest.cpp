// A fresh profile's nickname comes from its install's seed: two installs draw two names, one
// install the same name on every start, and the engine's other draws stay as they were.

#include "game/common/InstallSeed.h"

#include <gtest/gtest.h>

#include <string>

#include "game/common/NicknameGenerator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SystemInfo.h"

namespace {

using Game::InstallSeed;
using Game::NicknameGenerator;

// The nickname a fresh profile of this install draws on start.
std::string FreshNickname(const std::string& deviceId, const std::string& folder) {
    Engine::Runtime::Reset();
    Engine::SystemInfo::SetDeviceUniqueIdentifier(deviceId);
    Engine::Application::SetPersistentDataPath(folder);
    return NicknameGenerator::GenerateForInstall();
}

TEST(InstallSeed, TwoInstallsDrawTwoNicknamesAndOneInstallTheSameOnEveryStart) {
    const std::string device = "3d1219c7c4c5404aaa1f6d2a48adfda4";
    const std::string first = FreshNickname(device, "/home/player/.local/share/cellblock");
    EXPECT_EQ(FreshNickname(device, "/home/player/.local/share/cellblock"), first);
    EXPECT_NE(FreshNickname(device, "/home/player/second-profile"), first);
    EXPECT_NE(FreshNickname("another-device", "/home/player/.local/share/cellblock"), first);

    EXPECT_EQ(InstallSeed::Of(device, "/srv/profiles/a"), InstallSeed::Of(device, "/srv/profiles/b/../a"));
    EXPECT_NE(InstallSeed::Of(device, "/srv/profiles/a"), InstallSeed::Of(device, "/srv/profiles/b"));
    EXPECT_NE(InstallSeed::Of(device, "/srv/profiles/a"), InstallSeed::Of("other", "/srv/profiles/a"));
    Engine::Runtime::Reset();
}

TEST(InstallSeed, TheInstallsNicknameLeavesTheEnginesDrawsAsTheyWere) {
    Engine::Runtime::Reset();
    Engine::Random::Range(0, 100);
    const Engine::Random::State before = Engine::Random::state();
    const std::int32_t next = Engine::Random::Range(0, 1 << 30);
    Engine::Random::SetState(before);
    NicknameGenerator::GenerateForInstall();
    EXPECT_EQ(Engine::Random::Range(0, 1 << 30), next);
    Engine::Runtime::Reset();
}

}  // namespace
