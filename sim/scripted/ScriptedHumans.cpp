/*
 * Plays the scripted players: PollInput finds the player's actor in the current frame, InputFor
 * chooses a goal and decides on firing, and Heading turns the goal into a direction along a route.
 * Routes are kept between polls by entity index, so the path search runs only when a route is
 * missing, too old, or made for a goal that has since moved.
 */
#include "sim/scripted/ScriptedHumans.h"

#include "platform/sim/FPMath.h"
#include "platform/sim/InputFlags.h"

namespace Match {
namespace {

using Lockstep::FP;
using Lockstep::FPMath;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;

// Close enough to the goal to stand still (the exit area is wider than this).
constexpr FP ArriveDistance = 0.5_FP;
// A path corner this close counts as passed.
constexpr FP CornerReached = 0.3_FP;
// An enemy this close draws fire.
constexpr FP FireRange = 4_FP;
// A goal that moved further than this is searched for anew.
constexpr FP GoalMoved = 1_FP;
// Counted in calls to Heading, which ages the route once per call: a route serves 30 calls and the
// next one searches again.
constexpr int32_t RepathTicks = 30;

bool InPlay(const Match::Actor& actor) { return actor.Fields.alive && !actor.Fields.isEscaped; }

bool IsEnemy(const Match::Actor& self, const Match::Actor& other) {
    return other.EntityRef() != self.EntityRef() && InPlay(other) && other.Fields.actorType != self.Fields.actorType;
}

FP SqrDistance(FPVector2 a, FPVector2 b) { return (a - b).SqrMagnitude(); }

// The turn input that brings the facing round to the direction: full speed when it lies
// behind, slowing down as the two line up.
FP TurnTowards(FP rotation, FPVector2 direction) {
    FP sin;
    FP cos;
    FPMath::SinCos(rotation, sin, cos);
    // Rotation 0 faces along positive y.
    const FPVector2 facing(-sin, cos);
    const FP cross = FPVector2::Cross(facing, direction);
    if (FPVector2::Dot(facing, direction) < FP::Zero) {
        // A goal exactly behind gives a cross product of 0; it still gets a full turn, or the
        // actor would never come round.
        return cross < FP::Zero ? -FP::One : FP::One;
    }
    // For unit vectors the turn stays at full speed until the cross product drops below 0.25; at
    // 0.1 the input is 0.4.
    return FPMath::Clamp(cross * 4, -FP::One, FP::One);
}

}  // namespace

std::optional<FPVector2> ScriptedHumans::GoalFor(const FrameReader& frame, const Match::Actor& actor) {
    const FPVector2 position = actor.Transform2D.Position;
    std::optional<FPVector2> nearest;
    auto consider = [&](FPVector2 candidate) {
        // On a tie the earlier candidate stays, so slot order decides and the choice is
        // repeatable.
        if (!nearest || SqrDistance(candidate, position) < SqrDistance(*nearest, position)) {
            nearest = candidate;
        }
    };
    if (actor.Fields.actorType == Match::ACTOR_TYPE::COP) {
        frame.ForEachActor([&](const Match::Actor& other) {
            if (IsEnemy(actor, other)) {
                consider(other.Transform2D.Position);
            }
        });
        return nearest;
    }
    // A live active exit comes before any pickup, however near the pickup is.
    if (const Match::Exit* exit = frame.Exit(frame.Global().exitActive)) {
        return exit->Transform2D.Position;
    }
    frame.ForEachPickup([&](const Match::Pickup& pickup) { consider(pickup.Transform2D.Position); });
    return nearest;
}

std::pair<Match::Input, int32_t> ScriptedHumans::PollInput(int32_t player) {
    // Stays at its defaults when there is no frame, or no live actor of the player that is still
    // in play.
    Match::Input input;
    if (_frame != nullptr) {
        const FrameReader frame(*_frame);
        const Match::Actor* actor = frame.ActorOfPlayer(player);
        if (actor != nullptr && InPlay(*actor)) {
            input = InputFor(frame, *actor);
        }
    }
    return {input, Lockstep::InputFlags::Repeatable};
}

Match::Input ScriptedHumans::InputFor(const FrameReader& frame, const Match::Actor& actor) {
    Match::Input input;
    const FPVector2 position = actor.Transform2D.Position;
    const std::optional<FPVector2> goal = GoalFor(frame, actor);
    // Near the goal, or without one, movement and rotation keep their defaults; firing is decided
    // separately below.
    if (goal && SqrDistance(*goal, position) > ArriveDistance * ArriveDistance) {
        input.movement = Heading(frame, _routes[actor.EntityIndex()], position, *goal);
        input.rotation = TurnTowards(actor.Transform2D.Rotation, input.movement);
    }
    bool enemyClose = false;
    frame.ForEachActor([&](const Match::Actor& other) {
        enemyClose = enemyClose || (IsEnemy(actor, other) &&
                                    SqrDistance(other.Transform2D.Position, position) <= FireRange * FireRange);
    });
    input.fire = Lockstep::Button::FromBool(enemyClose);
    return input;
}

FPVector2 ScriptedHumans::Heading(const FrameReader& frame, Route& route, FPVector2 position, FPVector2 goal) {
    // The goal is compared with the one last searched for, so small moves add up: at 0.4 a call,
    // the third move makes 1.2 and starts a new search.
    if (!route.Valid || route.Age >= RepathTicks || SqrDistance(goal, route.Goal) > GoalMoved * GoalMoved) {
        route.Goal = goal;
        route.Age = 0;
        route.Next = 0;
        route.Corners.clear();
        // The mesh is tested before it is dereferenced. Whichever way this goes, the route ends up
        // with at least one corner, which the indexing below relies on.
        if (_mesh == nullptr ||
            !_pathfinder.FindPath(*_mesh, position, goal, frame.Global().NavMeshRegions, route.Corners) ||
            route.Corners.empty()) {
            // No way over the mesh: straight at the goal.
            route.Corners.assign(1, goal);
        }
        route.Valid = true;
    }
    ++route.Age;
    // Stops at the last corner even when it is reached, so Next remains a valid index.
    while (route.Next + 1 < route.Corners.size() &&
           SqrDistance(route.Corners[route.Next], position) <= CornerReached * CornerReached) {
        ++route.Next;
    }
    const FPVector2 toward = route.Corners[route.Next] - position;
    // On the corner itself there is no direction to normalise, so the actor gets no movement.
    return toward == FPVector2::Zero ? FPVector2::Zero : toward.Normalized();
}

}  // namespace Match
