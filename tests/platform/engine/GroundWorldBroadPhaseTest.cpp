// The ground world's queries find what a walk over every footprint finds, in the same order,
// however the moving ones moved since they were placed or since the last query: across each
// other's places, far away, as large ones, or turning static.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/physics/GroundWorld.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "platform/sim/internal/Collide2D.h"

namespace {

using Engine::GroundFootprint;
using Lockstep::FP;
using Lockstep::Shape2DConfig;
using Lockstep::Transform2D;

// A length in sixteenths of a unit.
FP Sixteenths(std::int64_t n) { return FP::FromRaw(n * FP::RawOne / 16); }

Transform2D At(std::int64_t x16, std::int64_t y16, std::int64_t turn16 = 0) {
    Transform2D place;
    place.Position = {Sixteenths(x16), Sixteenths(y16)};
    place.Rotation = Sixteenths(turn16);
    return place;
}

GroundFootprint Circle(std::int64_t radius16, Transform2D place, bool moves = true) {
    return {Shape2DConfig::Circle(Sixteenths(radius16)), place, moves};
}

GroundFootprint Box(std::int64_t halfX16, std::int64_t halfY16, Transform2D place, bool moves = true) {
    return {Shape2DConfig::Box({Sixteenths(halfX16), Sixteenths(halfY16)}), place, moves};
}

class GroundWorldBroadPhaseTest : public testing::Test {
public:
    // What a walk over every footprint finds for the shape at that place: each static one its
    // shape meets, each moving one whose bounds widened by the query skin reach the query's
    // and whose shape meets it, in ascending order.
    std::vector<std::int32_t> Walk(const Shape2DConfig& shape, const Transform2D& place) const {
        std::vector<std::int32_t> found;
        const Lockstep::detail::WorldShape2D query = Lockstep::detail::PlaceShape(shape, place);
        const FP skin = Lockstep::PhysicsWorld2D::QuerySkin;
        Lockstep::detail::Contact2D contact;
        for (std::size_t i = 0; i < footprints.size(); ++i) {
            const GroundFootprint& f = footprints[i];
            if (f.shape.ShapeType == Lockstep::Shape2DType::None) continue;
            const Lockstep::detail::WorldShape2D placed = Lockstep::detail::PlaceShape(f.shape, f.place);
            if (f.moves && (placed.Min.X - skin > query.Max.X || query.Min.X > placed.Max.X + skin ||
                            placed.Min.Y - skin > query.Max.Y || query.Min.Y > placed.Max.Y + skin))
                continue;
            if (Lockstep::detail::Collide(placed, query, contact)) found.push_back(static_cast<std::int32_t>(i));
        }
        return found;
    }

    // Every probe (small and large circles, turned boxes and long thin boxes as a ray asks
    // with, over the whole area and beyond) answered as the walk answers it.
    void ExpectProbesAsTheWalk(const std::string& when) {
        const Shape2DConfig probes[] = {Shape2DConfig::Circle(Sixteenths(4)), Shape2DConfig::Circle(Sixteenths(40)),
                                        Shape2DConfig::Box({Sixteenths(24), Sixteenths(8)}),
                                        Shape2DConfig::Box({Sixteenths(400), Sixteenths(6)})};
        const std::int64_t turns[] = {0, 9, 25};
        int asked = 0, found = 0;
        std::vector<std::int32_t> answer;
        for (std::int64_t x = -480; x <= 480; x += 40)
            for (std::int64_t y = -480; y <= 480; y += 40)
                for (const Shape2DConfig& probe : probes)
                    for (const std::int64_t turn : turns) {
                        const Transform2D place = At(x, y, turn);
                        world.Overlap(probe, place, answer);
                        const std::vector<std::int32_t> expected = Walk(probe, place);
                        ++asked;
                        found += static_cast<int>(expected.size());
                        ASSERT_EQ(answer, expected) << when << ": a probe at (" << x << ", " << y << ")/16, turned "
                                                    << turn << "/16";
                    }
        ASSERT_GT(found, asked / 10) << when << ": the probes find next to nothing";
    }

    void Move(std::size_t index, const GroundFootprint& footprint) {
        footprints[index] = footprint;
        world.Move(static_cast<std::int32_t>(index), footprint);
    }

