// The debug layout file and the scripts of its windows, run in the toolkit.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/util/StringHelper.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/AdvertisingFront.h"
#include "framework/app/AppVersion.h"
#include "framework/app/TrustedClock.h"
#include "framework/diagnostics/debug/DebugAdsScripts.h"
#include "framework/diagnostics/debug/DebugTrustedClockScripts.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/DebugCalderWindows.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/game/flow/WindowsUI.h"
#include "tests/framework/user/UserRecordInstall.h"

namespace DebugCalderWindowsTest {

using namespace Framework::QuorWin;
using Framework::Diagnostics::DebugWindows;
using Framework::UI::UIManager;

// The window's id and the element's path are joined behind a fixed prefix. Slashes and hyphens
// both become underscores, as in "Debug-EmptyBlackScreen" with "BG1".
TEST(DebugCalderLayoutTest, ScriptClassesAreNamedByWindowAndPathAndEveryScriptedElementHasOne) {
    EXPECT_EQ(DebugWindows::ScriptClassName("AdsDebug", "Root1/AdType1/AdShowButton"),
              "CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton");
    EXPECT_EQ(DebugWindows::ScriptClassName("Debug-EmptyBlackScreen", "BG1"),
              "CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1");

    // The script types must be registered before the walk, because GetType below looks them up by
    // name.
    Framework::Diagnostics::RegisterDiagnosticsModule();
    int scripted = 0;
    std::vector<std::shared_ptr<QRWElementModel>> pending;
    for (const auto& window : Game::DebugCalderWindows()) pending.push_back(window);
    // Walks the model trees with an explicit stack. The visiting order does not matter, since each
    // model is checked on its own.
    while (!pending.empty()) {
        const std::shared_ptr<QRWElementModel> model = pending.back();
        pending.pop_back();
        if (auto container = std::dynamic_pointer_cast<QRWContainerModel>(model))
            for (const auto& child : container->Children) pending.push_back(child);
        // A container without a script still counts for its children, which were pushed above
        // before this skip.
        if (!model->Script) continue;
        ++scripted;
        // The leading "@" marks a script class and is cut off below to form the type name. An
        // ASSERT here stops at once on a script of another form, an empty one included.
        ASSERT_EQ(model->Script->substr(0, 1), "@") << *model->Id;
        EXPECT_NE(Framework::TypeRegistry::Instance().GetType("Framework.Diagnostics." + model->Script->substr(1)),
                  nullptr)
            << *model->Script;
    }
    // Pins the number of scripted elements, so a walk that found none could not pass. It changes
    // when a scripted element is added to the layout or removed from it.
    EXPECT_EQ(scripted, 38);
}

class DebugWindowsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The base fixture comes up first and goes down last, so the update loop is there for as long
    // as the UI is.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        windows = GameFlowTests::StartWindowsUI(true);
    }
    // These settings are static and would leak into the next test. The advertising functions and
    // the clock source also capture locals of the test body by reference. Those locals are gone
    // when this runs, so both are replaced before the UI is stopped.
    void TearDown() override {
        Framework::AdvertisingFront::Installed = {};
        Framework::TrustedClock::DebugOnlineDisabled = false;
        Framework::GameLogicProvider::Reset();
        Framework::Save::SaveManager::Instance().Reset();  // the user record's storages
        Base::Clock::ResetSource();
        GameFlowTests::StopWindowsUI();
        Engine::Screen::ResetSafeArea();
        UpdateLoopTest::TearDown();
    }
    // Windows of the family that other work adds to the file, as empty stand-ins.
    void RegisterStandIns(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<QRWContainerModel>> models;
        for (const std::string& name : names) {
            auto m = std::make_shared<QRWContainerModel>();
            m->Id = name;
            models.push_back(m);
        }
        windows->RegisterWindow(models, "UI/StandIns.protoqrw");
    }
    // The search goes down through nested containers, as with "MethodName" inside a row. Most
    // callers use the result without a check, so the id has to exist in the window.
    static std::shared_ptr<QRWElement> Find(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window->FindChild(id, true);
    }
    QRWWindowManager* windows = nullptr;
};

