// The on-screen keyboard helper: one entry at a time, each outcome reported once.

#include <string>
#include <vector>

#include "framework/ui/input/MobileKeyboardHelper.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::TouchScreenKeyboard;
using Framework::UI::MobileKeyboardHelper;

namespace {

// Opens the keyboard helper with callbacks that append to one list of strings, changes the
// engine's current keyboard by setting its text and status, then runs frames so that the helper
// can notice. The list shows which callback ran, how often and with what text. An entry has to be
// ended, and frames run, before the next Open, because an Open during a visible entry is dropped.
class KeyboardTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void TearDown() override {
        // Let an entry a test left open end, so the next test starts closed.
        if (auto keyboard = TouchScreenKeyboard::current()) keyboard->SetStatus(TouchScreenKeyboard::Status::Canceled);
        // The callbacks capture this fixture, so a pending outcome must be delivered here, while
        // the fixture still exists.
        Frames(2);
        UpdateLoopTest::TearDown();
    }
    void Open(const std::string& text) {
        MobileKeyboardHelper::Open([this](const std::string& t) { seen.push_back("submitted " + t); },
                                   [this] { seen.push_back("canceled"); },
                                   [this](const std::string& t) { seen.push_back("lost " + t); }, text);
    }
    std::vector<std::string> seen;
};

TEST_F(KeyboardTest, EachOutcomeCallsItsOneCallbackAndClosesTheEntry) {
    const struct {
        TouchScreenKeyboard::Status status;
        const char* expected;
    } cases[] = {
        {TouchScreenKeyboard::Status::Done, "submitted typed"},
        {TouchScreenKeyboard::Status::Canceled, "canceled"},
        {TouchScreenKeyboard::Status::LostFocus, "lost typed"},
    };
    // The cases share one test, so the second and third Open also prove that the outcome before
    // them really closed the entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        seen.clear();
        Open("start");
        auto keyboard = TouchScreenKeyboard::current();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(keyboard->text(), "start");
        EXPECT_FALSE(keyboard->autocorrection());
        EXPECT_FALSE(keyboard->multiline());
        EXPECT_FALSE(TouchScreenKeyboard::hideInput());
        Frames(2);
        EXPECT_TRUE(MobileKeyboardHelper::isOpen());
        // Differs from the opening text, so "submitted typed" shows that the callback gets the
        // text as it stands at the end, not "start".
        keyboard->SetText("typed");
        keyboard->SetStatus(c.status);
        Frames(2);
        // The whole list is compared, so a second report or another callback in either frame fails
        // the case.
        EXPECT_EQ(seen, std::vector<std::string>{c.expected});
        EXPECT_FALSE(MobileKeyboardHelper::isOpen());
    }
}

TEST_F(KeyboardTest, ASecondOpenWhileOneIsVisibleIsIgnored) {
    Open("first");
    auto first = TouchScreenKeyboard::current();
    MobileKeyboardHelper::Open([this](const std::string&) { seen.push_back("second"); }, nullptr, nullptr, "second");
    EXPECT_EQ(TouchScreenKeyboard::current(), first);
    first->SetStatus(TouchScreenKeyboard::Status::Done);
    Frames(2);
    // The ignored call leaves nothing behind: neither its callback nor its text replaces those of
    // the first entry.
    EXPECT_EQ(seen, std::vector<std::string>{"submitted first"});
}

TEST_F(KeyboardTest, MissingCallbacksAreSkipped) {
    MobileKeyboardHelper::Open(nullptr, nullptr, nullptr, "x");
    TouchScreenKeyboard::current()->SetStatus(TouchScreenKeyboard::Status::Done);
    Frames(2);
    EXPECT_FALSE(MobileKeyboardHelper::isOpen());
}

}  // namespace
