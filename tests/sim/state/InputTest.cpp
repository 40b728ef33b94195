/*
 * Checks how a player's input is stored in a frame and how it travels as bits. SetPlayerInput
 * takes an input whose buttons say only held or released and combines it with the frame's number
 * and the button already in the slot, so the number has to be set before the input. Input::Write
 * and Input::Read share a layout whose button part depends on SetInputStream, so both ends must
 * set it alike. The last test pins what goes into the hash codes.
 */
#include <gtest/gtest.h>

#include "platform/sim/BitStream.h"
#include "platform/sim/Errors.h"
#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::LogCapture;
using Testing::MakeFrame;

// Builds an input with just the fire button held or released. It carries no tick of its own; the
// frame supplies that when the input is stored.
Input Pressing(bool fire) {
    Input input;
    input.fire = Button::FromBool(fire);
    return input;
}

TEST(PlayerInput, AButtonHeldFromTickTenToTwelveIsPressedOnTenAndReleasedOnThirteen) {
    auto frame = MakeFrame();
    struct Tick {
        int32_t number;
        bool held;
        bool down;
        bool wasPressed;
    };
    const Tick ticks[] = {{9, false, false, false}, {10, true, true, true}, {11, true, true, false},
                          {12, true, true, false}, {13, false, false, false}};
    for (const Tick& tick : ticks) {
        // The number goes first because presses and releases are stamped with it. The held inputs
        // of ticks 10 to 12 keep _frameDown at 10, so WasPressed is true on 10 alone, and the
        // release on 13 sets _frameUp.
        frame->SetNumber(tick.number);
        frame->SetPlayerInput(0, Pressing(tick.held));
        const Button& fire = frame->GetPlayerInput(0)->fire;
        EXPECT_EQ(fire.IsDown(), tick.down) << tick.number;
        EXPECT_EQ(fire.WasPressed(), tick.wasPressed) << tick.number;
    }
    const Button& fire = frame->GetPlayerInput(0)->fire;
    EXPECT_EQ(fire._frameDown, 10);
    EXPECT_EQ(fire._frameUp, 13);
    EXPECT_EQ(fire._frameCurrent, 13);
}

TEST(PlayerInput, APressOnTheFirstTickOfAFreshSlotIsRecorded) {
    auto frame = MakeFrame();
    frame->SetNumber(1);
    // No released input came before this one, so the press has to be recognised from the slot's
    // initial state.
    frame->SetPlayerInput(3, Pressing(true));
    EXPECT_EQ(frame->GetPlayerInput(3)->fire._frameDown, 1);
    EXPECT_TRUE(frame->GetPlayerInput(3)->fire.WasPressed());
}

TEST(PlayerInput, TheSlotMustBeOneOfTheTwentyTwo) {
    // The session has 4 players, yet slot 21 is readable: the range is a fixed 0 to 21, whatever
    // the player count. Both 22 and -1 are refused with an exception.
    auto frame = MakeFrame({}, {}, nullptr, 4);
    EXPECT_NO_THROW(frame->GetPlayerInput(21));
    try {
        frame->GetPlayerInput(22);
        FAIL();
    } catch (const Lockstep::ArgumentOutOfRange& error) {
        EXPECT_EQ(error.ParamName(), "player");
    }
    EXPECT_THROW(frame->SetPlayerInput(-1, Input{}), Lockstep::ArgumentOutOfRange);
}

TEST(PlayerInput, MovementUiAndTargetAreCopied) {
    auto frame = MakeFrame();
    Input input;
    input.movement = {FP::One, -FP::One};
    input.rotation = FP::Half;
    input.ui = UI_INPUTS::REZ_COP;
    input.interactObject = {4, 2, EntityTypes::Pickup};
    frame->SetPlayerInput(1, input);
    const Input& stored = *frame->GetPlayerInput(1);
    EXPECT_EQ(stored.movement, input.movement);
    EXPECT_EQ(stored.rotation, FP::Half);
    EXPECT_EQ(stored.ui, UI_INPUTS::REZ_COP);
    EXPECT_EQ(stored.interactObject, input.interactObject);
}