TEST_F(DebugWindowsTest, ThePanelsButtonsOpenTheirWindowsOnTheDebugLayerAndCloseClosesIt) {
    // The InvalidatedVersions and Packages buttons lead to these two ids, so both are registered
    // before any button is clicked.
    RegisterStandIns({"DeprecatedVersionsDebug", "PackageDebug"});
    UIManager* ui = UIManager::Instance();
    const std::tuple<const char*, const char*> cases[] = {
        {"Advertising", "AdsDebug"},   {"InvalidatedVersions", "DeprecatedVersionsDebug"},
        {"Packages", "PackageDebug"},  {"Plugins", "Debug-Plugins"},
        {"Social", "Debug-Social"},    {"TrustedClock", "TrustedClockDebug"},
    };
    auto panel = ui->SwitchScreen("AppDebug", 0);
    ASSERT_NE(panel, nullptr);
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        // Nothing is closed between the clicks. Each new window becomes the top of the debug layer
        // over the earlier ones, while the panel stays on top of layer 0.
        Find(panel, button)->OnClick();
        EXPECT_EQ(ui->GetTopScreenName(DebugWindows::DebugLayer), std::optional<std::string>(window));
        EXPECT_EQ(ui->GetTopScreen(0), panel);
    }
    // The size is taken with the opened windows still on the stack. A window pushed by the unknown
    // name would raise it, and line by line the top of the layer must still be the last one
    // opened.
    const std::size_t open = ui->stackWindows().size();
    DebugWindows::Open("NoSuchWindow");  // a window the toolkit lacks opens nothing
    EXPECT_EQ(ui->stackWindows().size(), open);
    EXPECT_EQ(ui->GetTopScreenName(DebugWindows::DebugLayer), std::optional<std::string>("TrustedClockDebug"));

    // A click on the background must not close the panel; only Close does. The null result
    // afterwards also shows that no second screen lay under it on layer 0.
    Find(panel, "BG")->OnClick();
    EXPECT_EQ(ui->GetTopScreen(0), panel);
    Find(panel, "Close")->OnClick();
    EXPECT_EQ(ui->GetTopScreen(0), nullptr);
}

TEST_F(DebugWindowsTest, ThePanelShowsTheDeviceFactsAndThePluginsWindowTheIds) {
    auto panel = UIManager::Instance()->SwitchScreen("AppDebug", 0);
    ASSERT_NE(panel, nullptr);
    // The expected text is built from the same call the panel's content is compared with, so the
    // test does not depend on the machine. The check for non-empty labels keeps two empty texts
    // from passing.
    const Framework::AppVersion::DeviceInfo info = Framework::AppVersion::GetDeviceInfo();
    EXPECT_FALSE(info.labels.empty());
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(panel, "Labels").get()), info.labels + "\n" + info.values);

    auto plugins = UIManager::Instance()->SwitchScreen("Debug-Plugins", DebugWindows::DebugLayer);
    ASSERT_NE(plugins, nullptr);
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(plugins, "Ids").get()),
              "\nHockeyApp: 'Not available' 'Not available'\nEveryPlay: Unknown\nAmplitude: 'Not available'"
              "\nAdjust: 'Not available'");
    // Neither click has a visible result here. What is checked is that the window is still open
    // and on top afterwards.
    Find(plugins, "ValidateIntegration")->OnClick();
    Find(plugins, "BG")->OnClick();
    EXPECT_EQ(UIManager::Instance()->GetTopScreen(DebugWindows::DebugLayer), plugins);
}

TEST_F(DebugWindowsTest, TheInvalidatedVersionsButtonIsHiddenOnPhonesOnly) {
    const std::tuple<Engine::RuntimePlatform, bool> cases[] = {
        {Engine::RuntimePlatform::Android, false},      {Engine::RuntimePlatform::IPhonePlayer, false},
        {Engine::RuntimePlatform::LinuxPlayer, true},   {Engine::RuntimePlatform::WindowsPlayer, true},
    };
    for (const auto& [platform, visible] : cases) {
        SCOPED_TRACE(static_cast<int>(platform));
        // The platform is set before the panel opens and the panel is closed after each case, so
        // every case sees a newly opened one.
        Engine::Application::SetPlatform(platform);
        auto panel = UIManager::Instance()->SwitchScreen("AppDebug", 0);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Find(panel, "InvalidatedVersions")->Visible(), visible);
        UIManager::Instance()->CloseScreen(panel.get());
    }
}

