/*
 * Moves the bodies of a host, reports and resolves their contacts, and answers overlap and cast
 * queries, all from one shared State. A step fetches the bodies, integrates them, places their
 * shapes, searches for contacts while calling the host back, and last resolves the contacts it
 * kept. The same index means the same body in Bodies, Shapes, Snapshots, Placed and PlacedShapes.
 * A query rebuilds these lists when they are invalid and no step is running, picks candidates by
 * their bounds and then tests each one's current shape.
 */
#include "platform/sim/PhysicsWorld2D.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "platform/sim/DynamicBody.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/IPhysicsHost.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/StaticWorld2D.h"
#include "platform/sim/internal/Collide2D.h"

namespace Lockstep {

using detail::Contact2D;
using detail::WorldShape2D;

namespace {

struct MaterialValues {
    FP LinearDamping;
    FP Friction;
    FP Restitution;
};

// An invalid reference and a material the host does not find end the same way: zero values, so no
// damping, no friction and no bounce.
MaterialValues MaterialOf(const IPhysicsHost& host, const DynamicBody& body) {
    const PhysicsMaterial* material = body.Material.IsValid() ? host.FindPhysicsMaterial(body.Material) : nullptr;
    if (material == nullptr) {
        return {};
    }
    return {material->LinearDamping, material->Friction, material->Restitution};
}

// Has to pass before Body or Transform is read; the null checks come first for that reason. A
// disabled body still passes, so it is placed and a query can find it if it is enabled later.
bool Present(const PhysicsBodyEntry& entry) {
    return entry.Body != nullptr && entry.Transform != nullptr && entry.Body->Kind != DynamicBodyKind::None;
}

// Reads the live flag and not the snapshot, so calling it again after a callback notices a body
// that was just switched off.
bool Active(const PhysicsBodyEntry& entry) {
    return Present(entry) && entry.Body->Enabled;
}

// The range test comes before the shift, since shifting a 32-bit value by a negative count or by
// 32 and more is undefined. Layer 5 with mask 34 passes, because 34 contains 32.
bool OnMask(int32_t layer, uint32_t mask) {
    return layer >= 0 && layer < PhysicsLayers::MaxLayers && (mask & (uint32_t{1} << layer)) != 0;
}

// Judges the body as it is at the time of the query. A trigger needs HitTriggers in addition to
// the option for its kind, so HitTriggers alone finds no body.
bool QueryAccepts(const DynamicBody& body, uint32_t layerMask, const QueryOptions& options) {
    if (!body.Enabled || body.Kind == DynamicBodyKind::None || !OnMask(body.Layer, layerMask)) {
        return false;
    }
    if (body.IsTrigger && !options.HitTriggers) {
        return false;
    }
    return body.IsKinematic() ? options.HitKinematics : options.HitDynamics;
}

// Zero marks a body that no impulse can move. Mass 4 gives 0.25; a mass of zero or less counts as
// 1, so the division is always defined.
FP InverseMass(const DynamicBody& body) {
    if (!body.IsDynamic()) {
        return FP::Zero;
    }
    return FP::One / (body.Mass > FP::Zero ? body.Mass : FP::One);
}

// Stops the approach along n (velocity relative to the obstacle v, n pointing from the
// obstacle to the body): the impulse per unit inverse mass, and the friction taken off the
// sliding part.
struct SolvedImpulse {
    FPVector2 Impulse;
    // False when the two already part or rest along the normal, or when neither can move; Impulse
    // is then not to be used.
    bool Applied = false;
};

// Example: relative (3, -2), normal (0, 1), inverse mass 1, restitution 0.5 and friction 0.5. The
// approach is -2, the normal impulse 1.5 x 2 = 3, the sliding part (3, 0) and the friction impulse
// min(3, 1.5) = 1.5. The impulse is (-1.5, 3), and the velocity becomes (1.5, 1).
SolvedImpulse SolveImpulse(FPVector2 relative, FPVector2 normal, FP inverseMassSum, FP restitution, FP friction) {
    SolvedImpulse result;
    const FP approach = FPVector2::Dot(relative, normal);
    // Separating contacts are left alone, since an impulse would pull them together again. This
    // return also keeps a zero sum out of the divisions below.
    if (approach >= FP::Zero || inverseMassSum <= FP::Zero) {
        return result;
    }
    // approach is negative here, so the minus sign makes the impulse positive, along the normal
    // and away from the obstacle.
    const FP normalImpulse = -(FP::One + restitution) * approach / inverseMassSum;
    FPVector2 impulse = normal * normalImpulse;
    const FPVector2 tangent = relative - normal * approach;
    if (friction > FP::Zero && tangent != FPVector2::Zero) {
        const FP slide = tangent.Magnitude();
        // The impulse that would end the sliding completely. Taking it as the upper limit lets
        // friction stop a body but not push it backwards.
        const FP most = slide / inverseMassSum;
        const FP frictionImpulse = FPMath::Min(most, friction * normalImpulse);
        impulse -= tangent.Normalized() * frictionImpulse;
    }
    result.Impulse = impulse;
    result.Applied = true;
    return result;
}

}  // namespace

// What the step needs to know of a body before it looks at it, as it was when the bodies
// were placed (kept together so that the pair search does not visit every body record).
struct BodySnapshot {
    int32_t Layer = 0;
    DynamicBodyKind Kind = DynamicBodyKind::None;
    bool Enabled = false;
    bool IsTrigger = false;
};

// Room kept for this many contacts of each sort in a step.
constexpr size_t ReservedContacts = 256;

// A placed body in the broad phase: its bounds when placed, raw, kept with its index so
// that the sweeps read one array.
struct SweepEntry {
    int64_t MinX;
    int64_t MaxX;
    int64_t MinY;
    int64_t MaxY;
    // Index of the body in State::Bodies; it also breaks ties when entries share the same MinX.
    int32_t Body;
};

struct PhysicsWorld2D::State {
    std::vector<PhysicsBodyEntry> Bodies;
    std::vector<WorldShape2D> Shapes;
    std::vector<BodySnapshot> Snapshots;
    // Placed and PlacedShapes keep the transform and shape config each body was placed with, for
    // ShapeNow to compare. Place does not write them for absent bodies, so their entries mean
    // nothing there.
    std::vector<Transform2D> Placed;
    std::vector<Shape2DConfig> PlacedShapes;
    // Indices of the placed kinematic bodies. Place appends them in ascending order, which the set
    // union in BodyCandidates depends on.
    std::vector<int32_t> Kinematics;
    // The placed bodies ordered by the low edge of their bounds along X (then by index).
    std::vector<SweepEntry> Sweep;
    // The pairs of the step's body contact search, (lower index, higher index), ascending.
    std::vector<std::pair<int32_t, int32_t>> Pairs;
    // The result of the latest BodyCandidates call; it stays in the state so that its capacity is
    // reused by the next query.
    std::vector<int32_t> Candidates;
    std::vector<int32_t> SweepCandidates;
    std::vector<int32_t> StaticCandidates;
    // Solid contacts that passed the filter and were not ignored; the two lists are the whole
    // input of Resolve.
    std::vector<StaticContact2D> StaticContacts;
    std::vector<DynamicContact2D> BodyContacts;
    bool Valid = false;
    // While set, queries do not refresh, because that would replace Bodies and Shapes under the
    // running loops of the step.
    bool Stepping = false;
    bool Reserved = false;
};

PhysicsWorld2D::PhysicsWorld2D(IPhysicsHost& host) : _host(host), _state(std::make_unique<State>()) {}
// Defined here, where State is a complete type, as the unique_ptr that owns it requires.
PhysicsWorld2D::~PhysicsWorld2D() = default;

// Rebuilds nothing itself; the next query outside a step does. Without this call, a query made
// after bodies were added or their records moved would still use the pointers fetched last.
void PhysicsWorld2D::Invalidate() {
    _state->Valid = false;
}

// Runs once, on the first step or refresh. The sizes are starting capacities and not limits: pairs
// and contacts can outnumber them, and the vectors then grow as usual.
void PhysicsWorld2D::Reserve() {
    State& s = *_state;
    if (s.Reserved) {
        return;
    }
    s.Reserved = true;
    const size_t most = _host.MaxBodies();
    s.Bodies.reserve(most);
    s.Shapes.reserve(most);
    s.Snapshots.reserve(most);
    s.Placed.reserve(most);
    s.PlacedShapes.reserve(most);
    s.Kinematics.reserve(most);
    s.Sweep.reserve(most);
    s.Pairs.reserve(most);
    s.StaticContacts.reserve(ReservedContacts);
    s.BodyContacts.reserve(ReservedContacts);
    s.Candidates.reserve(most);
    s.SweepCandidates.reserve(most);
}

// Brings the lists up to date without simulating: unlike Step it moves no body and raises no
// contact callbacks.
void PhysicsWorld2D::Refresh() {
    Reserve();
    _state->Bodies.clear();
    _host.GetBodies(_state->Bodies);
    Place();
}

// Works on the Bodies fetched just before and rebuilds everything derived from them. Transforms
// changed after this call are not in Shapes or Sweep until the next call; queries make up for that
// with ShapeNow and the skin.
void PhysicsWorld2D::Place() {
    State& s = *_state;
    const size_t count = s.Bodies.size();
    s.Shapes.resize(count);
    s.Snapshots.resize(count);
    s.Placed.resize(count);
    s.PlacedShapes.resize(count);
    s.Kinematics.clear();
    s.Sweep.clear();
    for (size_t i = 0; i < count; ++i) {
        const PhysicsBodyEntry& entry = s.Bodies[i];
        if (!Present(entry)) {
            // An absent body keeps its slot, so that indices still match across the lists, but it
            // enters neither Sweep nor Kinematics and therefore never becomes a pair or a
            // candidate.
            s.Shapes[i] = WorldShape2D{};
            s.Snapshots[i] = BodySnapshot{};
            continue;
        }
        const DynamicBody& body = *entry.Body;
        s.Snapshots[i] = {body.Layer, body.Kind, body.Enabled, body.IsTrigger};
        s.Placed[i] = *entry.Transform;
        s.PlacedShapes[i] = body.Shape;
        s.Shapes[i] = detail::PlaceShape(body.Shape, *entry.Transform);
        const WorldShape2D& shape = s.Shapes[i];
        // Disabled bodies go in as well: the pair search skips them by their snapshot, while
        // queries look at the live flag.
        s.Sweep.push_back({shape.Min.X.RawValue, shape.Max.X.RawValue, shape.Min.Y.RawValue, shape.Max.Y.RawValue,
                           static_cast<int32_t>(i)});
        if (entry.Body->IsKinematic()) {
            s.Kinematics.push_back(static_cast<int32_t>(i));
        }
    }
    // The order by low X edge is what lets the sweeps stop early. Comparing the index on equal
    // edges leaves no ties, so the result does not depend on how std::sort treats equal elements.
    std::sort(s.Sweep.begin(), s.Sweep.end(),
              [](const SweepEntry& a, const SweepEntry& b) { return a.MinX != b.MinX ? a.MinX < b.MinX : a.Body < b.Body; });
    s.Valid = true;
}

void PhysicsWorld2D::Step() {
    State& s = *_state;
    // Queries made by the callbacks use the lists of this step; a callback that throws
    // leaves the world to be refreshed by the next query.
    struct SteppingScope {
        State& s;
        explicit SteppingScope(State& state) : s(state) { s.Stepping = true; }
        ~SteppingScope() {
            // The destructor also runs while an exception unwinds the stack; the count is then
            // above zero, which tells a throwing callback from a normal end.
            if (std::uncaught_exceptions() > 0) {
                s.Valid = false;
            }
            s.Stepping = false;
        }
    } scope(s);
    Reserve();
    s.Bodies.clear();
    _host.GetBodies(s.Bodies);
    // Must come before Place, so that the shapes and bounds used by the contact search belong to
    // the new positions.
    Integrate();
    Place();
    // The old contacts hold pointers to bodies and colliders of the previous step, so they go
    // before the search adds new ones.
    s.StaticContacts.clear();
    s.BodyContacts.clear();
    FindStaticContacts();
    FindBodyContacts();
    // Comes after both searches, so the callbacks run before any contact of this step has changed
    // a velocity or position. The corrections made here are not placed again.
    Resolve();
}

// Only enabled dynamic bodies are moved. The velocity is updated first and the position then uses
// the new velocity, so gravity already acts on the movement of the same step.
void PhysicsWorld2D::Integrate() {
    State& s = *_state;
    const FP dt = _host.GetDeltaTime();
    const PhysicsSettings& settings = _host.GetPhysicsSettings();
    for (const PhysicsBodyEntry& entry : s.Bodies) {
        if (!Active(entry) || !entry.Body->IsDynamic()) {
            continue;
        }
        DynamicBody& body = *entry.Body;
        // Dynamic triggers skip gravity but are still damped and moved by their velocity.
        if (!body.IsTrigger) {
            body.Velocity += settings.Gravity * dt;
        }
        const MaterialValues material = MaterialOf(_host, body);
        if (material.LinearDamping > FP::Zero) {
            // With a damping of 2 and a dt of 0.05 the factor is 0.9. With a damping of 30 it
            // would be -0.5; the limit at zero stops the body instead of reversing it.
            body.Velocity *= FPMath::Max(FP::Zero, FP::One - material.LinearDamping * dt);
        }
        entry.Transform->Position += body.Velocity * dt;
    }
}

// Dynamic bodies meet both solid and trigger colliders, kinematic bodies only trigger colliders,
// and bodies that are triggers themselves meet none. Contacts are reported body by body in host
// order.
void PhysicsWorld2D::FindStaticContacts() {
    State& s = *_state;
    const StaticWorld2D* world = _host.GetStaticWorld();
    if (world == nullptr || world->Count() == 0) {
        return;
    }
    const PhysicsLayers& layers = _host.GetPhysicsLayers();
    // The setting silences the callbacks only: with it off, solid contacts are still filtered,
    // stored and resolved.
    const bool raise = _host.GetPhysicsSettings().RaiseCollisionEventsForStatics;
    for (size_t i = 0; i < s.Bodies.size(); ++i) {
        const PhysicsBodyEntry& entry = s.Bodies[i];
        if (!Active(entry) || entry.Body->IsTrigger) {
            continue;
        }
        const WorldShape2D& shape = s.Shapes[i];
        world->Candidates(shape.Min, shape.Max, s.StaticCandidates);
        for (const int32_t c : s.StaticCandidates) {
            // A callback may have switched the body off or moved it.
            if (!Active(entry)) {
                break;
            }
            const StaticCollider2D& collider = world->Collider(static_cast<size_t>(c));
            // A solid collider cannot push a body that has no inverse mass, so such a contact
            // would have nothing to resolve.
            if (!entry.Body->IsDynamic() && !collider.IsTrigger) {
                continue;
            }
            if (!layers.LayersCollide(entry.Body->Layer, world->Layer(static_cast<size_t>(c)))) {
                continue;
            }
            Contact2D found;
            // The collider is passed first and the body second, which gives the normal the
            // direction Resolve relies on: from the collider to the body.
            if (!detail::Collide(world->Shape(static_cast<size_t>(c)), shape, found)) {
                continue;
            }
            StaticContact2D contact;
            contact.Body = entry;
            contact.Collider = &collider;
            contact.ColliderIndex = c;
            contact.Point = found.Point;
            contact.Normal = found.Normal;
            contact.Penetration = found.Penetration;
            contact.IsTrigger = collider.IsTrigger;
            // The filter runs before the callbacks; returning false drops the contact entirely,
            // while setting Ignore still lets it be reported.
            if (!_host.FilterStaticContact(contact)) {
                continue;
            }
            if (contact.IsTrigger) {
                if (raise) {
                    _host.OnTriggerStatic(contact);
                }
            } else {
                if (raise) {
                    _host.OnCollisionStatic(contact);
                }
                // Read after the callback, because a handler may have set it on this very contact.
                if (!contact.Ignore) {
                    s.StaticContacts.push_back(contact);
                }
            }
        }
    }
}

// Collects all pairs before the first callback runs, then tests and reports them one by one.
// Layers, kinds and trigger flags come from the snapshots, whereas the enabled flag is read live
// again in the second part.
void PhysicsWorld2D::FindBodyContacts() {
    State& s = *_state;
    const PhysicsLayers& layers = _host.GetPhysicsLayers();
    const int32_t actorType = _host.ActorEntityType();
    // The pairs first, from the bodies as placed (the sweep along X finds every pair whose
    // bounds overlap or touch), then their contacts in ascending order of the pair, so that
    // what the callbacks do never changes which pairs are looked at.
    s.Pairs.clear();
    const size_t placed = s.Sweep.size();
    for (size_t k = 0; k < placed; ++k) {
        const SweepEntry& low = s.Sweep[k];
        if (!s.Snapshots[static_cast<size_t>(low.Body)].Enabled) {
            continue;
        }
        // Sorted by MinX, so the first entry that starts beyond low.MaxX ends the search for this
        // body. If low spans 0 to 4 and the next entries start at 2, 4 and 5, the first two are
        // looked at and the third ends the loop.
        for (size_t m = k + 1; m < placed && s.Sweep[m].MinX <= low.MaxX; ++m) {
            const SweepEntry& high = s.Sweep[m];
            if (high.MinY > low.MaxY || high.MaxY < low.MinY) {
                continue;
            }
            // The sweep meets bodies in order of position. Ordering the two by index makes the one
            // that comes first in the host's list A, wherever the bodies stand.
            const auto i = static_cast<size_t>(std::min(low.Body, high.Body));
            const auto j = static_cast<size_t>(std::max(low.Body, high.Body));
            const BodySnapshot& first = s.Snapshots[i];
            const BodySnapshot& second = s.Snapshots[j];
            const bool firstSolidKinematic = first.Kind == DynamicBodyKind::Kinematic && !first.IsTrigger;
            // Drops pairs of two triggers, pairs whose layers do not collide and pairs of two
            // solid kinematic bodies. A kinematic trigger against a solid kinematic body stays, so
            // actors can set off moving triggers.
            if (!second.Enabled || (first.IsTrigger && second.IsTrigger) ||
                !OnMask(second.Layer, layers.CollisionMask(first.Layer)) ||
                (firstSolidKinematic && second.Kind == DynamicBodyKind::Kinematic && !second.IsTrigger) ||
                !detail::BoundsOverlap(s.Shapes[i], s.Shapes[j])) {
                continue;
            }
            s.Pairs.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(j));
        }
    }
    // Pairs were found in order of position; sorting them fixes the order of the callbacks to that
    // of the host's body list.
    std::sort(s.Pairs.begin(), s.Pairs.end());
    // A body switched off by a callback takes no further pair of its own as the first.
    int32_t stopped = -1;
    // All pairs with the same first body are neighbours after the sort, so remembering a single
    // stopped index is enough. The start value -1 matches no body.
    for (const auto& [firstIndex, secondIndex] : s.Pairs) {
        if (firstIndex == stopped) {
            continue;
        }
        const auto i = static_cast<size_t>(firstIndex);
        const auto j = static_cast<size_t>(secondIndex);
        const BodySnapshot& first = s.Snapshots[i];
        const BodySnapshot& second = s.Snapshots[j];
        const PhysicsBodyEntry& a = s.Bodies[i];
        const PhysicsBodyEntry& b = s.Bodies[j];
        // A callback may have switched either body off.
        if (!Active(a)) {
            stopped = firstIndex;
            continue;
        }
        if (!Active(b)) {
            continue;
        }
        Contact2D found;
        if (!detail::Collide(s.Shapes[i], s.Shapes[j], found)) {
            continue;
        }
        DynamicContact2D contact;
        contact.A = a;
        contact.B = b;
        contact.Point = found.Point;
        contact.Normal = found.Normal;
        contact.Penetration = found.Penetration;
        // Taken from the snapshots, so a callback that changes IsTrigger does not alter how the
        // later pairs of this step are treated.
        contact.IsTrigger = first.IsTrigger || second.IsTrigger;
        if (!_host.FilterDynamicContact(contact)) {
            continue;
        }
        const bool actorA = actorType != 0 && a.Entity.Type == actorType;
        const bool actorB = actorType != 0 && b.Entity.Type == actorType;
        // True when exactly one of the two is an actor; two actors or none get only the general
        // callback. An actor type of 0 turns the actor callbacks off.
        const bool pair = actorA != actorB;
        // Means something only when pair is true: if A is not the actor, B is taken to be it.
        const PhysicsBodyEntry& actor = actorA ? a : b;
        const PhysicsBodyEntry& other = actorA ? b : a;
        if (contact.IsTrigger) {
            _host.OnTriggerDynamic(contact);
            if (pair) {
                _host.OnTriggerActorPair(actor, other, contact);
            }
        } else {
            _host.OnCollisionDynamic(contact);
            if (pair) {
                _host.OnCollisionActorPair(actor, other, contact);
            }
            // Ignore is checked after both callbacks, so either of them can keep the contact from
            // being resolved.
            if (!contact.Ignore && (first.Kind == DynamicBodyKind::Dynamic || second.Kind == DynamicBodyKind::Dynamic)) {
                s.BodyContacts.push_back(contact);
            }
        }
    }
}