// A command that ends the match is honoured only in a match whose developer switches are on.
TEST(PlayerInput, MatchEndingCommandsNeedCheats) {
    const UI_INPUTS commands[] = {UI_INPUTS::GAME_OVER_1, UI_INPUTS::GAME_OVER_2, UI_INPUTS::GAME_OVER_3};
    RuntimeConfig developer;
    // One developer switch is enough to let the commands through.
    developer.cheats.useFastTimers = true;
    for (UI_INPUTS command : commands) {
        Input input;
        input.ui = command;
        // A fresh capture for each command keeps the expected count at one warning, from the frame
        // without cheats.
        LogCapture log;
        auto plain = MakeFrame();
        plain->SetPlayerInput(0, input);
        EXPECT_EQ(plain->GetPlayerInput(0)->ui, UI_INPUTS::NONE);
        EXPECT_EQ(log.Warnings.size(), 1u);

        auto cheating = MakeFrame({}, developer);
        cheating->SetPlayerInput(0, input);
        EXPECT_EQ(cheating->GetPlayerInput(0)->ui, command);
    }
}

TEST(InputWireForm, AnInputStreamCarriesButtonsAsOneBitEach) {
    Input input;
    input.movement = {FP::One, FP::Two};
    input.rotation = -FP::One;
    input.ui = UI_INPUTS::INVENTORY_1;
    input.roll = Button::FromBool(true);
    input.interactObject = {7, 4, EntityTypes::DynamicDestructible};

    Lockstep::BitStream out(256);
    out.SetInputStream(true);
    Input::Write(out, input);
    // 320 bits for the other fields, plus one for each of the five buttons.
    EXPECT_EQ(out.BitPosition(), 325u);

    Lockstep::BitStream in(out.ToArray());
    in.SetInputStream(true);
    std::optional<Input> read = Input::Read(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->movement, input.movement);
    EXPECT_EQ(read->rotation, input.rotation);
    EXPECT_EQ(read->ui, input.ui);
    EXPECT_EQ(read->roll, Button::FromBool(true));
    EXPECT_EQ(read->fire, Button::FromBool(false));
    EXPECT_EQ(read->interactObject, input.interactObject);
}

TEST(InputWireForm, ASnapshotCarriesTheThreeFrameNumbersOfEachButton) {
    Input input;
    input.heal = {3, 5, 6};
    Lockstep::BitStream out(256);
    Input::Write(out, input);
    // Without SetInputStream a button takes 96 bits, three 32-bit numbers, so the total is 800
    // bits and heal keeps 3, 5 and 6 through the round trip.
    EXPECT_EQ(out.BitPosition(), 320u + 5u * 96u);
    Lockstep::BitStream in(out.ToArray());
    std::optional<Input> read = Input::Read(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, input);
}

TEST(InputWireForm, AMalformedInputFromAPeerIsRejected) {
    Input input;
    Lockstep::BitStream out(256);
    out.SetInputStream(true);
    Input::Write(out, input);
    std::vector<uint8_t> bytes = out.ToArray();

    LogCapture log;
    // 20 bytes are 160 bits, while movement and rotation alone need 192, so the read runs out
    // inside rotation.
    Lockstep::BitStream shortStream(std::span<const uint8_t>(bytes.data(), 20));
    shortStream.SetInputStream(true);
    EXPECT_FALSE(Input::Read(shortStream).has_value());

    std::vector<uint8_t> badCommand = bytes;
    // Movement and rotation fill bytes 0 to 23, so ui starts on a whole byte and can be spoiled
    // without touching its neighbours.
    badCommand[24] = 99;  // ui, after movement and rotation
    Lockstep::BitStream badStream(badCommand);
    badStream.SetInputStream(true);
    EXPECT_FALSE(Input::Read(badStream).has_value());
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(DeterminismRecordHashes, InputAndInputComponentFoldTheirFields) {
    Input input;
    input.ui = UI_INPUTS::INVENTORY_0;
    // ui is folded as its number, 2 for INVENTORY_0, after the five buttons.
    EXPECT_EQ(input.GetHashCode(),
              HashFields(179, FPVector2{}, FP{}, Button{}, Button{}, Button{}, Button{}, Button{}, 2, EntityRef::None));
    InputComponent component;
    component.fire = true;
    // The component folds a button as 1 or 0, where Input folds the Button itself.
    EXPECT_EQ(component.GetHashCode(), HashFields(97, FPVector2{}, FP{}, 1, 0, 0, 0, 0, EntityRef::None));
}

}  // namespace
}  // namespace Match