TEST_F(DebugWindowsTest, MarginViewsSizeEachInsetsElementAndStopOnceClosed) {
    struct Case {
        const char* name;
        // The expected sizes follow from the rectangle. Top is 750 - (y + height), so a height of
        // 700 gives 50, and Bottom is y. The sides are crossed: Right takes x, and Left takes 1334
        // - (x + width), so a width of 1300 gives 34.
        Engine::Rect safeArea;  // pixels from the bottom left, on 1334 x 750
        float top, bottom, left, right;
    };
    const Case cases[] = {
        {"the whole screen", {0, 0, 1334, 750}, 0, 0, 0, 0},
        {"inset on the left widens Right", {100, 0, 1234, 750}, 0, 0, 0, 100},
        {"inset on the right widens Left", {0, 0, 1300, 750}, 0, 0, 34, 0},
        {"inset at the top", {0, 0, 1334, 700}, 50, 0, 0, 0},
        {"inset at the bottom", {0, 20, 1334, 730}, 0, 20, 0, 0},
    };
    // The second window adds 5 to every side, so the inset at the top gives 55 there and 5 on the
    // other three sides.
    for (const auto& [window, extra] : {std::tuple("IPhoneInterfaceDebug", 0.0f), std::tuple("IPhoneSafeAreaDebug", 5.0f)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(window) + ": " + c.name);
            // The window opens on the full screen and the area changes afterwards. The sizes below
            // therefore come from a refresh and not from the opening.
            Engine::Screen::SetSafeArea({0, 0, 1334, 750});
            auto view = UIManager::Instance()->SwitchScreen(window, DebugWindows::DebugLayer);
            ASSERT_NE(view, nullptr);
            Engine::Screen::SetSafeArea(c.safeArea);
            // Four frames make a second in these tests, so one frame of 0.25 s is enough for the
            // refresh to come due.
            Frames(1);  // the 0.1 s refresh reads the new area
            const auto size = [&](const char* id, bool height) {
                auto e = Find(view, id);
                return height ? e->Height : e->Width;
            };
            EXPECT_FLOAT_EQ(size("Top", true), c.top + extra);
            EXPECT_FLOAT_EQ(size("Bottom", true), c.bottom + extra);
            EXPECT_FLOAT_EQ(size("Left", false), c.left + extra);
            EXPECT_FLOAT_EQ(size("Right", false), c.right + extra);
            // A refresh that has run leaves exactly one successor. More than one would mean that
            // the calls pile up.
            EXPECT_EQ(QuorScript::Host::ScriptUtils::DelayedCalls().size(), 1u);
            UIManager::Instance()->CloseScreen(view.get());
            // Two frames pass the due time of the call still pending at the close. The empty list
            // then shows that it was not scheduled again.
            Frames(2);
            EXPECT_TRUE(QuorScript::Host::ScriptUtils::DelayedCalls().empty());
        }
    }
}

// The one recorded refresh of the open windows, or none.
std::optional<QuorScript::Host::CallAction> OnlyRefresh() {
    const auto& calls = QuorScript::Host::ScriptUtils::DelayedCalls();
    if (calls.size() != 1) return std::nullopt;
    // Returned as a copy, so a caller can still compare its id after the list has changed.
    return calls.front();
}

TEST_F(DebugWindowsTest, AdsDebugAsksTheFrontWithNoPlacementAndKeepsRefreshingWhileHidden) {
    std::vector<std::string> asked;
    // Builds a recorder for one kind of video. The word "callback" is written only when onEnd is
    // set, so the expected texts without it show that the buttons pass none.
    const auto video = [&](const char* kind) {
        return [&asked, kind](const std::string& placement, Framework::AdvertisingFront::OnEnd onEnd, float timeout) {
            // With an empty placement, no callback and a timeout of 0 this gives "rewarded ''
            // 0.000000", because std::to_string writes six decimals. The offer wall takes only a
            // placement, so its text ends after the quotes.
            asked.push_back(std::string(kind) + " '" + placement + "' " + (onEnd ? "callback " : "") + std::to_string(timeout));
        };
    };
    Framework::AdvertisingFront::Installed = {video("rewarded"), video("interstitial"),
                                              [&](const std::string& placement) { asked.push_back("offer wall '" + placement + "'"); }};
    UIManager* ui = UIManager::Instance();
    auto ads = ui->SwitchScreen("AdsDebug", DebugWindows::DebugLayer);
    ASSERT_NE(ads, nullptr);
    const std::tuple<const char*, const char*> cases[] = {
        {"AdType1", "rewarded '' 0.000000"}, {"AdType2", "interstitial '' 0.000000"}, {"AdType3", "offer wall ''"}};
    for (const auto& [row, expected] : cases) {
        SCOPED_TRACE(row);
        asked.clear();
        // The same child id occurs in each row, so the search starts from the row and not from the
        // window.
        Find(ads, row)->FindChild("AdShowButton", true)->OnClick();
        EXPECT_EQ(asked, std::vector<std::string>{expected});
    }
    Framework::AdvertisingFront::Installed = {};
    Find(ads, "AdShowButton")->OnClick();  // nothing behind the front: nothing happens
    Find(ads, "BG")->OnClick();

    // Hidden under another window of the layer, the root still refreshes, and writes no row.
    const auto first = OnlyRefresh();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->function, "UpdateAdsInfo");
    ASSERT_NE(ui->SwitchScreen("Debug-Social", DebugWindows::DebugLayer), nullptr);
    EXPECT_FALSE(ads->Visible());
    Frames(4);  // 1 s
    const auto next = OnlyRefresh();
    ASSERT_TRUE(next.has_value());
    // A different id means that the first call ran while the window was hidden and scheduled the
    // next one.
    EXPECT_NE(next->id, first->id);
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(ads, "MethodName").get()), "");

    // The refresh has written no row, so the row writer is called directly. The last argument,
    // false, becomes "NO" in the CanShow text.
    Framework::Diagnostics::CalderFramework_UI_Debug_AdsDebug_Root1::ShowAdInfo(Find(ads, "Root1").get(), "AdType2",
                                                                               "Interstitial", false);
    auto row = Find(ads, "AdType2");
    EXPECT_EQ(Framework::UI::UIUtils::GetText(row->FindChild("MethodName", true).get()), "Interstitial");
    EXPECT_EQ(Framework::UI::UIUtils::GetText(row->FindChild("CanShow", true).get()), "NO");

    ui->CloseAll();
    // One second lets the pending refresh come due. With its window closed it must leave no
    // successor.
    Frames(4);
    EXPECT_TRUE(QuorScript::Host::ScriptUtils::DelayedCalls().empty());
}