// Settles velocities in several passes, then corrects positions once. Contacts that share a body
// disturb each other's result; each pass starts from the velocities the last one left, which
// brings them closer to agreement.
void PhysicsWorld2D::Resolve() {
    State& s = *_state;
    const PhysicsSettings& settings = _host.GetPhysicsSettings();
    // A setting of zero or less still gives one pass.
    const int32_t iterations = std::max(1, settings.SolverIterations);
    for (int32_t pass = 0; pass < iterations; ++pass) {
        for (const StaticContact2D& contact : s.StaticContacts) {
            // Checked again here because a callback that ran after the contact was stored may have
            // disabled the body.
            if (!Active(contact.Body)) {
                continue;
            }
            DynamicBody& body = *contact.Body.Body;
            const MaterialValues material = MaterialOf(_host, body);
            const FP inverse = InverseMass(body);
            // The collider does not move, so the body's own velocity is the relative one and its
            // inverse mass is the whole sum.
            const SolvedImpulse solved =
                SolveImpulse(body.Velocity, contact.Normal, inverse, material.Restitution, material.Friction);
            if (solved.Applied) {
                body.Velocity += solved.Impulse * inverse;
            }
        }
        for (const DynamicContact2D& contact : s.BodyContacts) {
            if (!Active(contact.A) || !Active(contact.B)) {
                continue;
            }
            DynamicBody& a = *contact.A.Body;
            DynamicBody& b = *contact.B.Body;
            // The pair bounces with the larger restitution and slides with the mean friction:
            // restitutions 0.2 and 0.6 give 0.6, frictions 0.2 and 0.6 give 0.4.
            const MaterialValues ma = MaterialOf(_host, a);
            const MaterialValues mb = MaterialOf(_host, b);
            const FP inverseA = InverseMass(a);
            const FP inverseB = InverseMass(b);
            // B relative to A, with the normal from A to B.
            const SolvedImpulse solved = SolveImpulse(b.Velocity - a.Velocity, contact.Normal, inverseA + inverseB,
                                                      FPMath::Max(ma.Restitution, mb.Restitution),
                                                      (ma.Friction + mb.Friction) / 2);
            if (solved.Applied) {
                // The same impulse is applied with opposite signs, so the pair's total momentum is
                // kept when both are dynamic. A kinematic body has inverse mass zero and keeps its
                // velocity.
                a.Velocity -= solved.Impulse * inverseA;
                b.Velocity += solved.Impulse * inverseB;
            }
        }
    }
    for (const StaticContact2D& contact : s.StaticContacts) {
        if (!Active(contact.Body)) {
            continue;
        }
        // Overlaps up to the allowance are left as they are. Penetration is the depth found by the
        // search and is not measured again after other corrections.
        const FP depth = contact.Penetration - settings.PenetrationAllowance;
        if (depth > FP::Zero) {
            contact.Body.Transform->Position += contact.Normal * (depth * settings.PenetrationCorrection);
        }
    }
    for (const DynamicContact2D& contact : s.BodyContacts) {
        if (!Active(contact.A) || !Active(contact.B)) {
            continue;
        }
        const FP inverseA = InverseMass(*contact.A.Body);
        const FP inverseB = InverseMass(*contact.B.Body);
        const FP sum = inverseA + inverseB;
        const FP depth = contact.Penetration - settings.PenetrationAllowance;
        if (depth <= FP::Zero || sum <= FP::Zero) {
            continue;
        }
        // Splits the correction by inverse mass. With a depth of 0.2 after the allowance, a
        // correction of 0.5 and inverse masses 1 and 0.25, the share is 0.1 / 1.25 = 0.08: A moves
        // 0.08 and B 0.02, together 0.1.
        const FP share = depth * settings.PenetrationCorrection / sum;
        contact.A.Transform->Position -= contact.Normal * (share * inverseA);
        contact.B.Transform->Position += contact.Normal * (share * inverseB);
    }
}

