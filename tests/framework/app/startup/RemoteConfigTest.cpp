// The remote configuration against the stand-in backend's "zrt-remote-config" function (on
// 127.0.0.1, started and stopped by the test; MessagePack in and out, scripted per test) with
// its cache in a temporary persistent folder; the forced-update rule's decision, its reading
// of an answer and the configuration-tree variant.

#include "framework/app/startup/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/AppVersion.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/DeprecationSystemConfigTree.h"
#include "framework/app/startup/DeprecationSystemGoogleCloud.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/util/JsonConfigTree.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Application.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using Framework::Json;
using Framework::RemoteConfig;
using Framework::DeprecatedVersions::DeprecationResponse;
using Framework::DeprecatedVersions::DeprecationSystemConfigTree;
using Framework::DeprecatedVersions::DeprecationSystemGoogleCloud;
using Engine::RuntimePlatform;

// The backend's store knows the function by this name, and the recorded requests show it as the
// path below, which is the same name after a slash. The two must be changed together.
constexpr const char* kFunction = "prod-zrt-remote-config";
constexpr const char* kPath = "/prod-zrt-remote-config";

// The upper bound is fixed at 9.9.9 and both lists are absent, so two rules differ only in force
// and lower bound and can be compared as a whole.
RemoteConfig::Response Rule(bool force, const char* min) {
    RemoteConfig::Response response;
    response.deprecation = DeprecationResponse{force, std::string(min), std::string("9.9.9"), std::nullopt, std::nullopt};
    return response;
}

// A reader that adds its mark to the request and keeps what it was given.
class Reader : public RemoteConfig::IRemoteConfig {
public:
    explicit Reader(std::string mark) : _mark(std::move(mark)) {}
    // emplace starts a fresh part each time, so with several readers the mark of the last one is
    // what remains in the request.
    void FillRequest(RemoteConfig::Request& request) override {
        request.deprecation.emplace();
        request.deprecation->version += _mark;
    }
    // A null pointer stands for a failed fetch and is kept as an empty entry. The number of
    // entries thus shows how often the reader was told, failures included.
    void ParseResponse(const RemoteConfig::Response* response) override {
        given.push_back(response != nullptr ? std::optional<RemoteConfig::Response>(*response) : std::nullopt);
    }
    std::vector<std::optional<RemoteConfig::Response>> given;

private:
    std::string _mark;
};

// Connects the static RemoteConfig to this test's updater, cloud function service and temporary
// cache folder. A test scripts an answer, schedules an update and runs frames until idle, then
// compares three places: what the readers were given, the current configuration and the cache
// file.
class RemoteConfigTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
        // Readers, flags and the current configuration are static, so leftovers of an earlier test
        // must go before this one registers its own.
        RemoteConfig::Reset();
        online->AddComponent<Framework::Online::CloudFunctionService>();
    }
    void TearDown() override {
        RemoteConfig::Reset();
        // The static handle refers to this fixture's updater and is emptied before the base class
        // tears down.
        Framework::SystemCore::Updater = {};
        StandInServiceTest::TearDown();
    }
    // Replaces the function's answer for the calls that follow. The bytes come from the client's
    // own MessagePack serializer, so both sides agree on the layout.
    void Answer(const RemoteConfig::Response& response) {
        const auto bytes = core->MessagePack().Serialize(response);
        Backend::SetFunctionAnswer(backend.store(), kFunction, std::string(bytes.begin(), bytes.end()));
    }
    // The cache is JSON although the answers travel as MessagePack. No file gives an empty result,
    // while a damaged one throws and fails the test.
    std::optional<RemoteConfig::Response> Cache() const {
        const auto bytes = Base::FileSystem::Current()->ReadAllBytes(RemoteConfig::configFilePath());
        if (!bytes) return std::nullopt;
        return Json::parse(bytes->begin(), bytes->end()).get<RemoteConfig::Response>();
    }
    // The index counts from zero among the requests to this function only, whatever else was sent.
    // Asking for one that was not sent throws.
    RemoteConfig::Request SentRequest(std::size_t i) const {
        std::vector<std::string> bodies;
        for (const auto& r : backend.Requests())
            if (r.path == kPath) bodies.push_back(r.body);
        const std::string& body = bodies.at(i);
        return core->MessagePack().Deserialize<RemoteConfig::Request>(std::vector<std::uint8_t>(body.begin(), body.end()));
    }
    void RunUntilIdle() {
        // Global and custom updates have a flag each, and both must be down before the results can
        // be compared.
        RunUntil([] { return !RemoteConfig::isUpdatingGlobal && !RemoteConfig::isUpdatingCustom; }, 100000);
        Frames(2);  // waiting asks see the flags cleared
    }

    CoreTests::TempFolder folder;
};

