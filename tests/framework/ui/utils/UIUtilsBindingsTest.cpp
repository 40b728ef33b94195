// Timer displays and completion bindings on game timers driven by their own clocks,
// texture arrivals, simulated clicks and the colliders of a subtree.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Loom.h"
#include "core/internal/FileCacheState.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/game/GameClock.h"
#include "tests/framework/game/SettableGameClock.h"
#include "framework/game/GameModule.h"
#include "framework/game/GameTimer.h"
#include "framework/localization/DateFormatterHelper.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/util/Invoker.h"
#include "platform/base/Utf16.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

using namespace UIUtilsTesting;
using Framework::Any;
using Framework::Game::GameClock;
using Framework::Game::GameTimer;
using Framework::Localization::DateFormatterHelper;
using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

using GameTesting::SettableClock;

// Drives the timer, texture, click and collider helpers of UIUtils against a small test window,
// with game time that moves when a test calls Pass. A test builds a timer with Timer and a label
// with Label, binds the two, lets frames run, and then reads the label's text or the counters its
// script kept. Pending bindings are counted through UIUtils::mappedInvoker, which the tests share,
// so they compare its size with a mark taken in SetUp. UIUtilsTextureDownloadTest adds a local
// HTTP server for the picture that has to be fetched.
class UIUtilsBindingsTest : public UIUtilsFixture {
protected:
    void SetUp() override {
        UIUtilsFixture::SetUp();
        Framework::Game::RegisterGameModule();
        frameClock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(frameClock);
        GameClock::Set(gameClock);
        window = ElementTesting::Window(ElementTesting::Box("w"));
        LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"Time.ShortSecond", "{0}s"},
                                                                      {"Time.ShortMinute", "{0}m"},
                                                                      {"Time.ShortHour", "{0}h"}});
        // Taken at the end of the setup, so that keys already in the shared map do not count as
        // bindings of this test.
        bindingsBefore = UIUtils::mappedInvoker().size();
    }
    void TearDown() override {
        GameClock::Set(nullptr);
        UIUtilsFixture::TearDown();
    }
    // Both clocks and the frames move on together, 0.1 s a frame.
    void Pass(double seconds) {
        // Rounded to whole frames, so Pass(1.5) runs 15 of them and a product that lands just
        // under a whole number does not lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds * 10)); frames > 0; --frames) {
            // The clocks move before the frame runs, so work done in the frame already sees the
            // new time: with 5.3 s left, the first frame sees 5.2 s.
            gameClock->now = gameClock->now.AddSeconds(0.1);
            frameClock->Advance(0.1);
            Engine::Runtime::RunFrame();
        }
    }
    // Sets the start back so that the end falls secondsLeft from now: with 5.3 s left of 100, the
    // timer began 94.7 s ago. A negative value gives a timer whose end has passed; -5 puts it 5 s
    // back.
    std::unique_ptr<GameTimer> Timer(double secondsLeft, double duration = 100) {
        auto timer = std::make_unique<GameTimer>("t");
        timer->Start(gameClock->now.AddSeconds(secondsLeft - duration), duration);
        return timer;
    }
    // The text "start" marks a label that no binding has written to. Without a script source the
    // label gets no program, which serves the cases where there is no function to call.
    std::shared_ptr<QRWLabel> Label(const std::string& id, const std::string& script = {}) {
        auto m = std::make_shared<QRWLabelModel>();
        m->Id = id, m->Width = 300, m->Height = 40, m->Text = "start";
        auto label = std::dynamic_pointer_cast<QRWLabel>(window->AddChild(m));
        if (!script.empty()) label->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(script));
        return label;
    }
    // Expected texts come from the formatter itself, so the tests check which second is shown and
    // not how a duration is worded.
    static std::string Duration(double seconds) { return DateFormatterHelper::FormatDurationInSeconds(seconds); }
    // The element must have a script that declares the variable, as neither lookup is checked
    // here.
    static int Int(const std::shared_ptr<QRWElement>& e, const char* name) {
        return e->Script()->GetVariable(name)->GetValue().As<int>();
    }
    // The difference is unsigned, so it holds as long as the map does not shrink below the mark.
    std::size_t NewBindings() const { return UIUtils::mappedInvoker().size() - bindingsBefore; }

    std::shared_ptr<Engine::ManualClock> frameClock;
    std::shared_ptr<SettableClock> gameClock = std::make_shared<SettableClock>();
    std::size_t bindingsBefore = 0;
};