HitCollection2D PhysicsWorld2D::OverlapCircle(FPVector2 center, FP radius, uint32_t layerMask, QueryOptions options) {
    return Overlap(detail::MakeCircle(center, radius), layerMask, options);
}

HitCollection2D PhysicsWorld2D::OverlapBox(FPVector2 center, FPVector2 extents, FP rotation, uint32_t layerMask,
                                           QueryOptions options) {
    return Overlap(detail::MakeBox(center, extents, rotation), layerMask, options);
}

HitCollection2D PhysicsWorld2D::OverlapShape(const Transform2D& transform, const Shape2DConfig& shape, uint32_t layerMask,
                                             QueryOptions options) {
    HitCollection2D hits;
    OverlapShape(transform, shape, layerMask, hits, options);
    return hits;
}

// Fills a collection owned by the caller, so one collection can serve many queries; earlier hits
// in it are removed in every case.
void PhysicsWorld2D::OverlapShape(const Transform2D& transform, const Shape2DConfig& shape, uint32_t layerMask,
                                  HitCollection2D& into, QueryOptions options) {
    // Any type other than circle and box finds nothing and returns before a refresh is made.
    if (shape.ShapeType != Shape2DType::Circle && shape.ShapeType != Shape2DType::Box) {
        into.Clear();
        return;
    }
    Overlap(detail::PlaceShape(shape, transform), layerMask, options, into);
}