// The backend answers from the data folder's files, as cellblock-backend does.
class RemoteConfigFromDataTest : public RemoteConfigTest {
protected:
    void AddFirstRoutes() override { AddDataFolderFunctions(); }
};

TEST_F(RemoteConfigFromDataTest, TheBackendsDataFileGivesTheForcedUpdateRuleWhichSparesThisVersion) {
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(DataFolder() / "backend" / "remote-config.json"))["deprecation"];
    // The rule must exist before Initialize: it enters itself among the readers when it is built,
    // and that is how the answer reaches it.
    DeprecationSystemGoogleCloud rule;
    RemoteConfig::Initialize();
    RunUntilIdle();
    // Both levels are optional, and the next line reads through them.
    ASSERT_TRUE(RemoteConfig::currentConfig && RemoteConfig::currentConfig->deprecation);
    const DeprecationResponse& fetched = *RemoteConfig::currentConfig->deprecation;
    EXPECT_EQ(fetched.force, file["force"].get<bool>());
    EXPECT_EQ(fetched.min, file["min"].get<std::string>());
    EXPECT_EQ(fetched.max, file["max"].get<std::string>());
    EXPECT_EQ(Cache(), RemoteConfig::currentConfig);
    // The lower bound belongs to the deprecated range, so the file's own minimum must be refused.
    EXPECT_TRUE(rule.IsVersionDeprecated(RuntimePlatform::Android, file["min"].get<std::string>()));
    // The range in the data file must leave out the version being built. If raising the bounds
    // breaks this, the message shows the version concerned.
    EXPECT_FALSE(rule.IsGameVersionDeprecated()) << Framework::AppVersion::VersionName();
}

TEST_F(RemoteConfigTest, AFirstStartWarnsOnceAGoodUpdateWritesTheCacheAndTheNextStartReadsItBeforeAsking) {
    Reader reader("a");
    RemoteConfig::configs().push_back(&reader);
    Answer(Rule(true, "1.0.0"));
    RemoteConfig::Initialize();
    // There is no cache on a first start: that is logged once, the readers are told nothing yet,
    // and the update goes ahead.
    EXPECT_EQ(LoggedWith("Could not file local copy of remoteConfig.json from Exception:"), 1);
    EXPECT_TRUE(reader.given.empty());
    RunUntilIdle();
    ASSERT_EQ(reader.given.size(), 1u);
    EXPECT_EQ(reader.given[0], Rule(true, "1.0.0"));
    EXPECT_EQ(Cache(), Rule(true, "1.0.0"));
    EXPECT_EQ(RemoteConfig::currentConfig, Rule(true, "1.0.0"));
    ASSERT_TRUE(SentRequest(0).deprecation);
    // The mark shows that the registered reader filled in the request before it was sent.
    EXPECT_EQ(SentRequest(0).deprecation->version, "a");

    // The next start: the readers have the cached answer before anything is sent.
    RemoteConfig::Reset();
    Reader next("b");
    RemoteConfig::configs().push_back(&next);
    RemoteConfig::Initialize();
    // No frame has run since Initialize, so this answer can only come from the cache file.
    ASSERT_EQ(next.given.size(), 1u);
    EXPECT_EQ(next.given[0], Rule(true, "1.0.0"));
    // Still one in total: the second start found its file and had nothing to warn about.
    EXPECT_EQ(LoggedWith("Could not file local copy"), 1);
    // Lets the update started by Initialize finish while the local reader it reports to still
    // exists.
    RunUntilIdle();
}

