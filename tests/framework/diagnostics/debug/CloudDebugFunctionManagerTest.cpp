// The cloud debug functions' store against the stand-in backend's prototype store, on the
// frame pump: fetch, save, update cycles, and what they refuse.

#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/online/OnlinePrototypeHelper.h"
#include "framework/script/program/ProgramModule.h"
#include "platform/backend/PrototypeStoreRoutes.h"
#include "platform/engine/Application.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace CloudDebugFunctionManagerTest {

using Framework::Diagnostics::CloudDebugFunction;
using Framework::Diagnostics::DeveloperSettings;
using Manager = Framework::Diagnostics::CloudDebugFunctionManager;
using Helper = Framework::Online::OnlinePrototypeHelper;

constexpr const char* TokenText = "cloud-debug-test-token";
constexpr const char* BlobKey = "com.test.game.cloud_debug_functions";

class CloudDebugFunctionManagerTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddPrototypeStoreRoutes(backend, TokenText); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        Framework::Diagnostics::RegisterDiagnosticsModule();
        QuorScript::RegisterProgramModule();
        Engine::Application::SetIdentifier("com.test.game");
        Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
        Helper::FunctionUrl = backend.HttpsUrl("/dev-prototype-storage");
        Helper::AccessToken = TokenText;
        DeveloperSettings::SetCloudDebugFunctions(true);
        Manager::Reset();
    }
    void TearDown() override {
        Manager::Reset();
        DeveloperSettings::Reset();
        Helper::AccessToken.clear();
        Framework::SystemCore::Updater = {};
        StandInServiceTest::TearDown();
    }
    std::optional<std::string> Stored() { return backend.store().Get(Backend::PrototypeKey(BlobKey)); }
    void Store(const std::string& text) { backend.store().Put(Backend::PrototypeKey(BlobKey), text); }
    // The store commands received so far ("get", "put"), in order.
    std::vector<std::string> Commands() {
        std::vector<std::string> commands;
        for (const Backend::RecordedRequest& r : backend.Requests()) {
            const std::size_t at = r.body.find("\"cmd\": \"");
            commands.push_back(at == std::string::npos ? r.body : r.body.substr(at + 8, 3));
        }
        return commands;
    }
    void FetchNow() {
        bool ended = false;
        Manager::Fetch([&ended] { ended = true; });
        RunUntil([&ended] { return ended; });
    }
    void SaveNow() { Run(Manager::SaveRoutine()); }
    void CyclesEnd() { RunUntil([] { return !Manager::IsUpdating(); }); }
    static std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& f : Manager::functions()) paths.push_back(f->path.value_or("(none)"));
        return paths;
    }
};

TEST_F(CloudDebugFunctionManagerTest, AFetchLoadsTheStoredOrderAndWhatASaveWritesAFetchReadsBack) {
    const std::string stored =
        R"([{"profileId":"b","path":"Tools/Value","codeText":"object GetCurrentValue() { return 5; }","x":1},)"
        R"({"profileId":"a","path":"Cheats/Money/Add","codeText":"void Process() { }","HasProcessFunction":false},)"
        R"({"path":"Empty"}])";
    Store(stored);
    FetchNow();
    EXPECT_TRUE(Manager::fetchSuccess);
    ASSERT_EQ(Paths(), (std::vector<std::string>{"Tools/Value", "Cheats/Money/Add", "Empty"}));
    const auto& list = Manager::functions();
    EXPECT_EQ(list[0]->GetLastValue().As<int>(), 5);
    EXPECT_EQ(list[1]->splitedPath(), (std::vector<std::string>{"Cheats", "Money", "Add"}));
    EXPECT_EQ(list[2]->profileId, std::optional<std::string>(""));  // missing key: the empty text

    // The listing sorts the list itself by path; the compact form, "HasProcessFunction" only as true.
    Manager::GetFunctions();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Cheats/Money/Add", "Empty", "Tools/Value"}));
    const std::string written =
        R"([{"profileId":"a","path":"Cheats/Money/Add","codeText":"void Process() { }","HasProcessFunction":true},)"
        R"({"profileId":"","path":"Empty","codeText":""},)"
        R"({"profileId":"b","path":"Tools/Value","codeText":"object GetCurrentValue() { return 5; }"}])";
    EXPECT_EQ(Manager::GetJsonContent(), std::optional<std::string>(written));
    SaveNow();
    EXPECT_TRUE(Manager::saveSuccess);
    EXPECT_EQ(Stored(), std::optional<std::string>(written));
    EXPECT_EQ(LoggedWith("Post success"), 1);
    Manager::functions().clear();
    FetchNow();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Cheats/Money/Add", "Empty", "Tools/Value"}));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"get", "put", "get"}));
}

