// The local player's input record: movement in the camera's frame, look rotation, the five
// buttons by name, the one-shot commands, and the provider the runner finds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "platform/engine/Input.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/InputProvider.h"
#include "testing/CountingAllocator.h"
#include "tests/game/flow/input/InputFixture.h"

using Engine::Vector3;
using Engine::VirtualInput;
using Game::LocalInput;

namespace GameTests {
namespace {

// Polls one LocalInput component and checks the record it hands out, with movement and rotation in
// raw fixed point where 65536 is 1. Tests feed it through the axis and button registry and through
// LocalInput's static command fields. Movement and buttons are read at the moment of the poll,
// while look movement is gathered by the frames that Step() runs. A poll empties the look sum and
// the commands, so the order of Step() and Poll() decides what a record holds.
class LocalInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Created after the base has reset the runtime, so the component belongs to the fresh one.
        input = Engine::GameObject::Create("Input")->AddComponent<LocalInput>();
    }
    std::pair<Match::Input, int32_t> Poll() { return input->PollInput(0); }

    LocalInput* input = nullptr;
};

TEST_F(LocalInputTest, MovementFollowsTheCameraFrameAndIsClampedToLengthOne) {
    struct Case {
        const char* name;
        bool rig;
        Vector3 euler;
        float h, v;
        int64_t x, y;  // raw fixed point
    };
    // A diagonal of (1, 1) is scaled to 0.7071 a side, 46340 raw. With the rig pitched by 30
    // degrees, forward keeps its ground part, cos 30 = 0.866 or 56755 raw, and is not stretched
    // back to 1.
    const Case cases[] = {
        {"no rig: world axes", false, {}, 1, 0, 65536, 0},
        {"no rig: forward is z", false, {}, 0, -1, 0, -65536},
        {"a full diagonal is 1 long, not 1.41", false, {}, 1, 1, 46340, 46340},
        {"a rig turned right: right is -z", true, {0, 90, 0}, 1, 0, 0, -65536},
        {"a rig turned right: forward is x", true, {0, 90, 0}, 0, 1, 65536, 0},
        {"a rig pitched down: forward is shorter on the ground", true, {30, 0, 0}, 0, 1, 0, 56755},
        {"a half stick stays half", true, {0, 0, 0}, 0.5f, 0, 32768, 0},
    };
    // The references stay valid when the second axis is added: the fixture's vector holds
    // unique_ptrs, so growing it moves the pointers and not the axes.
    Game::VirtualAxis& h = Axis("Horizontal");
    Game::VirtualAxis& v = Axis("Vertical");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ICameraRig::current.Reset();
        if (c.rig) UseCamera(c.euler);
        h.Update(c.h);
        v.Update(c.v);
        const Match::Input record = Poll().first;
        EXPECT_NEAR(static_cast<double>(record.movement.X.RawValue), static_cast<double>(c.x), 2);
        EXPECT_NEAR(static_cast<double>(record.movement.Y.RawValue), static_cast<double>(c.y), 2);
    }
}

TEST_F(LocalInputTest, TheFiveButtonsAreReadByNameFromTheRegistryOrTheEngine) {
    const std::vector<std::string> names = {"Fire", "Run", "Roll", "Heal", "Shield"};
    for (const std::string& name : names) {
        for (const bool byEngine : {false, true}) {
            SCOPED_TRACE(name + (byEngine ? " held by the engine" : " set down in the registry"));
            VirtualInput::Reset();
            Engine::Input::Reset();
            if (byEngine) {
                Engine::Input::SetButton(name, true);
            } else {
                VirtualInput::SetButtonDown(name);
            }
            const Match::Input record = Poll().first;
            // The order here has to match names, since the vectors are compared position by
            // position; that also shows no other button went down.
            const std::vector<bool> down = {record.fire.IsDown(), record.running.IsDown(), record.roll.IsDown(),
                                            record.heal.IsDown(), record.shield.IsDown()};
            std::vector<bool> expected(names.size(), false);
            // name refers to the element inside names, so the pointer difference is its index.
            expected[static_cast<size_t>(&name - names.data())] = true;
            EXPECT_EQ(down, expected);
        }
    }
    VirtualInput::Reset();
    EXPECT_FALSE(Poll().first.fire.IsDown());
}