TEST_F(RemoteConfigTest, GlobalAsksAreMergedCustomAsksQueuedAndCustomAnswersKeptApart) {
    Reader reader("g");
    RemoteConfig::configs().push_back(&reader);
    Answer(Rule(false, "1.0.0"));
    // Both asks are made before a frame runs, and they end in one request and one call to the
    // reader.
    RemoteConfig::ScheduleUpdate();
    RemoteConfig::ScheduleUpdate();
    RunUntilIdle();
    EXPECT_EQ(backend.CountOf("POST", kPath), 1u);
    EXPECT_EQ(reader.given.size(), 1u);

    // The new answer differs from the cached one in both force and bound, so a custom answer that
    // leaked into the cache or the current configuration would show.
    Answer(Rule(true, "2.0.0"));
    std::vector<std::string> order;
    auto fill = [](const char* mark) {
        return [mark](RemoteConfig::Request& r) { r.deprecation.emplace().version = mark; };
    };
    // Writes the mark with a plus for a forced rule and a minus for no answer or an unforced one,
    // so one text shows order and content together.
    auto take = [&order](const char* mark) {
        return [&order, mark](const RemoteConfig::Response* answer) {
            order.push_back(std::string(mark) + (answer != nullptr && answer->deprecation->force ? "+" : "-"));
        };
    };
    RemoteConfig::ScheduleCustomUpdate(fill("one"), take("one"));
    RemoteConfig::ScheduleCustomUpdate(fill("two"), take("two"));
    // Scheduling alone calls nobody back: the answers come in later frames.
    EXPECT_EQ(order.size(), 0u);
    RunUntil([&] { return order.size() == 2; }, 100000);
    EXPECT_EQ(order, (std::vector<std::string>{"one+", "two+"}));
    // One global request and two custom ones. Custom asks are not merged, since each fills its own
    // request and takes its own answer.
    EXPECT_EQ(backend.CountOf("POST", kPath), 3u);
    // Request 0 was the merged global one, so the custom requests begin at 1 and keep the order in
    // which they were scheduled.
    EXPECT_EQ(SentRequest(1).deprecation->version, "one");
    EXPECT_EQ(SentRequest(2).deprecation->version, "two");
    // Neither cached nor given to the readers.
    EXPECT_EQ(reader.given.size(), 1u);
    EXPECT_EQ(Cache(), Rule(false, "1.0.0"));
    EXPECT_EQ(RemoteConfig::currentConfig, Rule(false, "1.0.0"));
}

TEST_F(RemoteConfigTest, AFailedFetchAfterAGoodOneKeepsTheCacheAndTellsEveryReaderWithNone) {
    Reader first("1"), second("2");
    RemoteConfig::configs() = {&first, &second};
    Answer(Rule(false, "1.2.0"));
    RemoteConfig::ScheduleUpdate();
    RunUntilIdle();
    backend.store().Delete(std::string("function/") + kFunction);  // 404 from now on
    RemoteConfig::ScheduleUpdate();
    RunUntilIdle();
    for (const Reader* reader : {&first, &second}) {
        ASSERT_EQ(reader->given.size(), 2u);
        // The second entry of each reader is the failed fetch, told as a null response, while the
        // good answer stays as the first.
        EXPECT_EQ(reader->given[1], std::nullopt);
    }
    // Logged once for the fetch, not once for each reader.
    EXPECT_EQ(LoggedWith("Fetch failed"), 1);
    // A failure replaces neither the file nor the current configuration, so the next start still
    // has the last good rule.
    EXPECT_EQ(Cache(), Rule(false, "1.2.0"));
    EXPECT_EQ(RemoteConfig::currentConfig, Rule(false, "1.2.0"));
}

TEST_F(RemoteConfigTest, TheRuleAsksForItsPlatformAndTakesTheCustomAnswer) {
    Framework::AppVersion::SetVersionName("1.3.0");
    DeprecationSystemGoogleCloud rule;
    // Building the rule is enough to register it, and after the reset in SetUp it is the sole
    // reader.
    ASSERT_EQ(RemoteConfig::configs(), std::vector<RemoteConfig::IRemoteConfig*>{&rule});
    // Not forced, so the verdict below rests on the bounds alone.
    Answer(Rule(false, "1.0.0"));
    bool finished = false;
    Run(rule.UpdateDeprecationInfoImpl(RuntimePlatform::IPhonePlayer, [&] { finished = true; }), updater);
    EXPECT_TRUE(finished);
    RunUntilIdle();
    const auto sent = SentRequest(0).deprecation;
    ASSERT_TRUE(sent);
    // The platform is the one passed in, written as the name of its enum value.
    EXPECT_EQ(sent->platform, "IPhonePlayer");
    EXPECT_TRUE(sent->master);
    EXPECT_EQ(sent->version, "1.3.0");
    EXPECT_TRUE(rule.IsGameVersionDeprecated());  // 1.3.0 within 1.0.0 .. 9.9.9
    // The version name is global, so it is put back to empty for the tests that follow.
    Framework::AppVersion::SetVersionName("");
}