namespace {

// Whether a body may reach the box [min, max]: its bounds when placed, widened by the skin,
// or (for the kinematic bodies the rules move) its live position and broad radius.
bool MayReach(const PhysicsBodyEntry& entry, const WorldShape2D& placed, FPVector2 min, FPVector2 max, FP skin) {
    // Kinematic bodies may have gone any distance since they were placed, so their stored bounds
    // say nothing reliable. The square of the broad radius around the live position is used
    // instead.
    if (entry.Body->IsKinematic()) {
        const FPVector2 p = entry.Transform->Position;
        const FP r = entry.Body->Shape.BroadRadius + FP::Epsilon;
        return p.X - r <= max.X && min.X <= p.X + r && p.Y - r <= max.Y && min.Y <= p.Y + r;
    }
    // Both sides count as reaching when the edges just touch. The skin stands for movement since
    // the placing, so this test holds for bodies that moved no further than that.
    return placed.Min.X - skin <= max.X && min.X <= placed.Max.X + skin && placed.Min.Y - skin <= max.Y &&
           min.Y <= placed.Max.Y + skin;
}

// Whether a query on `layerMask` may find the static collider c.
bool StaticQueryAccepts(const StaticWorld2D& world, int32_t c, uint32_t layerMask, const QueryOptions& options) {
    return OnMask(world.Layer(static_cast<size_t>(c)), layerMask) &&
           (!world.Collider(static_cast<size_t>(c)).IsTrigger || options.HitTriggers);
}

// Whether a query on `layerMask` may find the body, whose shape was `placed`, in the box
// [min, max].
bool BodyQueryAccepts(const PhysicsBodyEntry& entry, const WorldShape2D& placed, FPVector2 min, FPVector2 max, FP skin,
                      uint32_t layerMask, const QueryOptions& options) {
    // Present comes first because the two tests after it read the body and its transform without
    // checking them.
    return Present(entry) && QueryAccepts(*entry.Body, layerMask, options) && MayReach(entry, placed, min, max, skin);
}

// The body candidates of a query: the placed bodies whose bounds, widened by the skin,
// overlap or touch the box [min, max] (a sweep along X up to the box's high edge), plus
// every kinematic body, ascending and each once (`scratch` holds the sweep's meanwhile).
void BodyCandidates(const std::vector<SweepEntry>& sweep, const std::vector<int32_t>& kinematics, FPVector2 min,
                    FPVector2 max, FP skin, std::vector<int32_t>& scratch, std::vector<int32_t>& out) {
    const int64_t lowX = (min.X - skin).RawValue;
    const int64_t highX = (max.X + skin).RawValue;
    const int64_t lowY = (min.Y - skin).RawValue;
    const int64_t highY = (max.Y + skin).RawValue;
    // Without kinematic bodies there is nothing to merge, so the sweep writes straight into the
    // result.
    std::vector<int32_t>& found = kinematics.empty() ? out : scratch;
    found.clear();
    // At most every body: once the world has had its bodies, a query allocates nothing.
    found.reserve(sweep.size());
    for (const SweepEntry& entry : sweep) {
        // Every later entry starts even further right, so none of them can reach the box.
        if (entry.MinX > highX) {
            break;
        }
        if (entry.MaxX >= lowX && entry.MinY <= highY && entry.MaxY >= lowY) {
            found.push_back(entry.Body);
        }
    }
    // The sweep yields indices in order of position, but set_union needs both inputs ascending,
    // and the callers visit bodies in host order.
    std::sort(found.begin(), found.end());
    if (kinematics.empty()) {
        return;
    }
    out.clear();
    out.reserve(sweep.size() + kinematics.size());
    // A kinematic body found by the sweep is in both lists and comes out once: {1, 4} and {0, 4}
    // give {0, 1, 4}.
    std::set_union(scratch.begin(), scratch.end(), kinematics.begin(), kinematics.end(), std::back_inserter(out));
}

// Leaves the point and normal to the caller. The hit stores the collider's address, so it must not
// be used after the static world's colliders are gone.
Hit2D StaticHit(const StaticCollider2D& collider, int32_t index) {
    Hit2D hit;
    hit.StaticCollider = &collider;
    hit.StaticColliderIndex = index;
    hit.StaticColliderId = collider.Id;
    hit.IsTrigger = collider.IsTrigger;
    return hit;
}

// Carries the host's own pointers, so changes made through the hit reach the body itself; they
// last no longer than the host's records.
Hit2D BodyHit(const PhysicsBodyEntry& entry) {
    Hit2D hit;
    hit.Entity = entry.Entity;
    hit.Transform = entry.Transform;
    hit.Body = entry.Body;
    hit.IsTrigger = entry.Body->IsTrigger;
    return hit;
}

void SetCast(Hit2D& hit, const detail::CastHit2D& cast) {
    hit.Point = cast.Point;
    hit.Normal = cast.Normal;
    hit.CastDistance = cast.Distance;
}

}  // namespace