TEST_F(LocalInputTest, LookMovementGathersOverFramesAndTurnsTheOtherWaySlowerWhileFiring) {
    Game::VirtualAxis& look = Axis("Mouse X");
    look.Update(0.5f);
    Step();
    Step();
    EXPECT_EQ(Poll().first.rotation.RawValue, -2 * 65536) << "two frames of 0.5 at sensitivity 2";
    EXPECT_EQ(Poll().first.rotation.RawValue, 0) << "each frame's movement is sent once";
    Step();
    // Pressed after the frame that gathered the movement, yet the slower rate applies: the
    // sensitivity is chosen at the poll. 0.5 × 1.5 = 0.75, or 49152 raw.
    VirtualInput::SetButtonDown("Fire");
    EXPECT_EQ(Poll().first.rotation.RawValue, -49152) << "0.5 at 1.5 while firing";
}

TEST_F(LocalInputTest, EnteringGameplayDropsTheLookMovementGatheredBefore) {
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
    Game::VirtualAxis& look = Axis("Mouse X");
    look.Update(0.5f);
    Step();
    Game::GameManager::SetGameState(Game::GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
    // By now two frames have gathered 0.5 each; sent on, they would read -131072 raw, so the 0
    // below shows that the sum was dropped.
    Step();
    Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
    EXPECT_EQ(Poll().first.rotation.RawValue, 0) << "the look movement of the menu and the intro is not sent";
    Step();
    EXPECT_EQ(Poll().first.rotation.RawValue, -65536) << "one frame of 0.5 at sensitivity 2 once playing";
    Engine::Object::Destroy(manager->gameObject());
    Step();
}

TEST_F(LocalInputTest, UiCommandsAndInteractionsAreSentWithExactlyOnePoll) {
    LocalInput::UIInput = 3;
    LocalInput::UIInput = 4;
    LocalInput::interactibleObject = Match::EntityRef{5, 2, Match::EntityTypes::Pickup};
    const auto [first, flags] = Poll();
    EXPECT_EQ(first.ui, Match::UI_INPUTS::INVENTORY_2) << "the last command written";
    EXPECT_EQ(first.interactObject, (Match::EntityRef{5, 2, Match::EntityTypes::Pickup}));
    EXPECT_EQ(flags, Lockstep::InputFlags::Repeatable);
    const Match::Input second = Poll().first;
    EXPECT_EQ(second.ui, Match::UI_INPUTS::NONE);
    EXPECT_EQ(second.interactObject, Match::EntityRef::None);
}

TEST_F(LocalInputTest, ItIsTheProcessProviderFromCreationToDestructionInTheRunnersForm) {
    Lockstep::InputProvider* provider = Lockstep::InputProvider::Registered();
    ASSERT_NE(provider, nullptr);
    Axis("Horizontal").Update(1);
    LocalInput::UIInput = 2;
    Lockstep::PolledInput polled;
    provider->PollInput(0, polled);
    EXPECT_EQ(polled.Flags, Lockstep::InputFlags::Repeatable);
    // The bytes are read back with the simulation's own decoder, so this checks that both sides
    // agree on the form.
    const auto decoded = Match::MatchSimulation::DecodeInput(polled.Bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->movement.X.RawValue, 65536);
    EXPECT_EQ(decoded->ui, Match::UI_INPUTS::INVENTORY_0);
    Engine::Object::Destroy(input->gameObject());
    // The registration is checked after a frame, once the destruction has been carried out.
    Step();
    EXPECT_EQ(Lockstep::InputProvider::Registered(), nullptr);
}

TEST_F(LocalInputTest, AWarmPollAllocatesNothing) {
    UseCamera({20, 45, 0});
    Axis("Horizontal").Update(0.3f);
    Axis("Vertical").Update(-0.8f);
    Axis("Mouse X").Update(0.2f);
    VirtualInput::SetButtonDown("Fire");
    Lockstep::InputProvider* provider = Lockstep::InputProvider::Registered();
    // One PolledInput serves the warm-up and the counted polls, so its buffer has already grown
    // when counting starts.
    Lockstep::PolledInput polled;
    for (int i = 0; i < 3; ++i) provider->PollInput(0, polled);  // names and buffer warm
    const uint64_t before = Testing::CountingAllocator::Allocations();
    for (int i = 0; i < 100; ++i) {
        // No frame runs here to gather movement, so it is added by hand; otherwise the polls after
        // the first would have no look to send.
        input->cumulatedMouseX += 0.2f;
        provider->PollInput(0, polled);
    }
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
}

}  // namespace
}  // namespace GameTests
