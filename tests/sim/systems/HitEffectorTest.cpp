/*
 * Checks the strength curve of distance-based effects and the signals that hit effectors raise on
 * a hit or a cast. The signal tests run a Frame whose only system is a recorder, so whatever
 * AOEData or ProjectileData raises through the frame ends up in its vectors. For projectiles the
 * order matters too: handlers must still find the projectile during the hit, and its slot is
 * released only at cleanup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sim/FrameContext.h"
#include "sim/state/Frame.h"
#include "sim/state/SystemBase.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/ProjectileData.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

struct EffectCase {
    FPVector2 range;
    FPVector2 power;
    FP distance;
    FP expected;
};

// Between the range ends the power is interpolated linearly: at 2.5 of 0 to 10 it is 100 + (20 -
// 100) * 0.25 = 80. Outside them it is held at the nearer end, so 15 gives 20 and -3 gives 100. An
// empty range differs: even distance 9, beyond both ends, gives the first power and not the
// second.
TEST(DistBasedEffectModel, StrengthFollowsTheDistanceBetweenTheRangeEnds) {
    const FPVector2 range{0_FP, 10_FP};
    const FPVector2 power{100_FP, 20_FP};
    const EffectCase cases[] = {
        {range, power, 0_FP, 100_FP},  {range, power, 5_FP, 60_FP},   {range, power, 10_FP, 20_FP},
        {range, power, 15_FP, 20_FP},  {range, power, -3_FP, 100_FP}, {range, power, 2.5_FP, 80_FP},
        // An empty range or equal powers give the first power everywhere.
        {{2_FP, 2_FP}, power, 0_FP, 100_FP}, {{2_FP, 2_FP}, power, 2_FP, 100_FP}, {{2_FP, 2_FP}, power, 9_FP, 100_FP},
        {range, {7_FP, 7_FP}, 3_FP, 7_FP},
    };
    for (const EffectCase& c : cases) {
        PushEffect model;
        model.rangeInterval = c.range;
        model.powerInterval = c.power;
        const DistBasedEffectModel& base = model;
        EXPECT_EQ(base.CalculateEffect(c.distance), c.expected)
            << "range (" << c.range.X.ToString() << ", " << c.range.Y.ToString() << ") at " << c.distance.ToString();
    }
}

// Records the hit and cast signals.
class EffectorHitRecorder : public SystemBase,
                    public ISignalOnHit,
                    public ISignalOnCastProjectile,
                    public ISignalOnCastAOE {
public:
    void Update(Frame&) override {}
    void OnHit(Frame& f, HitEffectParams hit) override {
        // Each hit adds one entry here and one to ProjectileLiveDuringHit, so the same index in
        // both vectors means the same hit. The lookup has to happen inside the handler, because
        // the projectile can't be found once Apply has returned.
        Hits.push_back(hit);
        // The projectile is destroyed only after the handlers saw the hit.
        ProjectileLiveDuringHit.push_back(f.GetProjectile(EntityRefProjectile(hit.damagingObject._index,
                                                                              hit.damagingObject._version)) != nullptr);
    }
    void OnCastProjectile(Frame&, CastParams params, const HitEffector* data) override { Casts.push_back({params, data}); }
    void OnCastAOE(Frame&, CastParams params, const HitEffector* data) override { Casts.push_back({params, data}); }

    std::vector<HitEffectParams> Hits;
    std::vector<bool> ProjectileLiveDuringHit;
    // Keeps the effector's address, not a copy, so a test can check which object did the cast. The
    // effector must outlive the comparison.
    std::vector<std::pair<CastParams, const HitEffector*>> Casts;
};

class HitEffectorSignals : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = std::make_shared<EffectorHitRecorder>();
        // The test keeps its own shared pointer to the recorder, so what the frame's signals
        // deliver can be read back directly.
        frame = std::make_unique<Frame>(std::make_shared<Lockstep::FrameContext>(), Frame::SystemList{recorder},
                                        Lockstep::SessionConfig{}, std::make_shared<const RuntimeConfig>(), nullptr,
                                        FP::One / 60, 60);
    }
    // The target and shooter are made-up references with no entity behind them. Fields are given
    // recognisable values so that comparing whole records notices a changed one.
    HitEffectParams Hit(EntityRef damagingObject) {
        HitEffectParams hit;
        hit.target = EntityRef{3, 2, EntityTypes::Door};
        hit.shooter = EntityRef{1, 2, EntityTypes::Actor};
        hit.hitPoint = {1_FP, 2_FP};
        hit.hitDist = 0.5_FP;
        hit.damagingObject = damagingObject;
        hit.pushDirection = {0_FP, 1_FP};
        hit.damageShooter = true;
        return hit;
    }

    std::shared_ptr<EffectorHitRecorder> recorder;
    std::unique_ptr<Frame> frame;
};

TEST_F(HitEffectorSignals, AreaApplyRaisesOnHitWithTheRecordUnchanged) {
    AOEData area;
    const HitEffectParams hit = Hit(EntityRef::None);
    area.Apply(*frame, hit);
    ASSERT_EQ(recorder->Hits.size(), 1u);
    EXPECT_EQ(recorder->Hits[0], hit);
}

// Destruction has two stages. After Apply the reference no longer resolves, but the slot is still
// taken; PostSimulateCleanup then puts it at the head of the free list, where FreePtr shows its
// index.
TEST_F(HitEffectorSignals, ProjectileApplyRaisesOnHitThenDestroysTheProjectile) {
    Projectile* projectile = frame->CreateProjectile();
    const EntityRef ref = projectile->EntityRef();
    ProjectileData data;
    const HitEffectParams hit = Hit(ref);
    data.Apply(*frame, hit);
    ASSERT_EQ(recorder->Hits.size(), 1u);
    EXPECT_EQ(recorder->Hits[0], hit);
    EXPECT_TRUE(recorder->ProjectileLiveDuringHit[0]);
    EXPECT_EQ(frame->GetProjectile(EntityRefProjectile(ref._index, ref._version)), nullptr);  // pending
    frame->PostSimulateCleanup();
    EXPECT_EQ(frame->Entities()->ProjectileHeader.FreePtr, ref._index);
}

// EntityRef::None as the damaging object means there is no projectile to destroy, and the hit must
// still be raised exactly once.
TEST_F(HitEffectorSignals, ProjectileApplyWithoutACarrierOnlyRaisesTheHit) {
    ProjectileData data;
    data.Apply(*frame, Hit(EntityRef::None));
    EXPECT_EQ(recorder->Hits.size(), 1u);
}

TEST_F(HitEffectorSignals, EachKindCastsThroughItsOwnSignalWithItself) {
    CastParams cast;
    cast.shooter = EntityRef{4, 2, EntityTypes::Actor};
    cast.spawnPos = {3_FP, 4_FP};
    cast.burstIndex = 2;
    ProjectileData projectile;
    AOEData area;
    // Casting through the base type makes each call go through virtual dispatch. The pointer
    // recorded with each cast must be the very object that was called, in call order: projectile
    // data first, then area data.
    const HitEffector& asProjectile = projectile;
    const HitEffector& asArea = area;
    asProjectile.OnCast(*frame, cast);
    asArea.OnCast(*frame, cast);
    ASSERT_EQ(recorder->Casts.size(), 2u);
    EXPECT_EQ(recorder->Casts[0].first, cast);
    EXPECT_EQ(recorder->Casts[0].second, &projectile);
    EXPECT_EQ(recorder->Casts[1].second, &area);
}

}  // namespace
}  // namespace Match