TEST_F(DebugWindowsTest, TrustedClockDebugFlipsTheSwitchAndShowsItsRowsEverySecondUntilClosed) {
    using Root = Framework::Diagnostics::CalderFramework_UI_Debug_TrustedClockDebug_Root;
    using Framework::TrustedClock;
    std::int64_t deviceMs = 1'800'000'000'000;
    // The source reads the variable by reference, so the device time stands still until the test
    // itself changes deviceMs.
    Base::Clock::SetSource([&] { return deviceMs; });
    TrustedClock* clock = TrustedClock::Instance();
    clock->localTimeOffset = 30;
    clock->onlineTimeOffset.reset();
    // An offset counts how far the device is ahead, so a corrected time is the device time minus
    // the offset. With localTimeOffset at 30 the local row shows the device time 30 seconds
    // earlier.
    const auto deviceBefore = [](std::int64_t seconds) { return Root::TimeText(Base::Clock::Now().AddSeconds(-seconds)); };

    // No user record: the two rows of its correction read as absent, and the refresh goes on.
    auto view = UIManager::Instance()->SwitchScreen("TrustedClockDebug", DebugWindows::DebugLayer);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(view, "Texts").get()),
              "Unbiased\n\nUnbiased online\nUnbiased local\nUnbiased local (fixed)\n\nLocal\n\nonlineTimeOffset\n"
              "localTimeOffset\nLocalTrustedClockOffset");
    // The eleven values pair with the eleven caption lines above by position, and the empty
    // strings stand at the blank lines. An absent value is written as "null " with a trailing
    // space.
    EXPECT_EQ(Root::values, (std::vector<std::string>{Root::TimeText(clock->Now()), "", "null ", deviceBefore(30), "null ",
                                                      "", deviceBefore(0), "", "null ", "30", "null "}));
    ASSERT_TRUE(OnlyRefresh().has_value());

    // A user record and an online offset appear: the next run, a second later, shows them.
    UserTests::InstallUserRecord()->SetSteadyclockLocalOffset(7);
    clock->onlineTimeOffset = 120;
    // Moved before the frames run, so the refresh and the expected texts below use the same device
    // time.
    deviceMs += 1000;
    Frames(4);
    // The fixed local row now has both corrections: 30 from the clock and 7 from the user record
    // make 37 seconds before the device time. The online row uses its own offset of 120 alone.
    EXPECT_EQ(Root::values, (std::vector<std::string>{Root::TimeText(clock->Now()), "", deviceBefore(120), deviceBefore(30),
                                                      deviceBefore(37), "", deviceBefore(0), "", "120", "30", "7"}));
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(view, "Values").get()), Framework::StringHelper::Join(Root::values, "\n"));

    // The switch: red while set; the flag outlives the window.
    auto toggle = Find(view, "Toggle");
    EXPECT_EQ(toggle->Color, std::optional<std::string>("00FF00"));
    for (const auto& [flag, colour] : {std::tuple(true, "FF0000"), std::tuple(false, "00FF00")}) {
        // No frame runs between the click and the checks, so the click itself must change both the
        // flag and the colour.
        toggle->OnClick();
        EXPECT_EQ(TrustedClock::DebugOnlineDisabled, flag);
        EXPECT_EQ(toggle->Color, std::optional<std::string>(colour));
    }

    UIManager::Instance()->CloseScreen(view.get());
    Frames(4);
    EXPECT_TRUE(QuorScript::Host::ScriptUtils::DelayedCalls().empty());
}

}  // namespace DebugCalderWindowsTest