// The body's shape where it is now: the placed one unless it moved or changed shape since.
WorldShape2D PhysicsWorld2D::ShapeNow(const State& s, size_t index) {
    const PhysicsBodyEntry& entry = s.Bodies[index];
    // Resolve and the game rules can move or reshape a body after it was placed. Comparing both
    // transform and config allows the stored shape to be reused only when neither has changed.
    if (*entry.Transform == s.Placed[index] && entry.Body->Shape == s.PlacedShapes[index]) {
        return s.Shapes[index];
    }
    return detail::PlaceShape(entry.Body->Shape, *entry.Transform);
}

HitCollection2D PhysicsWorld2D::Overlap(const WorldShape2D& query, uint32_t layerMask, QueryOptions options) {
    HitCollection2D hits;
    Overlap(query, layerMask, options, hits);
    return hits;
}

// Does the work for all overlap queries. Hits come in a fixed order, static colliders first and
// then bodies in host order, and are not sorted by distance.
void PhysicsWorld2D::Overlap(const WorldShape2D& query, uint32_t layerMask, QueryOptions options, HitCollection2D& hits) {
    State& s = *_state;
    // During a step the lists of that step are used as they are, even if they were marked invalid
    // meanwhile.
    if (!s.Valid && !s.Stepping) {
        Refresh();
    }
    hits.Clear();
    if (query.Type == Shape2DType::None) {
        return;
    }
    const StaticWorld2D* world = _host.GetStaticWorld();
    if (options.HitStatics && world != nullptr) {
        world->Candidates(query.Min, query.Max, s.StaticCandidates);
        for (const int32_t c : s.StaticCandidates) {
            if (!StaticQueryAccepts(*world, c, layerMask, options)) {
                continue;
            }
            const StaticCollider2D& collider = world->Collider(static_cast<size_t>(c));
            const WorldShape2D& shape = world->Shape(static_cast<size_t>(c));
            Contact2D contact;
            if (!detail::Collide(shape, query, contact)) {
                continue;
            }
            Hit2D hit = StaticHit(collider, c);
            // The reported point is the one ClosestPoint gives for the centre of the query shape,
            // not the contact point found by Collide.
            detail::ClosestPoint(shape, query.Center, hit.Point, hit.Normal);
            hits.Add(hit);
        }
    }
    if (options.HitKinematics || options.HitDynamics) {
        BodyCandidates(s.Sweep, s.Kinematics, query.Min, query.Max, QuerySkin, s.SweepCandidates, s.Candidates);
        for (const int32_t b : s.Candidates) {
            const PhysicsBodyEntry& entry = s.Bodies[static_cast<size_t>(b)];
            if (!BodyQueryAccepts(entry, s.Shapes[static_cast<size_t>(b)], query.Min, query.Max, QuerySkin, layerMask, options)) {
                continue;
            }
            // The candidates were chosen by bounds that may be out of date or too wide, so the
            // exact test takes the current shape.
            const WorldShape2D shape = ShapeNow(s, static_cast<size_t>(b));
            Contact2D contact;
            if (!detail::Collide(shape, query, contact)) {
                continue;
            }
            Hit2D hit = BodyHit(entry);
            detail::ClosestPoint(shape, query.Center, hit.Point, hit.Normal);
            hits.Add(hit);
        }
    }
}