TEST_F(CloudDebugFunctionManagerTest, CyclesStartedInOneFrameRunOneAfterTheOtherEachWithItsFetchAndSave) {
    // No blob yet: the store answers 404, the list is empty and the first save creates it.
    Manager::AddFunction(std::string("Tools/One"), std::string("object GetCurrentValue() { return 1; }"));
    Manager::AddEmptyFunction(std::string("Tools/Two"));
    EXPECT_TRUE(Manager::IsUpdating());
    CyclesEnd();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"get", "put", "get", "put"}));
    ASSERT_EQ(Paths(), (std::vector<std::string>{"Tools/One", "Tools/Two"}));
    const auto one = Manager::functions()[0];
    const auto two = Manager::functions()[1];
    EXPECT_EQ(one->GetLastValue().As<int>(), 1);
    EXPECT_EQ(two->codeText, std::optional<std::string>(CloudDebugFunction::newFunctionPlaceHolder));
    for (const auto& f : {one, two}) {
        const std::string id = f->profileId.value_or("");
        ASSERT_EQ(id.size(), 36u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
        EXPECT_EQ(id[14], '4') << id;
    }
    EXPECT_NE(one->profileId, two->profileId);
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find("Tools/Two"), std::string::npos);

    // An unchanged update starts nothing; a change and an empty id each run a cycle.
    const std::size_t sent = backend.Requests().size();
    Manager::UpdateFunction(one->profileId, one->path, one->codeText);
    EXPECT_FALSE(Manager::IsUpdating());
    Frames(2);
    EXPECT_EQ(backend.Requests().size(), sent);
    Manager::UpdateFunction(one->profileId, std::string("Tools/Renamed"), one->codeText);
    Manager::UpdateFunction(std::string(""), std::string("Tools/Three"), std::string(""));
    CyclesEnd();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Tools/Renamed", "Tools/Two", "Tools/Three"}));
    EXPECT_EQ(Manager::functions()[2]->profileId->size(), 36u);
    Manager::RemoveFunction(two->profileId);
    CyclesEnd();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Tools/Renamed", "Tools/Three"}));
    EXPECT_EQ(Stored()->find("Tools/Two"), std::string::npos);
}

TEST_F(CloudDebugFunctionManagerTest, ASaveBeforeAFetchAndAFailedUploadGiveTheirErrors) {
    SaveNow();
    EXPECT_EQ(LoggedWith("Cannot post while fetch have not succeeded"), 1);
    EXPECT_TRUE(backend.Requests().empty());

    Store("[]");
    FetchNow();
    Helper::AccessToken = "wrong";
    SaveNow();
    EXPECT_EQ(LoggedWith("Post FAILED: 401"), 1);
    EXPECT_FALSE(Manager::saveSuccess);
    EXPECT_EQ(Stored(), std::optional<std::string>("[]"));
}

TEST_F(CloudDebugFunctionManagerTest, AFetchThatDidNotReadTheStoredListKeepsItAndItsCycleSavesNothing) {
    const std::string stored = R"([{"profileId":"a","path":"Kept","codeText":""}])";
    struct FailCase {
        const char* name;
        const char* token;      // the token the client sends
        const char* blobText;   // the stored text, none to keep the list above
        const char* logged;
    };
    const FailCase cases[] = {
        {"refused download", "wrong", nullptr, "Failed fetching cloud_debug_functions"},
        {"unreadable text", TokenText, "{not json", "Failed deserialization"},
        {"not an array", TokenText, R"({"path":"x"})", "Failed deserialization"},
        {"JSON null", TokenText, "null", "Failed deserialization"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        Manager::Reset();
        Store(c.blobText ? c.blobText : stored);
        const std::optional<std::string> before = Stored();
        Manager::ApplyJsonContent(stored);
        ASSERT_EQ(Paths(), (std::vector<std::string>{"Kept"}));
        Helper::AccessToken = c.token;
        const int logged = LoggedWith(c.logged);
        Manager::AddEmptyFunction(std::string("Tools/Lost"));
        CyclesEnd();
        EXPECT_FALSE(Manager::fetchSuccess);
        EXPECT_EQ(LoggedWith(c.logged), logged + 1);
        EXPECT_EQ(Paths(), (std::vector<std::string>{"Kept"}));
        EXPECT_EQ(Stored(), before);
        Helper::AccessToken = TokenText;
    }
    EXPECT_EQ(LoggedWith("The change is not applied and nothing is saved"), 4);
    for (const std::string& command : Commands()) EXPECT_EQ(command, "get");
}

TEST_F(CloudDebugFunctionManagerTest, AListThatCannotBeWrittenIsKeptAndNothingIsPosted) {
    Store("[]");
    FetchNow();
    auto bad = std::make_shared<CloudDebugFunction>();
    bad->path = std::string("Bad\xff");
    Manager::functions().push_back(bad);
    EXPECT_EQ(Manager::GetJsonContent(), std::nullopt);
    SaveNow();
    EXPECT_EQ(LoggedWith("Failed serialization"), 2);
    EXPECT_EQ(Manager::functions().size(), 1u);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"get"}));
}

TEST_F(CloudDebugFunctionManagerTest, NothingIsSentWithTheSettingOffOrToAnHttpStore) {
    Store(R"([{"profileId":"a","path":"Remote","codeText":"object GetCurrentValue() { return 1; }"}])");
    struct RefusalCase {
        const char* name;
        bool setting;
        bool http;
        const char* logged;
    };
    const RefusalCase cases[] = {
        {"setting off", false, false, "Cloud debug functions are off"},
        {"http store", true, true, "The prototype store is not reached over https"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperSettings::SetCloudDebugFunctions(c.setting);
        Helper::FunctionUrl = c.http ? backend.HttpUrl("/dev-prototype-storage") : backend.HttpsUrl("/dev-prototype-storage");
        const int logged = LoggedWith(c.logged);
        Manager::Fetch();
        Manager::Save();
        Manager::AddFunction(std::string("x"), std::string(""));
        Manager::UpdateFunction(std::string("a"), std::string("y"), std::string(""));
        Manager::RemoveFunction(std::string("a"));
        Frames(2);
        EXPECT_FALSE(Manager::IsUpdating());
        EXPECT_EQ(LoggedWith(c.logged), logged + 5);
        EXPECT_TRUE(backend.Requests().empty());
        EXPECT_TRUE(Manager::functions().empty());
    }
    // Applying a text compiles code too: refused while the setting is off.
    DeveloperSettings::SetCloudDebugFunctions(false);
    Manager::ApplyJsonContent(R"([{"path":"Local","codeText":"object GetCurrentValue() { return 1; }"}])");
    EXPECT_TRUE(Manager::functions().empty());
}

}  // namespace CloudDebugFunctionManagerTest
