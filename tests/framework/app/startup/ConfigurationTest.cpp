// The configuration file and the online configuration tree: defaults, unknown keys, a missing
// file and each invalid form named by its key, secrets never taken from the file, the refresh
// delay of the tree, and a broken download that changes nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <chrono>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "core/TaskQueue.h"
#include "framework/app/startup/ConfigurationFile.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/assets/patch/PatchManager.h"
#include "platform/base/File.h"
#include "platform/engine/Time.h"
#include "tests/framework/app/startup/StartupFixture.h"

namespace {

using namespace Framework;
using StartupTests::StartupTest;

// Parse hands back an optional configuration, which is empty when the text can't be taken. An
// unknown key holding a list and a number given for a scene object both leave the text valid.
TEST(ConfigurationFileTest, AbsentKeysKeepTheirDefaultsUnknownKeysAreIgnoredAndTheTemplateKeyFillsTheTemplateFolder) {
    const auto config = ConfigurationFile::Parse(R"({"onlineId": "cellblock", "NoSuchField": [1, 2],
        "UITemplateDirectory": "UI/Templates", "engineAdsId": "ads-1", "MainSceneObject": 3})");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->onlineId, "cellblock");
    EXPECT_EQ(config->engineAdsId, "ads-1");
    // The key and the field differ in name: "UITemplateDirectory" in the file lands in
    // UIPrefabDirectory, so renaming the field must not change the key.
    EXPECT_EQ(config->UIPrefabDirectory, std::optional<std::string>("UI/Templates"));
    // 1024 by 760 is the default size. The invalid cases further down rely on the same 1024 to
    // show that nothing was taken from a rejected file.
    EXPECT_FLOAT_EQ(config->UIProjectScreenSize.x, 1024);
    EXPECT_FLOAT_EQ(config->UIProjectScreenSize.y, 760);
    // Compared with a freshly built SystemConfiguration instead of a literal list, so the check
    // follows a change of the defaults.
    EXPECT_EQ(config->SavePassPhraseComplements, SystemConfiguration().SavePassPhraseComplements);
    EXPECT_FALSE(config->LogConfig.has_value());
    EXPECT_FALSE(config->QrdBindings.has_value());
    EXPECT_EQ(config->MainSceneObject.Get(), nullptr);  // run-time references never come from the file

    const auto full = ConfigurationFile::Parse(R"({"UIProjectScreenSize": {"x": 1920, "y": 1080},
        "LogConfig": [{"Id": "SystemCore", "Name": "Core", "Color": "cyan", "Enabled": false}, {"Id": "Support"}]})");
    ASSERT_TRUE(full.has_value());
    EXPECT_FLOAT_EQ(full->UIProjectScreenSize.x, 1920);
    EXPECT_FLOAT_EQ(full->UIProjectScreenSize.y, 1080);
    // Fatal on purpose: the lines below index entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(full->LogConfig->size(), 2u);
    EXPECT_EQ((*full->LogConfig)[0].Color, "cyan");
    EXPECT_FALSE((*full->LogConfig)[0].Enabled);
    EXPECT_EQ((*full->LogConfig)[1].Id, "Support");
    // The second entry gives only its Id, so true here is the default of Enabled, while the first
    // entry shows that an explicit false is kept.
    EXPECT_TRUE((*full->LogConfig)[1].Enabled);
}