// Calls found for each shape the segment hits: with the collider, its index and a null entry for
// statics, then with a null collider, -1 and the entry for bodies. The calls are not in order of
// distance. Returns false, without any call, when there is no direction or the distance is
// negative.
template <class Found>
bool PhysicsWorld2D::VisitCast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                               QueryOptions options, Found&& found) {
    State& s = *_state;
    if (!s.Valid && !s.Stepping) {
        Refresh();
    }
    // Normalising makes distance a length in world units, whatever the length of direction.
    const FPVector2 unit = direction.Normalized();
    if (unit == FPVector2::Zero || distance < FP::Zero) {
        return false;
    }
    // The box around the segment selects the candidates. Origin (2, 5), direction (-3, 0) and
    // distance 4 give the end (-2, 5), so min is (-2, 5) and max (2, 5); taking the smaller and
    // larger coordinates handles casts in any direction.
    const FPVector2 end = origin + unit * distance;
    const FPVector2 min{FPMath::Min(origin.X, end.X), FPMath::Min(origin.Y, end.Y)};
    const FPVector2 max{FPMath::Max(origin.X, end.X), FPMath::Max(origin.Y, end.Y)};
    const StaticWorld2D* world = _host.GetStaticWorld();
    if (options.HitStatics && world != nullptr) {
        world->Candidates(min, max, s.StaticCandidates);
        for (const int32_t c : s.StaticCandidates) {
            if (!StaticQueryAccepts(*world, c, layerMask, options)) {
                continue;
            }
            detail::CastHit2D cast;
            if (!detail::CastSegment(world->Shape(static_cast<size_t>(c)), origin, unit, distance, cast)) {
                continue;
            }
            found(&world->Collider(static_cast<size_t>(c)), c, static_cast<const PhysicsBodyEntry*>(nullptr), cast);
        }
    }
    if (options.HitKinematics || options.HitDynamics) {
        BodyCandidates(s.Sweep, s.Kinematics, min, max, QuerySkin, s.SweepCandidates, s.Candidates);
        for (const int32_t b : s.Candidates) {
            const PhysicsBodyEntry& entry = s.Bodies[static_cast<size_t>(b)];
            if (!BodyQueryAccepts(entry, s.Shapes[static_cast<size_t>(b)], min, max, QuerySkin, layerMask, options)) {
                continue;
            }
            detail::CastHit2D cast;
            // Uses the current shape, like the overlap queries, so a cast sees a body that moved
            // after it was placed.
            if (!detail::CastSegment(ShapeNow(s, static_cast<size_t>(b)), origin, unit, distance, cast)) {
                continue;
            }
            found(static_cast<const StaticCollider2D*>(nullptr), -1, &entry, cast);
        }
    }
    return true;
}

