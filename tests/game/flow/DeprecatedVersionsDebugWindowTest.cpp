// The forced-update window of the debug layout file over a rule of the test's own: the rows
// of the typed range after each refresh it asks for, the platforms' states and their clicks,
// the environment label, and bounds that are no versions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/app/IDeprecationSystem.h"
#include "framework/app/SystemCore.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/game/flow/WindowsUI.h"

namespace DeprecatedVersionsDebugWindowTest {

using namespace Framework::QuorWin;
using Engine::RuntimePlatform;
using Framework::Diagnostics::DebugWindows;
using Framework::UI::UIManager;
using Framework::UI::UIUtils;

// A rule that answers from its own set and finishes refreshes and requests when told.
class TestRule : public Framework::IDeprecationSystem {
public:
    // The callback is kept and not called, so a test decides when a refresh ends and can count how
    // many the window has asked for.
    void UpdateDeprecationInfo(CheckFinished onCheckFinished) override { refreshes.push_back(std::move(onCheckFinished)); }
    bool IsUpdatingDeprecationInfo() override { return updating; }
    // The version is compared as exact text, separately for each platform.
    bool IsVersionDeprecated(RuntimePlatform platform, const std::string& version) override {
        return deprecated.count({platform, version}) > 0;
    }
    void DeprecateVersion(RuntimePlatform platform, const std::string& version, bool deprecate,
                          VersionChecked onCheckFinished) override {
        // The request is recorded at once, but the set changes only when the stored answer runs.
        // That gap lets a test look at the rows between the click and the reply.
        asked.emplace_back(platform, version, deprecate);
        // The platform, the version and the callback are copied, because the answer runs after
        // this call has returned and its reference arguments may be gone.
        answers.push_back([=, this] {
            if (deprecate)
                deprecated.insert({platform, version});
            else
                deprecated.erase({platform, version});
            onCheckFinished(platform, version, deprecate);
        });
    }
    void FinishRefreshes() {
        // Taken out of the member before running, because a callback may ask for another refresh.
        // Adding to the vector being looped over could invalidate the loop, and a new request now
        // waits for the next call.
        auto finished = std::move(refreshes);
        refreshes.clear();
        for (auto& f : finished) f();
    }

    bool updating = false;
    std::set<std::pair<RuntimePlatform, std::string>> deprecated;
    std::vector<CheckFinished> refreshes;
    std::vector<std::tuple<RuntimePlatform, std::string, bool>> asked;
    std::vector<std::function<void()>> answers;
};

class DeprecatedVersionsDebugWindowTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        GameFlowTests::StartWindowsUI(true);
        // The pointer refers to a member of the fixture, so it must be set before a window opens
        // and cleared in TearDown, before the fixture is destroyed.
        Framework::SystemCore::deprecationSystem = &rule;
    }
    void TearDown() override {
        // The windows stop while the rule is still installed, and only then is the pointer
        // cleared.
        GameFlowTests::StopWindowsUI();
        Framework::SystemCore::deprecationSystem = nullptr;
        UpdateLoopTest::TearDown();
    }
    std::shared_ptr<QRWContainer> Open() {
        auto window = UIManager::Instance()->SwitchScreen("DeprecatedVersionsDebug", DebugWindows::DebugLayer);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Typing the bounds does not change the rows by itself. They are taken up when a refresh
    // finishes, so a test may set them between Open and FinishRefreshes.
    void Bounds(const std::shared_ptr<QRWContainer>& window, const char* from, const char* to) {
        dynamic_cast<QRWEditText*>(window->FindChild("FromEditText", true).get())->SetText(from);
        dynamic_cast<QRWEditText*>(window->FindChild("ToEditText", true).get())->SetText(to);
    }
    static std::vector<std::shared_ptr<QRWElement>> Rows(const std::shared_ptr<QRWContainer>& window) {
        const auto children = dynamic_cast<QRWContainer*>(window->FindChild("ScrollArea", true).get())->Children();
        // Copied into a vector of shared pointers, which keeps the rows usable however the
        // window's own list changes.
        return {children.begin(), children.end()};
    }
    static std::vector<std::string> Versions(const std::shared_ptr<QRWContainer>& window) {
        std::vector<std::string> out;
        for (const auto& row : Rows(window))
            out.push_back(UIUtils::GetText(dynamic_cast<QRWContainer*>(row.get())->FindChild("Version", true).get()));
        return out;
    }
    // The caption and colour of each platform of a row, in row order.
    static std::vector<std::pair<std::string, std::string>> States(const std::shared_ptr<QRWElement>& row) {
        std::vector<std::pair<std::string, std::string>> out;
        // This order fixes the positions in every PlatformStates below: 0 is Windows, 1 is Android
        // and 2 is IPhone.
        for (const char* id : {"Windows", "Android", "IPhone"}) {
            auto button = dynamic_cast<QRWContainer*>(row.get())->FindChild(id, true);
            out.emplace_back(UIUtils::GetText(button.get()), button->Color.value_or(""));
        }
        return out;
    }
    static std::shared_ptr<QRWElement> Platform(const std::shared_ptr<QRWElement>& row, const char* id) {
        return dynamic_cast<QRWContainer*>(row.get())->FindChild(id, true);
    }

    TestRule rule;
};