// The decision and the reading of answers, without a backend.
struct DecisionCase {
    const char* name;
    DeprecationResponse rule;
    const char* version;
    bool deprecated;
};

using Texts = std::vector<std::string>;

TEST(DeprecationRuleTest, TheDecisionTakesItsStepsInOrderWithBothBoundsIncluded) {
    // The fields are force, lower bound, upper bound, exceptions and named versions, in that
    // order.
    const DeprecationResponse bounds{false, "1.2.0", "1.4.5", std::nullopt, std::nullopt};
    // 1.5.0 stands in both lists and lies within the bounds, so it shows which list wins. 3.0.0 is
    // named but lies outside the bounds, and x is no version at all.
    const DeprecationResponse lists{false, "1.0.0", "2.0.0", Texts{"1.5.0", "x"}, Texts{"1.5.0", "3.0.0", "x"}};
    // Force comes first and holds even for text that is no version. A named version comes next,
    // matched as text, so x is found and 1.5.0 is deprecated despite its exception. The bounds
    // come last and need three readable numbers: 1.3, 1.3.x and 1.-3.0 all count as not
    // deprecated.
    const std::vector<DecisionCase> cases = {
        {"forced readable", {true, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "7.0.0", true},
        {"forced unreadable", {true, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "junk", true},
        {"lower bound", bounds, "1.2.0", true},
        {"upper bound", bounds, "1.4.5", true},
        {"above", bounds, "1.4.6", false},
        {"below", bounds, "1.1.9", false},
        {"two parts", bounds, "1.3", false},
        {"not a number", bounds, "1.3.x", false},
        {"negative", bounds, "1.-3.0", false},
        {"empty", bounds, "", false},
        {"in both lists", lists, "1.5.0", true},
        {"specific outside bounds", lists, "3.0.0", true},
        {"unreadable specific", lists, "x", true},
        {"within bounds", lists, "1.6.0", true},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rule for each case, because a rule keeps its former bounds when an answer does not
        // bring readable ones.
        DeprecationSystemGoogleCloud rule;
        RemoteConfig::Response response;
        response.deprecation = c.rule;
        rule.ParseResponse(&response);
        for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer})
            EXPECT_EQ(rule.IsVersionDeprecated(platform, c.version), c.deprecated);
        // Starts as the opposite of what is expected, so a callback that never runs fails the
        // case.
        bool told = !c.deprecated;
        // The flag passed in is wrong on purpose: the callback must carry the rule's own decision
        // and not repeat the argument.
        rule.DeprecateVersion(RuntimePlatform::Android, c.version, !c.deprecated,
                              [&](RuntimePlatform, const std::string&, bool deprecated) { told = deprecated; });
        EXPECT_EQ(told, c.deprecated);
    }
    // Without an answer nothing above 0.0.0 is deprecated.
    DeprecationSystemGoogleCloud fresh;
    // A fresh rule has both bounds at 0.0.0 and includes them, so exactly that version is caught
    // and 0.0.1 is already above.
    EXPECT_TRUE(fresh.IsVersionDeprecated(RuntimePlatform::Android, "0.0.0"));
    EXPECT_FALSE(fresh.IsVersionDeprecated(RuntimePlatform::Android, "0.0.1"));
}

