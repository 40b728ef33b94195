// The tester's error pop-up: which errors show again after each answer, the counter, the
// shown texts, the input lock, the toggles, and the routine's end after close.

#include "framework/app/exceptions/ExceptionLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/ui/input/Finger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework;
using Answer = ExceptionLogger::UserAnswer;

// Drives the error pop-up through its log calls and buttons and reads back what it shows. Error
// puts an entry in the queue, Shown runs frames until the pop-up's routine brings one up, and
// Click answers it through the view. An answer takes effect within the click, but the next error
// needs a frame, so the queue is checked right after a click and the screen after Shown.
class ExceptionLoggerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        finger = Engine::GameObject::Create("Finger")->AddComponent<UI::Finger>();
        popup = std::make_unique<ExceptionLogger>(probe);
        ui = popup->uiComponent();
    }
    void TearDown() override {
        // The pop-up was built on the base fixture's probe, so it goes before the base tears down.
        popup.reset();
        UpdateLoopTest::TearDown();
    }
    void Error(const std::string& message, const std::string& trace) {
        popup->Log(LogSeverity::Error, message, nullptr, &trace);
    }
    // Frames until the pop-up shows something (or a few frames pass); the message on screen.
    std::string Shown() {
        // An error already on screen ends the loop before a frame runs. An empty result means
        // nothing came up within three frames, which is how a test proves an error is held back.
        for (int i = 0; i < 3 && !popup->visibleError(); ++i) Frame();
        return popup->visibleError() ? popup->visibleError()->message : "";
    }
    static void Click(Engine::UI::Button* button) { Engine::UI::PointerEvents::Click(button->gameObject(), {}); }
    Engine::UI::Button* ButtonOf(Answer answer) const {
        switch (answer) {
            case Answer::fix: return ui->fixButton;
            case Answer::share: return ui->shareButton;
            case Answer::whitelist: return ui->whitelistButton;
            case Answer::close: return ui->closeButton;
        }
        return nullptr;
    }

    UI::Finger* finger = nullptr;
    std::unique_ptr<ExceptionLogger> popup;
    ExceptionLoggerUI* ui = nullptr;
};

TEST_F(ExceptionLoggerTest, EachAnswerDecidesWhatOfItsIdShowsAgain) {
    struct Case {
        Answer answer;
        int waitingAfter;    // of the three more of its id queued behind it
        bool laterShown;     // a new occurrence after the answer
    };
    const std::vector<Case> cases{
        {Answer::fix, 0, true},
        {Answer::whitelist, 3, true},
        {Answer::share, 0, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The id comes from the trace alone, so a new trace for each round keeps one round's
        // answer from affecting the next, and "again" shares the id of "first" despite its other
        // message.
        const std::string trace = "at Round" + std::to_string(++round);
        Error("first", trace);
        ASSERT_EQ(Shown(), "first");
        for (int i = 0; i < 3; ++i) Error("again", trace);
        Click(ButtonOf(c.answer));
        EXPECT_EQ(popup->waitingCount(), c.waitingAfter) << round;
        // Clear what stayed, then one more of the id.
        while (popup->waitingCount() > 0 || popup->visibleError()) {
            // Whitelist removes just the error on screen, so after round 2 this takes three
            // passes; fix would drop the rest at once.
            Shown();
            Click(ui->whitelistButton);
        }
        Error("later", trace);
        // Fix drops what waits but lets the id come back, while share keeps it blocked, so round 3
        // expects nothing.
        EXPECT_EQ(Shown(), c.laterShown ? "later" : "") << round;
        // Left open, "later" would be what the next round's Shown returns.
        if (popup->visibleError()) Click(ui->fixButton);
    }
    EXPECT_EQ(Engine::Clipboard::Text(), "first\n\nat Round3");

    // Close: nothing more shows, though errors are still taken.
    Error("one", "t1");
    ASSERT_EQ(Shown(), "one");
    Click(ui->closeButton);
    Frame();
    EXPECT_FALSE(popup->routineRunning());
    Error("two", "t2");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(popup->waitingCount(), 1);
}

TEST_F(ExceptionLoggerTest, TheViewShowsTheErrorItsCountAndHoldsTheInputLock) {
    std::string trace;
    for (int i = 1; i <= 20; ++i) trace += "line" + std::to_string(i) + (i < 20 ? "\n" : "");
    popup->Log(LogSeverity::Warning, "ignored", nullptr, nullptr);
    Error("<color=red>boom</color> at <b>x</b>", trace);
    EXPECT_FALSE(ui->renderCam->enabled());
    EXPECT_EQ(Shown(), "boom at <b>x</b>");
    EXPECT_EQ(ui->titleText->text(), "Error");
    std::string expected = "> line1";
    // Of the 20 trace lines the first 15 are shown, each behind "> ".
    for (int i = 2; i <= 15; ++i) expected += "\n> line" + std::to_string(i);
    EXPECT_EQ(ui->stacktraceText->text(), expected);
    EXPECT_EQ(ui->messageScroll->verticalNormalizedPosition(), 1);
    EXPECT_TRUE(ui->renderCam->enabled());
    EXPECT_TRUE(finger->IsLockedById(ExceptionLogger::InputLockId));
    EXPECT_FALSE(ui->errorCountContainer->activeSelf());

    // From another thread: the counter follows on the next frame.
    std::thread worker([&] { popup->LogException(std::runtime_error("second"), nullptr); });
    // Joined first, so the frame below is sure to find the second error queued.
    worker.join();
    Frame();
    EXPECT_TRUE(ui->errorCountContainer->activeSelf());
    // One on screen plus one waiting; the warning above was not counted.
    EXPECT_EQ(ui->errorCountText->text(), "2");

    Click(ui->whitelistButton);
    // No frame runs between the click and these checks: the click itself gives back the lock, the
    // camera and the counter.
    EXPECT_FALSE(finger->IsLockedById(ExceptionLogger::InputLockId));
    EXPECT_FALSE(ui->renderCam->enabled());
    EXPECT_FALSE(ui->errorCountContainer->activeSelf());
    EXPECT_EQ(Shown(), "second");
    EXPECT_EQ(ui->titleText->text(), "Exception");
    // A null trace still gives one empty line, hence the bare prefix.
    EXPECT_EQ(ui->stacktraceText->text(), "> ");

    // The two toggles.
    Click(ui->stacktraceButton);
    EXPECT_TRUE(ui->stacktraceContainer->activeSelf());
    EXPECT_EQ(ui->stacktraceButtonText->text(), ui->stacktraceButtonOpenned);
    Click(ui->stacktraceButton);
    EXPECT_FALSE(ui->stacktraceContainer->activeSelf());
    EXPECT_EQ(ui->stacktraceButtonText->text(), ui->stacktraceButtonClosed);
    Click(ui->aboutButton);
    EXPECT_TRUE(ui->aboutContainer->activeSelf());
}

TEST_F(ExceptionLoggerTest, TheErrorIdIsTheBase64OfTheTrace) {
    // Two bytes, 0x61 0x62, fill 16 bits: the groups 24, 22 and 8 (padded with two zero bits) give
    // Y, W and I, and one = completes the four characters.
    const ExceptionLogger::ErrorInfo error(LogSeverity::Error, "m", "ab");
    EXPECT_EQ(error.errorID, "YWI=");
    EXPECT_EQ(error.anwser, Answer::fix);
    EXPECT_EQ(ExceptionLogger::ErrorInfo(LogSeverity::Error, "m", "").errorID, "");
}

}  // namespace
