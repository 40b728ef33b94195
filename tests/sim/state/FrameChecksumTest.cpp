/*
 * Plays a short fixed script of entity and input changes onto a frame and pins the checksum that
 * results. The tests check that repeated runs agree with each other and with a stored constant,
 * that a slot the script did not touch still counts, and that the two Crc64 computations match
 * over the raw global record and entity store. Each test builds its own frame.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/sim/Crc64.h"
#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::MakeFrame;

// A fixed sequence of creations, field writes, destructions and inputs over three ticks.
std::unique_ptr<Frame> ChecksumScenario() {
    RuntimeConfig config;
    config.Seed = 1234;
    auto frame = MakeFrame({}, config);
    for (int32_t tick = 1; tick <= 3; ++tick) {
        frame->SetNumber(tick);
        frame->PreSimulatePrepare();
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = {FP::FromInt(tick), FP::FromInt(-tick)};
        actor->Stats.HP = FP::FromInt(100) - FP::FromInt(tick * 7);
        actor->Fields.alive = true;
        actor->Fields.player = Lockstep::PlayerRef::FromPlayer(tick);
        Pickup* pickup = frame->CreatePickup();
        // The draw depends on the fixed seed, so the generator's results are part of the
        // checksummed state.
        pickup->Fields.value = FP::FromInt(frame->RNG()->Next(1, 50));
        if (tick == 2) {
            frame->DestroyPickup(pickup);
        }
        Input input;
        input.fire = Button::FromBool(tick != 2);
        input.movement = {FP::Half, FP::One};
        frame->SetPlayerInput(tick, input);
        frame->Global()->elapsedTime += frame->DeltaTime();
        frame->PostSimulateCleanup();
    }
    return frame;
}

TEST(DeterminismFrameChecksum, AFixedScenarioGivesTheSameChecksumEverywhere) {
    auto frame = ChecksumScenario();
    EXPECT_EQ(frame->CalculateChecksum(), ChecksumScenario()->CalculateChecksum());
    // The constant moves with the scenario's writes as well as with the state and checksum code,
    // so a deliberate change to either needs a new value here.
    EXPECT_EQ(frame->CalculateChecksum(), 13171397626163028533ull);
}

TEST(DeterminismFrameChecksum, EverySlotCountsEvenAnUntouchedOne) {
    auto frame = ChecksumScenario();
    const uint64_t before = frame->CalculateChecksum();
    // The scenario creates no weapon, so a checksum over live entities alone would miss this
    // write.
    frame->Entities()->Weapon(127)->_entity._flags = EntityFlags::NotCullable;
    EXPECT_NE(frame->CalculateChecksum(), before);
}

TEST(DeterminismFrameChecksum, BothChecksumFormsAgreeOnTheFramesBlocks) {
    if (!Lockstep::Crc64::HasFolding()) {
        GTEST_SKIP() << "this processor has no carry-less multiply";
    }
    auto frame = ChecksumScenario();
    for (const auto& [data, size] : {std::pair<const void*, size_t>{frame->Global(), sizeof(_globals_)},
                                     std::pair<const void*, size_t>{frame->Entities(), sizeof(_entities_)}}) {
        EXPECT_EQ(Lockstep::Crc64::ComputeFolding(data, size), Lockstep::Crc64::ComputeTable(data, size)) << size;
    }
}

}  // namespace
}  // namespace Match