// Gathers every hit and sorts them by distance. firstOnly shortens only the result, not the
// search, because the visits do not come in order of distance.
HitCollection2D PhysicsWorld2D::Cast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                                     QueryOptions options, bool firstOnly) {
    HitCollection2D hits;
    VisitCast(origin, direction, distance, layerMask, options,
              [&](const StaticCollider2D* collider, int32_t c, const PhysicsBodyEntry* entry,
                  const detail::CastHit2D& cast) {
                  // A null entry is the sign of a static hit; exactly one of collider and entry is
                  // set.
                  Hit2D hit = entry != nullptr ? BodyHit(*entry) : StaticHit(*collider, c);
                  SetCast(hit, cast);
                  hits.Add(hit);
              });
    // Statics first, then bodies in host order; the stable sort keeps that order for equal
    // distances.
    hits.StableSort([](const Hit2D& a, const Hit2D& b) { return a.CastDistance < b.CastDistance; });
    if (firstOnly) {
        hits.Truncate(1);
    }
    return hits;
}

std::optional<Hit2D> PhysicsWorld2D::Raycast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                                             QueryOptions options) {
    HitCollection2D hits = Cast(origin, direction, distance, layerMask, options, true);
    if (hits.Empty()) {
        return std::nullopt;
    }
    // The list is sorted, so this is the nearest hit; at equal distance a static collider comes
    // before a body.
    return hits[0];
}