class DeprecationReadingTest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(DeprecationReadingTest, AnUnreadableBoundKeepsItsValueWhileTheRestIsTakenAndTheAnswerIsTraced) {
    DeprecationSystemGoogleCloud rule;
    RemoteConfig::Response response;
    response.deprecation = DeprecationResponse{false, "1.2.0", "1.4.5", Texts{"1.3.0"}, std::nullopt};
    rule.ParseResponse(&response);
    // The second answer has an unreadable lower bound, a new upper bound, no exceptions and two
    // named versions, so each field shows whether it was kept, replaced or cleared.
    response.deprecation = DeprecationResponse{true, "abc", "2.0.1", std::nullopt, Texts{"a", "b"}};
    rule.ParseResponse(&response);
    // Still the 1.2.0 of the first answer, as abc could not be read.
    EXPECT_EQ(rule.deprecatedVersionMin, (DeprecationSystemGoogleCloud::Version{1, 2, 0}));
    EXPECT_EQ(rule.deprecatedVersionMax, (DeprecationSystemGoogleCloud::Version{2, 0, 1}));
    EXPECT_TRUE(rule.forcedDeprecation);
    // Unlike a bound, a list missing from the answer is not kept: the 1.3.0 of the first answer is
    // gone.
    EXPECT_EQ(rule.deprecatedVersionExceptions, std::nullopt);
    EXPECT_EQ(rule.deprecatedVersionSpecifics, (Texts{"a", "b"}));
    // The trace shows the answer as received, so the minimum reads abc although 1.2.0 stays in
    // force.
    EXPECT_EQ(LoggedWith("Fetch Success:\nForcedDeprecation: True\nMin: abc\nMax: 2.0.1\nExceptions: null\nSpecifics: a, b"), 1);

    // No answer, or one without the rule's part: kept.
    rule.ParseResponse(nullptr);
    // The assignment empties the response and the call then gets its address: an answer is
    // present, but without the part this rule reads.
    rule.ParseResponse(&(response = RemoteConfig::Response{}));
    EXPECT_EQ(LoggedWith("No data fetched"), 2);
    EXPECT_TRUE(rule.forcedDeprecation);
}

TEST_F(DeprecationReadingTest, TheConfigurationTreeVariantReadsOneFlagForTheRunningVersion) {
    Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
    Framework::AppVersion::SetVersionName("1.0.0");
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    DeprecationSystemConfigTree rule;
    // Without a tree there is no flag to read, and nothing is deprecated.
    EXPECT_FALSE(rule.IsGameVersionDeprecated());
    rule.onlineTree = Framework::JsonConfigTree(nlohmann::json::parse(R"({"framework":{"isDeprecated":true}})"));
    struct Case {
        RuntimePlatform platform;
        const char* version;
        bool deprecated;
    };
    // The flag is set in all three cases, yet it counts only when both platform and version are
    // those of the running game, here Android and 1.0.0.
    for (const Case c : {Case{RuntimePlatform::Android, "1.0.0", true}, Case{RuntimePlatform::Android, "1.0.1", false},
                         Case{RuntimePlatform::IPhonePlayer, "1.0.0", false}})
        EXPECT_EQ(rule.IsVersionDeprecated(c.platform, c.version), c.deprecated);
    std::vector<bool> told;
    // The rule would decide true for this pair, but false is passed in and false must come back:
    // this variant hands on the caller's flag, where the cloud variant gives its own decision.
    rule.DeprecateVersion(RuntimePlatform::Android, "1.0.0", false,
                          [&](RuntimePlatform, const std::string&, bool deprecate) { told.push_back(deprecate); });
    Frames(2);
    // Exactly one entry, so the callback ran once within the two frames.
    EXPECT_EQ(told, std::vector<bool>{false});
    rule.onlineTree = nullptr;
    EXPECT_FALSE(rule.IsGameVersionDeprecated());
    Framework::AppVersion::SetVersionName("");
    Framework::SystemCore::Updater = {};
}

// The start-up puts its own rule into the static pointer when it is built. On destruction it
// clears the pointer only if that rule is still the one installed.
TEST(DeprecationRuleTest, TheCoresStartUpIsTheCoresRuleWhileItExistsAndARuleInstalledSinceStays) {
    Framework::SystemCore::deprecationSystem = nullptr;
    {
        Framework::SystemCoreStartup startup;
        EXPECT_EQ(Framework::SystemCore::deprecationSystem, startup.deprecationSystem.get());
    }
    // The startup owned the rule and is gone with its block, so the pointer must not keep
    // referring to it.
    EXPECT_EQ(Framework::SystemCore::deprecationSystem, nullptr);
    DeprecationSystemConfigTree own;
    {
        Framework::SystemCoreStartup startup;
        // Installed while the startup lives, so its destructor finds a rule that is not its own
        // and has to leave it.
        Framework::SystemCore::deprecationSystem = &own;
    }
    EXPECT_EQ(Framework::SystemCore::deprecationSystem, &own);
    // The rule is local to this test, and the static pointer would outlive it.
    Framework::SystemCore::deprecationSystem = nullptr;
}

}  // namespace