using PlatformStates = std::vector<std::pair<std::string, std::string>>;
// The caption and the colour of each state as States returns them, so that one comparison checks
// both.
const std::pair<std::string, std::string> kActive{"Active", "00FF00"}, kDeprecated{"Deprecated", "FF0000"},
    kWaiting{"Waiting...", "999999"};

TEST_F(DeprecatedVersionsDebugWindowTest, RowsOfTheRangeComeHighestFirstAfterEachRefreshTheWindowAsksFor) {
    auto window = Open();
    // Opening the window asks for one refresh by itself, and there are no rows until that refresh
    // finishes.
    ASSERT_EQ(rule.refreshes.size(), 1u);
    EXPECT_TRUE(Rows(window).empty());
    rule.FinishRefreshes();
    EXPECT_EQ(Versions(window).size(), 10u);

    // Three one-digit components count like a decimal number: 1.2.0 down to 1.1.8 is 120, 119,
    // 118, so 1.1.9 follows 1.2.0, and 0.9.9 follows 1.0.0. Both bounds are included, and their
    // order does not matter.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"1.2.0", "1.1.8", {"1.2.0", "1.1.9", "1.1.8"}},
        {"1.1.8", "1.2.0", {"1.2.0", "1.1.9", "1.1.8"}},
        {"1.0.2", "1.0.2", {"1.0.2"}},
        {"1.0.0", "0.9.9", {"1.0.0", "0.9.9"}},
    };
    for (const auto& [from, to, versions] : cases) {
        SCOPED_TRACE(std::string(from) + " .. " + to);
        Bounds(window, from, to);
        window->FindChild("Refresh", true)->OnClick();
        // FinishRefreshes emptied the list before, so a size of 1 means that this click asked
        // exactly once.
        ASSERT_EQ(rule.refreshes.size(), 1u);
        rule.FinishRefreshes();
        EXPECT_EQ(Versions(window), versions);
    }
}

TEST_F(DeprecatedVersionsDebugWindowTest, BoundsThatAreNoVersionsLeaveTheRowsAndAreLogged) {
    auto window = Open();
    Bounds(window, "1.0.1", "1.0.0");
    // Valid bounds first build the two rows that the bad ones must leave in place.
    rule.FinishRefreshes();
    // One bound has a component of two digits, one has no components and one has a letter. The
    // other bound stays valid throughout.
    for (const char* from : {"1.10.2", "", "1.x.0"}) {
        SCOPED_TRACE(from);
        Bounds(window, from, "1.0.0");
        window->FindChild("Refresh", true)->OnClick();
        rule.FinishRefreshes();
        EXPECT_EQ(Versions(window), (std::vector<std::string>{"1.0.1", "1.0.0"}));
    }
    // One message for each of the three bad bounds, and none for the valid refresh before them.
    EXPECT_EQ(LoggedWith("Not a version of one-digit components"), 3);
}