HitCollection2D PhysicsWorld2D::RaycastAll(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                                           QueryOptions options) {
    return Cast(origin, direction, distance, layerMask, options, false);
}

// Becomes a ray from start along the difference, as long as the difference itself: (1, 1) to (4,
// 5) has direction (3, 4) and distance 5.
std::optional<Hit2D> PhysicsWorld2D::Linecast(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options) {
    // Equal points give no direction to cast along, so the answer is no hit, even inside a shape.
    if (start == end) {
        return std::nullopt;
    }
    return Raycast(start, end - start, (end - start).Magnitude(), layerMask, options);
}

HitCollection2D PhysicsWorld2D::LinecastAll(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options) {
    if (start == end) {
        return {};
    }
    return RaycastAll(start, end - start, (end - start).Magnitude(), layerMask, options);
}

// Counts straight from the visits, without building or sorting a hit list, since the order does
// not matter for a number.
int32_t PhysicsWorld2D::LinecastCount(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options,
                                      EntityId except) {
    if (start == end) {
        return 0;
    }
    int32_t count = 0;
    VisitCast(start, end - start, (end - start).Magnitude(), layerMask, options,
              [&](const StaticCollider2D*, int32_t, const PhysicsBodyEntry* entry, const detail::CastHit2D&) {
                  // Static colliders have no entry and always count; only a body can be left out
                  // through except, for example the one the line starts from.
                  if (entry == nullptr || entry->Entity != except) {
                      ++count;
                  }
              });
    return count;
}

}  // namespace Lockstep