// Pictures served by a local server; the file cache in a fresh folder.
class UIUtilsTextureDownloadTest : public UIUtilsBindingsTest {
protected:
    using Ext = Framework::AssetManagement::AssetManagerExternalUrlExtension;
    void SetUp() override {
        UIUtilsBindingsTest::SetUp();
        Loom::Reset();
        // The folder has to exist before it becomes the persistent path, and the file cache is
        // reset after that, so that it starts over with the new location.
        std::filesystem::create_directories(folder.In("persistent"));
        Engine::Application::SetPersistentDataPath(folder.In("persistent"));
        Framework::IO::Internal::ResetFileCacheForTests();
        // The route is registered before the server starts, so no request can arrive ahead of it.
        http.server.Get("/4x4.png", [](const httplib::Request&, httplib::Response& res) {
            const auto png = EngineTests::MakePng(4, 4);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        http.Start();
    }
    void TearDown() override {
        Loom::Reset();
        UIUtilsBindingsTest::TearDown();
        Framework::IO::Internal::ResetFileCacheForTests();
    }
    // Frames until the download queue is idle.
    static void RunDownloads() {
        // The server answers in real time, which the manual clocks do not move, so each round
        // sleeps 1 ms before its frame. The bound of 2000 rounds makes a stuck download fail at
        // the assertion below instead of hanging the test.
        for (int i = 0; i < 2000 && Ext::Downloader().CurrentDownload(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::Runtime::RunFrame();
        }
        ASSERT_EQ(Ext::Downloader().CurrentDownload(), nullptr);
        // One more frame, for work that the last download may have left to the next one, before
        // the caller checks its results.
        Engine::Runtime::RunFrame();
    }

    // Members are destroyed in reverse order of declaration, so the folder must stay declared
    // ahead of the server to outlast it.
    CoreTests::TempFolder folder;
    EngineTests::LocalHttpServer http;  // stopped first
};

// Keeps the arguments of the latest call and counts the calls, so a test can tell a call with a
// null texture from no call at all.
constexpr const char* kLoaded =
    "object got;\nstring from = \"\";\nint calls = 0;\n"
    "void Loaded(QRWElement e, object t, string p) { got = t; from = p; calls = calls + 1; }";

// The variable seen keeps a reference to the element, which a test that runs Done to completion
// has to clear again.
constexpr const char* kCounting = "int done = 0;\nobject seen;\nvoid Done(object e, object t) { done = done + 1; seen = e; }";

}  // namespace

TEST_F(UIUtilsBindingsTest, TheDisplayChangesWithTheShownSecondAndTwoIdenticalBindingsKeepOneChain) {
    auto timer = Timer(5.3);
    auto label = Label("timer");
    auto other = Label("other");
    UIUtils::BindTimer(label.get(), timer.get());
    UIUtils::BindTimer(label.get(), timer.get());
    UIUtils::BindTimer(other.get(), timer.get());  // another element on the same timer is its own binding
    // Three calls leave two keys: the repeated pair of label and timer is one binding, the second
    // label another.
    EXPECT_EQ(NewBindings(), 2u);
    // The remaining time is rounded up, so 5.3 s shows as 6.
    EXPECT_EQ(UIUtils::GetText(label.get()), Duration(6));

    std::vector<std::string> shown{UIUtils::GetText(label.get())};
    // 70 frames make 7 s, well past the end at 5.3 s. Texts are recorded when they change, so a
    // skipped second, a step back or a zero at the end would alter the list.
    for (int frame = 0; frame < 70; ++frame) {
        Pass(0.1);
        if (UIUtils::GetText(label.get()) != shown.back()) shown.push_back(UIUtils::GetText(label.get()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{Duration(6), Duration(5), Duration(4), Duration(3), Duration(2),
                                               Duration(1)}));
    EXPECT_EQ(UIUtils::GetText(other.get()), Duration(1));
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_EQ(NewBindings(), 0u);
}

TEST_F(UIUtilsBindingsTest, RemovingTheBindingFreezesTheTextAndALaterBindingRunsAlone) {
    LocalizationManager::Instance()->SetTable(
        Language::ENGLISH, {{"LEFT", "Left: {0}"}, {"ENDS", "Ends in {0}"}, {"Time.ShortSecond", "{0}s"}});
    auto timer = Timer(20);
    auto label = Label("timer");
    UIUtils::BindTimer(label.get(), timer.get(), "LEFT", false);
    EXPECT_EQ(UIUtils::GetText(label.get()), "Left: " + Duration(20));
    // Removal leaves the text as it is; with the timer still running, 3 s more must not change the
    // 20.
    UIUtils::RemoveTimerBinding(label.get(), timer.get());
    Pass(3);
    EXPECT_EQ(UIUtils::GetText(label.get()), "Left: " + Duration(20));

    // Bound again within the second: the first binding's pending step must not take over.
    auto again = Timer(10.5);
    UIUtils::BindTimer(label.get(), again.get(), "LEFT", false);
    UIUtils::RemoveTimerBinding(label.get(), again.get());
    UIUtils::BindTimer(label.get(), again.get(), "ENDS", false);
    Pass(2);
    // 10.5 s less 2 s leaves 8.5, shown as 9. The prefix tells which binding wrote the text:
    // "Left" here would mean that the removed one was still running.
    EXPECT_EQ(UIUtils::GetText(label.get()), "Ends in " + Duration(9));
    EXPECT_EQ(NewBindings(), 1u);
}

// With skip off, a timer that ended 5 s ago is written to the label once; with skip on, the label
// keeps its "start". Neither leaves a binding behind, as there is nothing more to wait for.
TEST_F(UIUtilsBindingsTest, AFinishedTimerIsShownOnceUnlessSkipped) {
    struct Case {
        bool skip;
        std::string expected;
    } cases[] = {{false, Duration(-5)}, {true, "start"}};
    for (const Case& c : cases) {
        auto timer = Timer(-5);
        auto label = Label("timer");
        ASSERT_TRUE(timer->IsFinished());
        UIUtils::BindTimer(label.get(), timer.get(), "", c.skip);
        EXPECT_EQ(UIUtils::GetText(label.get()), c.expected) << "skip " << c.skip;
        EXPECT_EQ(NewBindings(), 0u);
        label->Destroy();
    }
}

TEST_F(UIUtilsBindingsTest, CompletionBindingsOfTwoScriptsBothRunAfterTheTimersOwnDelegate) {
    auto timer = Timer(1);
    std::vector<std::string> order;
    timer->OnComplete = [&](GameTimer&) { order.push_back("own"); };
    auto first = Label("first", kCounting);
    auto second = Label("second", kCounting);
    auto removed = Label("removed", kCounting);
    auto destroyed = Label("destroyed", kCounting);
    for (auto& e : {first, second, removed, destroyed}) UIUtils::BindTimerComplete(e.get(), timer.get(), "Done");
    UIUtils::BindTimerComplete(first.get(), timer.get(), "Done");  // the same script and timer: one binding
    // Five calls give four keys, since the repeated one for the first label adds none.
    EXPECT_EQ(NewBindings(), 4u);
    UIUtils::RemoveTimerCompleteBinding(removed.get(), timer.get());
    // Destroying the element takes the place of a removal: its function must not run when the
    // timer completes.
    destroyed->Destroy();
    auto script = std::make_shared<QuorScript::QuorScriptProgram>(std::string("int got = 0;\nvoid Go(int n) { got = n; }"));
    // This overload has no element; the function gets the listed arguments, here the 7.
    UIUtils::BindTimerComplete(timer.get(), script, "Go", std::vector<Any>{Any(7)});

    Pass(2);
    EXPECT_EQ(order, std::vector<std::string>{"own"});
    EXPECT_EQ(Int(first, "done"), 1);
    EXPECT_EQ(Int(second, "done"), 1);
    EXPECT_EQ(second->Script()->GetVariable("seen")->GetValue().As<std::shared_ptr<QRWElement>>(), second);
    EXPECT_EQ(Int(removed, "done"), 0);
    EXPECT_EQ(Int(destroyed, "done"), 0);
    EXPECT_EQ(script->GetVariable("got")->GetValue().As<int>(), 7);
    EXPECT_EQ(NewBindings(), 0u);
    // The element holds its script and the script's variable holds the element, a ring of shared
    // pointers that would keep both alive after the test.
    for (auto& e : {first, second}) e->Script()->GetVariable("seen")->SetValue(Any());  // scripts would hold elements
}

TEST_F(UIUtilsBindingsTest, AMissingFunctionBindsNothingAndARebindingCallsOnlyItsOwnFunction) {
    auto timer = Timer(1);
    int own = 0;
    timer->OnComplete = [&](GameTimer&) { ++own; };
    auto label = Label("l", "int a = 0;\nint b = 0;\nvoid A(object e, object t) { a = a + 1; }\n"
                            "void B(object e, object t) { b = b + 1; }");
    UIUtils::BindTimerComplete(label.get(), timer.get(), "Missing");
    // The overload that takes a script directly must refuse an unknown function as well.
    UIUtils::BindTimerComplete(timer.get(), label->Script(), "Missing", {});
    auto plain = Label("plain");
    UIUtils::BindTimerComplete(plain.get(), timer.get(), "A");  // no script
    EXPECT_EQ(NewBindings(), 0u);

    UIUtils::BindTimerComplete(label.get(), timer.get(), "A");
    // Removal names the label and the timer but no function, so A and B are bound under the same
    // pair. B's binding must not bring the removed handler for A back to life.
    UIUtils::RemoveTimerCompleteBinding(label.get(), timer.get());
    UIUtils::BindTimerComplete(label.get(), timer.get(), "B");
    Pass(2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Int(label, "a"), 0);
    EXPECT_EQ(Int(label, "b"), 1);
}

TEST_F(UIUtilsBindingsTest, ADelegateAssignedAfterBindingKeepsTheBindingAndAGoneTimerEndsIt) {
    auto label = Label("l", "int done = 0;\nvoid Done(object e, object t) { done = done + 1; }");
    // Half of the 2 s are gone, so with the loop on, the completions fall at 1, 3 and 5 s from
    // here.
    auto timer = Timer(1, 2);
    timer->SetLoop(true);
    int own = 0;
    UIUtils::BindTimerComplete(label.get(), timer.get(), "Done");
    timer->OnComplete = [&](GameTimer&) { ++own; };  // the owner's delegate, set after the binding
    // Runs to 1.5 s, past the completion at 1 s. The key is gone after it although the timer loops
    // on.
    Pass(1.5);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Int(label, "done"), 1);
    EXPECT_EQ(NewBindings(), 0u);
    UIUtils::BindTimerComplete(label.get(), timer.get(), "Done");  // the same script and timer again
    timer->OnComplete = [&](GameTimer&) { own += 10; };
    // Runs to 3.5 s, past the completion at 3 s: the new delegate adds 10 to the 1, and the second
    // binding brings done to 2.
    Pass(2);
    EXPECT_EQ(own, 11);
    EXPECT_EQ(Int(label, "done"), 2);
    // The completion at 5 s finds no binding, so done stays at 2.
    Pass(2);
    EXPECT_EQ(Int(label, "done"), 2);  // a binding hears one completion

    // A binding, removed or not, takes its key and its handlers with it when its timer goes.
    UIUtils::BindTimerComplete(label.get(), timer.get(), "Done");
    auto other = Timer(30);
    UIUtils::BindTimerComplete(label.get(), other.get(), "Done");
    UIUtils::RemoveTimerCompleteBinding(label.get(), other.get());
    // Two bindings were made and the one on the other timer was removed, which drops its key at
    // once.
    EXPECT_EQ(NewBindings(), 1u);
    timer.reset();
    other.reset();
    EXPECT_EQ(NewBindings(), 0u);
    EXPECT_EQ(Int(label, "done"), 2);
}

TEST_F(UIUtilsBindingsTest, ScriptsBindTimersByNameWithAGameTimer) {
    auto timer = Timer(3);
    auto label = Label("l", "void Show(QRWElement e, GameTimer t) { UIUtils.BindTimer(e, t); }\n"
                            "int done = 0;\n"
                            "void Watch(QRWElement e, GameTimer t) { UIUtils.BindTimerComplete(e, t, \"Done\"); }\n"
                            "void Done(object e, object t) { done = done + 1; }");
    const Any arguments[] = {Any::Ref(timer.get())};  // the element goes first
    label->CallFunction("Show", arguments);
    label->CallFunction("Watch", arguments);
    EXPECT_EQ(UIUtils::GetText(label.get()), Duration(3));
    Pass(4);
    // The last text before the end stays, so a finished display reads 1 and not 0.
    EXPECT_EQ(UIUtils::GetText(label.get()), Duration(1));
    EXPECT_EQ(Int(label, "done"), 1);
}

TEST_F(UIUtilsBindingsTest, AnAddressThatOnlyContainsHttpIsAnAssetIdAndArrivesAtOnce) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    // Registered without the extension, while the path below carries .png: the lookup has to drop
    // it to find the texture.
    Engine::Resources::Register("Banners/httpPromo", texture);
    auto label = Label("l", kLoaded);
    struct Case {
        std::string path;
        bool found;
    } cases[] = {{"Banners/httpPromo.png", true}, {"Banners/Missing.png", false}};
    for (const Case& c : cases) {
        // True means that the answer was at hand and the function has already run, even when the
        // asset is missing and the texture is null.
        EXPECT_TRUE(UIUtils::BindTextureDownload(label.get(), c.path, "Loaded")) << c.path;
        EXPECT_EQ(label->Script()->GetVariable("from")->GetValue().As<std::string>(), c.path);
        const Any got = label->Script()->GetVariable("got")->GetValue();
        EXPECT_EQ(got.HasValue() ? got.As<Engine::Texture2D*>() : nullptr, c.found ? texture : nullptr) << c.path;
    }
    EXPECT_EQ(Int(label, "calls"), 2);
    label->Destroy();
    // The result still says that the answer was at hand, though the function is not called.
    EXPECT_TRUE(UIUtils::BindTextureDownload(label.get(), "Banners/httpPromo.png", "Loaded"));
    EXPECT_EQ(Int(label, "calls"), 2);  // a destroyed element hears nothing
    EXPECT_FALSE(UIUtils::BindTextureDownload(nullptr, "Banners/httpPromo.png", "Loaded"));
}

TEST_F(UIUtilsBindingsTest, ASimulatedClickRunsTheClickHandlingOfAListeningElementOnly) {
    auto listening = Label("l", "int n = 0;\nvoid OnClick(QRWElement e, QRWContainer w) { n = n + 1; }");
    auto deaf = Label("deaf");
    UIUtils::SimulateClick(listening.get());
    UIUtils::SimulateClick(deaf.get());
    UIUtils::SimulateClick(nullptr);
    EXPECT_EQ(Int(listening, "n"), 1);
    // A simulated click must not create a dispatcher on an element that had none.
    EXPECT_EQ(deaf->GetClickDispatcher(), nullptr);
}

TEST_F(UIUtilsBindingsTest, SwitchingTheSubtreesCollidersLeavesThoseOfInactiveObjectsAsTheyWere) {
    auto area = Label("area");
    Engine::GameObject* root = area->SceneObject();
    auto* own = root->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* child = Engine::GameObject::Create("child");
    Engine::GameObject* hidden = Engine::GameObject::Create("hidden");
    child->transform()->SetParent(root->transform(), false);
    hidden->transform()->SetParent(child->transform(), false);
    auto* childCollider = child->AddComponent<Engine::BoxCollider>();
    auto* hiddenCollider = hidden->AddComponent<Engine::BoxCollider>();
    // The object is inactive while its collider stays enabled, so a change to the collider below
    // could come from the helper alone.
    hidden->SetActive(false);

    UIUtils::SetHierarchyClickableStatus(area.get(), false);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(childCollider->enabled());
    EXPECT_TRUE(hiddenCollider->enabled());
    // Set against the coming switch, so that enabling the subtree would show if it reached the
    // inactive object; the first half checked the same for disabling.
    hiddenCollider->SetEnabled(false);
    UIUtils::SetHierarchyClickableStatus(area.get(), true);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(childCollider->enabled());
    EXPECT_FALSE(hiddenCollider->enabled());
    // The shared list must be empty after the call, so that it keeps no pointers to colliders that
    // may be destroyed later.
    EXPECT_TRUE(UIUtils::colliders().empty());
    UIUtils::SetHierarchyClickableStatus(nullptr, true);
}

TEST_F(UIUtilsBindingsTest, UUIDsAddTheHashCodesWithWrapAround) {
    auto label = Label("l");
    const Any element = label->AsScriptValue();
    const Any tag(std::string("BindTimer"));
    EXPECT_EQ(UIUtils::GetUUID(tag), Base::Utf16::StableHash("BindTimer"));
    EXPECT_EQ(UIUtils::GetUUID(element), UIUtils::GetUUID(label->AsScriptValue()));
    // An empty value adds nothing to the sum.
    EXPECT_EQ(UIUtils::GetUUID(Any(), tag), UIUtils::GetUUID(tag));
    // The expected sum is built in unsigned arithmetic, where overflow wraps by definition; in
    // signed integers it would be undefined. The tag is passed twice and so counts twice.
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(UIUtils::GetUUID(element)) +
                                                   static_cast<std::uint32_t>(UIUtils::GetUUID(tag)) * 2u);
    EXPECT_EQ(UIUtils::GetUUID(element, tag, tag), wrapped);
    EXPECT_EQ(UIUtils::GetUUID(Any(3)), UIUtils::GetUUID(Any(3)));
}

TEST_F(UIUtilsTextureDownloadTest, AWebAddressIsDownloadedAndTheFunctionHearsOfTheArrival) {
    auto label = Label("l", kLoaded);
    const std::string url = http.Url("/4x4.png");
    // False means that the picture still has to be fetched; the function runs in a later frame, as
    // the count of 0 confirms.
    EXPECT_FALSE(UIUtils::BindTextureDownload(label.get(), url, "Loaded"));
    EXPECT_EQ(Int(label, "calls"), 0);
    RunDownloads();
    ASSERT_EQ(Int(label, "calls"), 1);
    EXPECT_EQ(label->Script()->GetVariable("from")->GetValue().As<std::string>(), url);
    auto* texture = label->Script()->GetVariable("got")->GetValue().As<Engine::Texture2D*>();
    ASSERT_NE(texture, nullptr);
    // The width of the served 4 x 4 picture shows that the bytes were decoded and not replaced by
    // some other texture.
    EXPECT_EQ(texture->width(), 4);
    // At hand now: the function runs within the call.
    EXPECT_TRUE(UIUtils::BindTextureDownload(label.get(), url, "Loaded"));
    EXPECT_EQ(Int(label, "calls"), 2);
}