TEST_F(DeprecatedVersionsDebugWindowTest, EachPlatformShowsTheRulesAnswerAndAClickAsksForTheOppositeState) {
    rule.deprecated = {{RuntimePlatform::Android, "1.0.1"}};
    auto window = Open();
    Bounds(window, "1.0.1", "1.0.0");
    rule.FinishRefreshes();
    // The same row objects are read again after the clicks and the answers, so the window has to
    // update them in place.
    const auto rows = Rows(window);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(States(rows[0]), (PlatformStates{kActive, kDeprecated, kActive}));
    EXPECT_EQ(States(rows[1]), (PlatformStates{kActive, kActive, kActive}));

    Platform(rows[0], "Android")->OnClick();  // "Deprecated": asks for it to be active again
    Platform(rows[1], "IPhone")->OnClick();   // "Active": asks for it to be deprecated
    EXPECT_EQ(rule.asked, (std::vector<std::tuple<RuntimePlatform, std::string, bool>>{
                              {RuntimePlatform::Android, "1.0.1", false}, {RuntimePlatform::IPhonePlayer, "1.0.0", true}}));
    EXPECT_EQ(States(rows[1]), (PlatformStates{kActive, kActive, kActive}));  // shown again at once: unchanged so far
    // Each answer changes the rule's set and then calls the window back. The new states appear
    // without another refresh.
    for (auto& answer : rule.answers) answer();
    EXPECT_EQ(States(rows[0]), (PlatformStates{kActive, kActive, kActive}));
    EXPECT_EQ(States(rows[1]), (PlatformStates{kActive, kActive, kDeprecated}));
    Platform(rows[0], "Windows")->OnClick();
    EXPECT_EQ(std::get<0>(rule.asked.back()), RuntimePlatform::WindowsPlayer);
}

TEST_F(DeprecatedVersionsDebugWindowTest, WhileTheRuleRefreshesEveryPlatformWaitsAndItsClickAsksNothing) {
    auto window = Open();
    Bounds(window, "1.0.0", "1.0.0");
    // Set before the refresh finishes, so the rows are built while the rule still reports that it
    // is updating.
    rule.updating = true;
    rule.FinishRefreshes();
    const auto rows = Rows(window);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(States(rows[0]), (PlatformStates{kWaiting, kWaiting, kWaiting}));
    Platform(rows[0], "Android")->OnClick();
    EXPECT_TRUE(rule.asked.empty());
    rule.updating = false;
    // What the button shows decides what a click does. The rule is ready again, but the button
    // still waits, so this click only brings it up to date and a further one would be needed to
    // ask for a change.
    Platform(rows[0], "Android")->OnClick();  // still "Waiting...": it asks nothing and shows the answer
    EXPECT_TRUE(rule.asked.empty());
    EXPECT_EQ(States(rows[0])[1], kActive);
}

TEST_F(DeprecatedVersionsDebugWindowTest, TheEnvironmentLabelShowsTheApplicationsEnvironmentInYellow) {
    for (const char* environment : {"PROD", "QA"}) {
        SCOPED_TRACE(environment);
        // Set before the window opens, and each environment gets a window of its own. The label
        // keeps the colour mark [ffff00] in its text.
        Framework::AppVersion::SetEnvironment(environment);
        auto window = Open();
        EXPECT_EQ(UIUtils::GetText(window->FindChild("Environment", true).get()),
                  std::string("Environment: [ffff00]") + environment);
        UIManager::Instance()->CloseScreen(window.get());
    }
    // The environment is static, so it is put back for the tests that follow.
    Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
}

TEST_F(DeprecatedVersionsDebugWindowTest, WithoutARuleTheWindowListsNothingAndSaysWhy) {
    // SetUp has installed the rule, so it is taken away again before the window opens.
    Framework::SystemCore::deprecationSystem = nullptr;
    auto window = Open();
    EXPECT_TRUE(Rows(window).empty());
    EXPECT_EQ(LoggedWith("No forced-update rule is installed"), 1);
}

}  // namespace DeprecatedVersionsDebugWindowTest
