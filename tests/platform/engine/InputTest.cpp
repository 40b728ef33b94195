// The input a test sets for a frame, and the on-screen keyboard it drives.

#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/engine/Input.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Sets input, axes, buttons and the on-screen keyboard through static setters and reads them back
// through the static getters. That state is shared by the whole program, so each test ends by
// calling Runtime::Reset and checking that what it set is gone.
class InputTest : public EngineTests::EngineTest {};

TEST_F(InputTest, SetInputStaysUntilReset) {
    Input::SetTouches({Touch(3, {5, 6}, TouchPhase::Moved)});
    // These flags are read back after Step, so a button's down state set here is not used up by
    // the frame.
    Input::SetMouseButton(true, true, false);
    Input::SetKey(KeyCode::LeftShift, false, true, false);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // With one touch set, 0 is the last valid index; an index equal to the count throws.
    EXPECT_THROW(Input::GetTouch(1), Base::ArgumentOutOfRangeException);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    Runtime::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
}

TEST_F(InputTest, NamedAxesAndButtonsReadAsSetAndNothingWhenNeverSet) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Fire"));
    Input::SetAxis("Horizontal", -0.5f);
    Input::SetButton("Fire", true);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(Input::GetButton("Fire"));
    // Names match by exact case, so "fire" is a different button that was never set.
    EXPECT_FALSE(Input::GetButton("fire"));
    Input::SetButton("Fire", false);
    EXPECT_FALSE(Input::GetButton("Fire"));
    // Pressed again so that Reset has something to clear; otherwise the last check would already
    // hold.
    Input::SetButton("Fire", true);
    Runtime::Reset();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Fire"));
}

TEST_F(InputTest, KeyboardKeepsWhatItWasOpenedWithAndWhatIsTyped) {
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
    // Set to true so that the check after Reset shows it going back to false.
    TouchScreenKeyboard::SetHideInput(true);
    auto keyboard = TouchScreenKeyboard::Open("abc", TouchScreenKeyboardType::Default, false, false);
    EXPECT_EQ(TouchScreenKeyboard::current(), keyboard);
    EXPECT_EQ(keyboard->text(), "abc");
    EXPECT_FALSE(keyboard->autocorrection());
    EXPECT_EQ(keyboard->status(), TouchScreenKeyboard::Status::Visible);
    keyboard->SetText("abcd");
    keyboard->SetStatus(TouchScreenKeyboard::Status::Done);
    EXPECT_EQ(keyboard->text(), "abcd");
    Runtime::Reset();
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
    EXPECT_FALSE(TouchScreenKeyboard::hideInput());
}

}  // namespace