TEST_F(StartupTest, AMissingOrInvalidConfigurationIsToldNamedByFileAndKeyAndKeepsTheDefaults) {
    // The instance has to exist because lastConfigLoad is read through it below.
    SystemCoreStartup::Instantiate();
    // No configuration has been written by this test yet, so the load must end as Missing, which
    // is a state apart from Invalid.
    const ConfigLoadResult missing = SystemCoreStartup::LoadConfig(MainBase::configFileName);
    EXPECT_EQ(missing.State, ConfigFileState::Missing);
    EXPECT_EQ(missing.File, "calderZedir.conf");

    struct Case {
        const char* text;
        const char* key;
    };
    // Each row pairs a text with the path of the key at fault, dotted and with list positions
    // counted from zero. In the third row entry 0 is well formed and entry 1 has a string where a
    // list belongs, hence QrdBindings[1].Files. Truncated text and a root that is no object have
    // no key to name, so theirs is empty.
    const Case cases[] = {
        {"{\"QrdBindings\": [", ""},
        {"[1, 2]", ""},
        {R"({"QrdBindings": [{"StorageClass": "A", "Files": ["a"]}, {"StorageClass": "B", "Files": "b"}]})", "QrdBindings[1].Files"},
        {R"({"QrdBindings": [{"StorageClass": "A", "Files": ["a", 7]}]})", "QrdBindings[0].Files[1]"},
        {R"({"QrdBindings": {"StorageClass": "A"}})", "QrdBindings"},
        {R"({"UIProjectScreenSize": {"x": "wide", "y": 760}})", "UIProjectScreenSize.x"},
        {R"({"LogConfig": [{"Id": "Core", "Enabled": "yes"}]})", "LogConfig[0].Enabled"},
        {R"({"onlineId": 5})", "onlineId"},
        {R"({"UITemplateDirectory": ["UI"]})", "UITemplateDirectory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteConfig(c.text);
        // For onlineId this gives "calderZedir.conf: the key onlineId", and for an empty key the
        // file name alone. The outer parentheses keep the conditional from swallowing the whole
        // concatenation.
        const std::string named = std::string("calderZedir.conf") + (*c.key ? std::string(": the key ") + c.key : "");
        // The log runs on through all cases and the first two rows share one message, so only the
        // growth by one belongs to this case: in the second row it goes from 1 to 2.
        const int before = LoggedWith("Could not read the configuration " + named);
        const ConfigLoadResult result = SystemCoreStartup::LoadConfig(MainBase::configFileName);
        EXPECT_EQ(result.State, ConfigFileState::Invalid);
        EXPECT_EQ(result.Key, c.key);
        EXPECT_EQ(SystemCoreStartup::Instance()->lastConfigLoad()->Key, c.key);
        EXPECT_EQ(LoggedWith("Could not read the configuration " + named), before + 1);
        // A rejected file is dropped as a whole. The third row has a valid first binding, which
        // would show up here if entries were taken one by one before the error was met.
        EXPECT_FALSE(SystemCore::config().QrdBindings.has_value());
        EXPECT_FLOAT_EQ(SystemCore::config().UIProjectScreenSize.x, 1024);
    }
    // A good file after nine bad ones is read normally, so a failed load leaves nothing behind
    // that blocks the next.
    WriteConfig(R"({"onlineId": "cellblock"})");
    EXPECT_EQ(SystemCoreStartup::LoadConfig(MainBase::configFileName).State, ConfigFileState::Read);
    EXPECT_EQ(SystemCore::config().onlineId, "cellblock");
}

// Secret keys do not make the file invalid: the load still ends as Read, the ordinary hockeyAppId
// beside them is taken, and the secret fields keep their defaults.
TEST_F(StartupTest, SecretsAreNeverTakenFromTheFileNorLogged) {
    WriteConfig(R"({"hockeyAppSecret": "hs-5150-secret", "adjustSecretInfo1": 987654321, "adjustSecretId": 4,
                    "SavePassPhraseComplements": ["Leaked"], "hockeyAppId": "crash-app"})");
    EXPECT_EQ(SystemCoreStartup::LoadConfig(MainBase::configFileName).State, ConfigFileState::Read);
    const SystemConfiguration& config = SystemCore::config();
    EXPECT_EQ(config.hockeyAppId, "crash-app");
    EXPECT_EQ(config.hockeyAppSecret, "");
    EXPECT_EQ(config.adjustSecretInfo1, 0);
    EXPECT_EQ(config.adjustSecretId, 0);
    EXPECT_EQ(config.SavePassPhraseComplements, SystemConfiguration().SavePassPhraseComplements);
    // The message names the key so that it can be removed from the file. The searches that follow
    // look for the values themselves, which must not reach the log by any message.
    EXPECT_EQ(LoggedWith("holds the secret hockeyAppSecret: it is ignored"), 1);
    EXPECT_EQ(LoggedWith("holds the secret adjustSecretInfo1: it is ignored"), 1);
    EXPECT_EQ(LoggedWith("hs-5150-secret"), 0);
    EXPECT_EQ(LoggedWith("987654321"), 0);
    EXPECT_EQ(LoggedWith("Leaked"), 0);
}

