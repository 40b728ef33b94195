// The virtual-input registry: registered axes read their value plus the engine's own axis,
// buttons read the virtual state or else the engine's own button.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/VirtualInput.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// The registry reads the registered object itself, not a copy of its value, so an axis must
// outlive its registration. The tests unregister it or reset before it goes out of scope.
struct TestAxis final : VirtualInputAxis {
    TestAxis(std::string name, float value) : label(std::move(name)), value(value) {}
    const std::string& Name() const override { return label; }
    float GetValue() const override { return value; }

    std::string label;
    float value;
};

class VirtualInputTest : public EngineTests::EngineTest {};

TEST_F(VirtualInputTest, AxisReadsItsValuePlusTheEngineAxisWhileRegistered) {
    TestAxis axis("Horizontal", 0.25f);
    Input::SetAxis("Horizontal", 0.5f);
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f) << "unregistered reads 0, whatever the engine holds";

    ASSERT_TRUE(VirtualInput::RegisterVirtualAxis(axis));
    EXPECT_TRUE(VirtualInput::AxisExists("Horizontal"));
    // 0.25 from the axis plus 0.5 from the engine. After the value changes to -1, the sum is -0.5
    // with no new registration.
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.75f);
    axis.value = -1;
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -0.5f) << "the value is read at each call";

    // Had this one replaced the first, the axis would read 9.5.
    TestAxis second("Horizontal", 9);
    EXPECT_FALSE(VirtualInput::RegisterVirtualAxis(second));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -0.5f) << "the first axis of a name stays";

    VirtualInput::UnRegisterVirtualAxis("Horizontal");
    // Unregistering a name that is already gone must do nothing.
    VirtualInput::UnRegisterVirtualAxis("Horizontal");
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(VirtualInputTest, ButtonIsDownWhenVirtuallyDownOrHeldByTheEngine) {
    struct Case {
        bool virtualDown;
        bool engineHeld;
        bool expected;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.virtualDown) + "/" + std::to_string(c.engineHeld));
        // Clears the virtual button a previous case may have pressed. The engine's button needs no
        // such step, as the next line sets it either way.
        VirtualInput::Reset();
        Input::SetButton("Fire", c.engineHeld);
        if (c.virtualDown) VirtualInput::SetButtonDown("Fire");
        EXPECT_EQ(VirtualInput::GetButton("Fire"), c.expected);
    }
    // The last case left the button down on both sides, so both have to be released before it
    // reads false.
    VirtualInput::SetButtonUp("Fire");
    Input::SetButton("Fire", false);
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
}

TEST_F(VirtualInputTest, ResetForgetsAxesAndButtons) {
    TestAxis axis("Mouse X", 1);
    VirtualInput::RegisterVirtualAxis(axis);
    VirtualInput::SetButtonDown("Roll");
    // Resetting the runtime has to clear the virtual input as well. Otherwise the registry would
    // still refer to `axis` after this test has destroyed it.
    Runtime::Reset();
    EXPECT_FALSE(VirtualInput::AxisExists("Mouse X"));
    EXPECT_FALSE(VirtualInput::GetButton("Roll"));
}

}  // namespace