    std::vector<GroundFootprint> footprints;
    Engine::Internal::GroundWorld world;
};

TEST_F(GroundWorldBroadPhaseTest, EveryQueryFindsWhatTheFullWalkFindsInItsOrder) {
    struct Step {
        const char* what;
        std::function<void(GroundWorldBroadPhaseTest&)> change;
        bool askAfter = true;
    };
    using T = GroundWorldBroadPhaseTest;
    const Step steps[] = {
        {"placed", [](T&) {}},
        {"a small body moved across the others' places", [](T& t) { t.Move(1, Circle(6, At(130, -70))); }},
        {"the same body moved twice before the next query",
         [](T& t) {
             t.Move(1, Circle(6, At(-300, 210)));
             t.Move(1, Circle(6, At(-100, 20)));
         }},
        {"a body moved far away", [](T& t) { t.Move(2, Box(8, 8, At(16000, -16000, 5))); }},
        {"the far body brought back and made large",
         [](T& t) { t.Move(2, Box(300, 20, At(10, -30, 11))); }},
        {"a body moved, then nobody asked", [](T& t) { t.Move(3, Circle(10, At(200, 200))); }, false},
        {"another moved after it", [](T& t) { t.Move(4, Box(12, 30, At(-200, -200, 20))); }},
        {"a large body moved", [](T& t) { t.Move(5, Circle(50, At(0, 0))); }},
        {"a body turned static", [](T& t) { t.Move(6, Box(16, 16, At(60, 60), false)); }},
        {"a static turned moving", [](T& t) { t.Move(0, Box(20, 10, At(-60, 90, 3))); }},
        {"a body moved after the footprints were placed again", [](T& t) { t.Move(7, Circle(20, At(-400, 400))); }},
    };

    // A static wall first, then moving bodies of every size spread over the area.
    footprints.push_back(Box(200, 8, At(0, -320), false));
    for (std::int64_t i = 0; i < 24; ++i) {
        const Transform2D place = At(-420 + 37 * i, (i * 71) % 400 - 200, i * 3);
        footprints.push_back(i % 3 == 0 ? Box(4 + 5 * i, 6 + (i % 4) * 9, place) : Circle(3 + 4 * i, place));
    }
    world.Place(footprints);
    for (const Step& step : steps) {
        step.change(*this);
        if (step.askAfter) ExpectProbesAsTheWalk(step.what);
        if (HasFatalFailure()) return;
    }
}

// A long run of moves, each a few sixteenths to many units, with a query after each one: a
// query must see every move since the one before it and the bodies that moved before that.
TEST_F(GroundWorldBroadPhaseTest, QueriesBetweenManyMovesFindWhatTheFullWalkFinds) {
    for (std::int64_t i = 0; i < 40; ++i)
        footprints.push_back(i % 2 == 0 ? Circle(4 + i % 7 * 6, At(i * 20 - 400, 0))
                                        : Box(6 + i % 5 * 10, 4 + i % 3 * 12, At(0, i * 20 - 400, i)));
    world.Place(footprints);
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::int64_t>((seed >> 8) % below);
    };
    const Shape2DConfig probe = Shape2DConfig::Circle(Sixteenths(48));
    std::vector<std::int32_t> answer;
    for (int move = 0; move < 600; ++move) {
        const auto index = static_cast<std::size_t>(next(40));
        GroundFootprint footprint = footprints[index];
        // Mostly short steps, now and then a jump across the whole area.
        const std::int64_t reach = next(8) == 0 ? 800 : 40;
        footprint.place = At(std::clamp<std::int64_t>(footprint.place.Position.X.RawValue * 16 / FP::RawOne +
                                                          next(2 * reach + 1) - reach,
                                                      -500, 500),
                             std::clamp<std::int64_t>(footprint.place.Position.Y.RawValue * 16 / FP::RawOne +
                                                          next(2 * reach + 1) - reach,
                                                      -500, 500),
                             next(100));
        Move(index, footprint);
        for (int ask = 0; ask < 4; ++ask) {
            const Transform2D place = At(next(1000) - 500, next(1000) - 500);
            world.Overlap(probe, place, answer);
            ASSERT_EQ(answer, Walk(probe, place)) << "after move " << move;
        }
    }
}

}  // namespace