TEST_F(StartupTest, TheShippedConfigurationReadsAndHoldsNoSecret) {
    // CELLBLOCK_SOURCE_DIR has to be defined by the build, since the test reads the file from the
    // source tree and not from the temporary folders.
    const std::optional<std::string> shipped = Base::File::ReadAllText(std::string(CELLBLOCK_SOURCE_DIR) + "/data/calderZedir.conf");
    ASSERT_TRUE(shipped.has_value());
    // Read is used here instead of Parse because its Parsed alternative also lists the secrets it
    // passed over. The alternative is checked before std::get, which throws on any other one.
    const auto read = ConfigurationFile::Read(*shipped);
    ASSERT_TRUE(std::holds_alternative<ConfigurationFile::Parsed>(read));
    const auto& parsed = std::get<ConfigurationFile::Parsed>(read);
    EXPECT_TRUE(parsed.IgnoredSecrets.empty());
    EXPECT_TRUE(parsed.Config.QrdBindings.has_value());
    EXPECT_TRUE(parsed.Config.LogConfig.has_value());
    EXPECT_TRUE(parsed.Config.amplitudeId.empty());
    EXPECT_TRUE(parsed.Config.adjustId.empty());
}

TEST_F(StartupTest, TheRefreshDelayFollowsTheTreeAndOnlyAPositiveNumberCounts) {
    struct Case {
        const char* tree;
        float delay;
    };
    // A number above zero is used as it stands, fractions included. Zero, a negative number, a
    // text, an object and an absent key all fall back to 300 seconds.
    const Case cases[] = {
        {R"({"system": {"onlineConfigUpdateDelay": 60}})", 60},
        {R"({"system": {"onlineConfigUpdateDelay": 12.5}})", 12.5f},
        {R"({"system": {}})", 300},
        {R"({"system": {"onlineConfigUpdateDelay": 0}})", 300},
        {R"({"system": {"onlineConfigUpdateDelay": -5}})", 300},
        {R"({"system": {"onlineConfigUpdateDelay": "soon"}})", 300},
        {R"({"system": {"onlineConfigUpdateDelay": {"seconds": 60}}})", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        // The cached tree is written before Start, as the start is what loads it. Each case then
        // stops the system so that the next start meets the rewritten file.
        Write(persistent, "patch/config.json", std::string(c.tree));
        Start();
        ASSERT_NE(SystemCoreStartup::onlineConfig, nullptr);
        EXPECT_FLOAT_EQ(SystemCoreStartup::Instance()->onlineConfigUpdateDelaySec(), c.delay);
        Stop();
    }
    // Without a tree, and the path readers over one.
    std::filesystem::remove(persistent + "/patch/config.json");
    Start();
    EXPECT_EQ(SystemCoreStartup::onlineConfig, nullptr);
    EXPECT_FLOAT_EQ(SystemCoreStartup::Instance()->onlineConfigUpdateDelaySec(), 300);
    EXPECT_EQ(SystemCoreStartup::GetOnlineConfigDictionary<Any>("system"), nullptr);
    Stop();
    Write(persistent, "patch/config.json", std::string(R"({"system": {"tracking": {"level": 2, "name": "all"}}})"));
    Start();
    EXPECT_FLOAT_EQ(SystemCoreStartup::GetOnlineConfigProperty<float>("system/tracking/level", 0), 2);
    EXPECT_FLOAT_EQ(SystemCoreStartup::GetOnlineConfigProperty<float>("system/tracking/none", 7), 7);
    const auto tracking = SystemCoreStartup::GetOnlineConfigDictionary<Any>("system/tracking");
    ASSERT_NE(tracking, nullptr);
    // Both level and name are counted, although one is a number and the other a text.
    EXPECT_EQ(tracking->Count(), 2);
}

// The bucket root serves a broken online configuration tree.
class BrokenOnlineTreeTest : public StartupTest {
protected:
    // The answer is delivered normally but its JSON breaks off after two opening braces, so the
    // failure lies in reading the content and not in the transfer.
    void ExtraRoutes() override {
        http.server.Get("/bucket/config.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"system\": {", "application/json");
            ++brokenTreeServed;
        });
    }
    // Atomic because the HTTP server raises it on its own thread while the test reads it.
    std::atomic<int> brokenTreeServed = 0;
};

TEST_F(BrokenOnlineTreeTest, ABrokenDownloadKeepsTheTreeAndItsCacheAndRaisesNoUpdate) {
    const std::string cached = R"({"system": {"onlineConfigUpdateDelay": 60}})";
    // The cached delay of 60 differs from the fallback of 300, so the check at the end tells a
    // kept tree from a dropped one.
    Write(persistent, "patch/config.json", cached);
    Start();
    int updates = 0;
    SystemCoreStartup::Instance()->onOnlineConfigUpdate().Add([&] { ++updates; });
    // Waiting for the rejection in the log makes the following checks meaningful: before the
    // broken answer is handled, zero updates and an unchanged cache would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return LoggedWith("The downloaded config.json is no JSON object") >= 1; }));
    EXPECT_GE(brokenTreeServed.load(), 1);
    EXPECT_EQ(updates, 0);
    ASSERT_NE(SystemCoreStartup::onlineConfig, nullptr);
    EXPECT_FLOAT_EQ(SystemCoreStartup::Instance()->onlineConfigUpdateDelaySec(), 60);
    EXPECT_EQ(Base::File::ReadAllText(persistent + "/patch/config.json"), std::optional<std::string>(cached));
}

// The bucket root serves the online tree the test sets, and counts its downloads.
class OnlineTreeRefreshTest : public StartupTest {
protected:
    // The handler runs on a server thread while the test swaps the tree and resets the count, so
    // both are touched under treeLock.
    void ExtraRoutes() override {
        http.server.Get("/bucket/config.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard guard(treeLock);
            ++treeDownloads;
            res.set_content(servedTree, "application/json");
        });
    }
    // Frames of 0.25 s for that many seconds of game time (a download of the tree in flight is
    // given real time to be answered), then until no download of the tree runs.
    void RunSeconds(float seconds) {
        // Four frames a second: a delay of 10 gives 25 seconds and 100 frames, a delay of 300
        // gives 750 seconds and 3000 frames.
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) {
            if (Patch::PatchManager::Instance()->DownloadManager().GetStatus("config.json") != nullptr)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        // A fatal assertion needs a function returning void, and it leaves this helper only: the
        // calling test goes on after a failure here.
        ASSERT_TRUE(RunUntil([] { return Patch::PatchManager::Instance()->DownloadManager().GetStatus("config.json") == nullptr; }));
    }
    int TreeDownloads() {
        std::lock_guard guard(treeLock);
        return treeDownloads;
    }
    std::mutex treeLock;
    std::string servedTree;
    int treeDownloads = 0;
};

TEST_F(OnlineTreeRefreshTest, EachRefreshWaitsTheTreesDelayOrFiveMinutesWithoutOne) {
    struct Case {
        const char* tree;
        float delay;
    };
    const Case cases[] = {
        {R"({"system": {"onlineConfigUpdateDelay": 10}})", 10},
        {R"({"system": {"onlineConfigUpdateDelay": 0}})", 300},
        {R"({"system": {}})", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        {
            // The guard gets a block of its own so that it is released before Start. The route
            // takes the same lock and could not answer while it was held.
            std::lock_guard guard(treeLock);
            servedTree = c.tree;
            treeDownloads = 0;
        }
        // The cache gets the same text as the server, so the delay is the same before and after
        // the first download.
        Write(persistent, "patch/config.json", std::string(c.tree));
        Start();
        // Downloads at the start and then one delay apart: three within two and a half delays.
        RunSeconds(c.delay * 2.5f);
        // With a delay of 10 the downloads fall at about 0, 10 and 20 seconds and the next would
        // come at 30, past the 25 that were run. A delay of 0 taken literally would give far more
        // than three.
        EXPECT_EQ(TreeDownloads(), 3);
        Stop();
    }
}

}  // namespace
