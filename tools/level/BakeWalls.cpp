/*
 * Merges the walls of each room in two stages that communicate through the room's
 * wallsCombinaison. BakeAllCombinaisons fills it and switches the walls off, BakeAllWalls reads it
 * to build the long boxes, and ReactiveAllWalls switches the walls back on and removes a container
 * found by its name. The first stage must run before the second, or there are no chains to build
 * from. Both stages work with two temporary probe objects that ApplyRotation overwrites on each
 * call, so a probe's values hold only until its next use.
 */
#include "tools/level/BakeWalls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "framework/util/MathHelper.h"
#include "game/views/RoomView.h"
#include "game/views/WallCombinaison.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"

namespace LevelTools {

using Framework::MathHelper;
using Game::WALL_ORIENTATION;
using Game::WallCombinaison;
using Lockstep::StaticBoxCollider2D;

namespace {

// Two probes 2 long, end to end on one axis, still meet with their centres up to (2.2 + 2.2) / 2 =
// 2.2 apart, which bridges a gap of 0.2.
constexpr float kEnlargement = 1.1f;

// VERTICALE stands for a run along x with a shared z, and HORIZONTALE for a run along z with a
// shared x. NONE falls on the z side, which matters little as a chain still at NONE holds a single
// wall.
bool AlongX(WALL_ORIENTATION orientation) { return orientation == WALL_ORIENTATION::VERTICALE; }

// The probe boxes, centred on the probes and enlarged, meet (touching counts).
bool Meet(const Engine::Transform& a, const Engine::Transform& b) {
    const Engine::Vector3 pa = a.position();
    const Engine::Vector3 pb = b.position();
    // The probes have no parent, so their local scale is also their size in the world.
    const Engine::Vector3 sa = a.localScale() * kEnlargement;
    const Engine::Vector3 sb = b.localScale() * kEnlargement;
    return std::abs(pa.x - pb.x) <= (sa.x + sb.x) / 2 && std::abs(pa.y - pb.y) <= (sa.y + sb.y) / 2 &&
           std::abs(pa.z - pb.z) <= (sa.z + sb.z) / 2;
}

// Exact float comparison works here because ApplyRotation has put both positions through the same
// rounding to steps of 0.1.
bool Aligned(WALL_ORIENTATION orientation, const Engine::Vector3& a, const Engine::Vector3& b) {
    switch (orientation) {
        case WALL_ORIENTATION::NONE: return a.x == b.x || a.z == b.z;
        case WALL_ORIENTATION::HORIZONTALE: return a.x == b.x;
        case WALL_ORIENTATION::VERTICALE: return a.z == b.z;
    }
    return false;
}

// Inactive walls are included because baking deactivates them: without that, neither a second bake
// nor the reactivation would find them. A room without a container gives an empty list, so callers
// need no check of their own.
std::vector<StaticBoxCollider2D*> WallsOf(const Game::RoomView& room) {
    const Engine::GameObject* container = room.wallContainer.Get();
    if (container == nullptr) return {};
    return container->GetComponentsInChildren<StaticBoxCollider2D>(true);
}

void SetWallsActive(const Game::RoomView& room, bool active) {
    for (StaticBoxCollider2D* wall : WallsOf(room)) wall->gameObject()->SetActive(active);
}

// Needs a non-empty pending list. The search is breadth-first, and a wall leaves pending as it
// enters the frontier, so it lands in exactly one chain and the loop ends.
WallCombinaison ChainFrom(std::vector<StaticBoxCollider2D*>& pending, Engine::Transform& a, Engine::Transform& b) {
    WallCombinaison chain;
    std::vector<StaticBoxCollider2D*> frontier{pending.front()};
    pending.erase(pending.begin());
    while (!frontier.empty()) {
        StaticBoxCollider2D* c = frontier.front();
        frontier.erase(frontier.begin());
        chain.combinaison.emplace_back(c);
        // Probe a keeps the wall being extended for the whole inner loop, while b is reloaded for
        // each candidate.
        BakeWalls::ApplyRotation(*c->transform(), a);
        // Counting down makes the erase below harmless to the iteration: it shifts only entries
        // that were already visited.
        for (std::size_t i = pending.size(); i-- > 0;) {
            BakeWalls::ApplyRotation(*pending[i]->transform(), b);
            const Engine::Vector3 pa = a.position();
            const Engine::Vector3 pb = b.position();
            if (!Aligned(chain.orientation, pa, pb) || !Meet(a, b)) continue;
            // Equal x is tested first, so a pair that shares both x and z counts as HORIZONTALE.
            chain.orientation = pa.x == pb.x ? WALL_ORIENTATION::HORIZONTALE : WALL_ORIENTATION::VERTICALE;
            frontier.push_back(pending[i]);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const bool alongX = AlongX(chain.orientation);
    // Sorts by the walls' real positions, not the rounded probes; walls level with each other keep
    // the order in which they were found.
    std::stable_sort(chain.combinaison.begin(), chain.combinaison.end(), [alongX](const auto& l, const auto& r) {
        const Engine::Vector3 pl = l->transform()->position();
        const Engine::Vector3 pr = r->transform()->position();
        return alongX ? pl.x < pr.x : pl.z < pr.z;
    });
    return chain;
}

// The merged wall of a chain of two or more walls: spans the parts from the nearest to the
// farthest extent along the chain's axis, across it where the farthest part stands.
void PlaceMerged(const WallCombinaison& chain, Engine::Transform& a, Engine::Transform& b, Engine::Transform& merged) {
    const bool alongX = AlongX(chain.orientation);
    const auto along = [alongX](const Engine::Vector3& v) { return alongX ? v.x : v.z; };
    const StaticBoxCollider2D* far = nullptr;
    for (const auto& handle : chain.combinaison) {
        const StaticBoxCollider2D* wall = handle.Get();
        if (wall == nullptr) continue;
        // The strict comparison keeps the earlier wall when two are equally far.
        if (far == nullptr || along(wall->transform()->position()) > along(far->transform()->position())) far = wall;
    }
    if (far == nullptr) return;
    // Probe a stays on the farthest wall while the loop below reuses b, so its height and its
    // coordinate across the axis are still there for the final position.
    BakeWalls::ApplyRotation(*far->transform(), a);
    float nearest = 0;
    float farthest = 0;
    bool first = true;
    for (const auto& handle : chain.combinaison) {
        const StaticBoxCollider2D* wall = handle.Get();
        if (wall == nullptr) continue;
        BakeWalls::ApplyRotation(*wall->transform(), b);
        const float centre = along(b.position());
        const float half = along(b.localScale()) / 2;
        // Probes centred at 1 and 3, each 2 long, cover 0 to 2 and 2 to 4, giving a length of 4
        // and a middle of 2. The first flag keeps the initial zeros from counting as an extent.
        nearest = first ? centre - half : std::min(nearest, centre - half);
        farthest = first ? centre + half : std::max(farthest, centre + half);
        first = false;
    }
    const float length = farthest - nearest;
    const float middle = (nearest + farthest) / 2;
    Engine::Vector3 position = a.position();
    if (alongX) {
        merged.SetLocalScale({length, BakeWalls::MergedHeight, BakeWalls::MergedThickness});
        position.x = middle;
    } else {
        merged.SetLocalScale({BakeWalls::MergedThickness, BakeWalls::MergedHeight, length});
        position.z = middle;
    }
    merged.SetPosition(position);
}

}  // namespace

// The order matters: the rotation is rounded, then used to turn the scale, and only then cleared.
// A wall scaled (4, 3, 0.5) and turned 88 degrees about y is treated as turned 90, so its probe
// measures about (0.5, 3, 4). Abs is needed because turning can make components negative.
void BakeWalls::ApplyRotation(const Engine::Transform& source, Engine::Transform& probe) {
    probe.SetRotation(source.rotation());
    probe.SetLocalScale(source.lossyScale());
    probe.SetEulerAngles(MathHelper::Round(probe.eulerAngles(), 5));
    probe.SetLocalScale(MathHelper::Abs(probe.rotation() * probe.localScale()));
    probe.SetRotation(Engine::Quaternion::identity());
    // Brings nearly equal coordinates to one value: 1.23 and 1.28 both become 1.3.
    probe.SetPosition(MathHelper::Ceil(source.position(), 0.1f));
}

void BakeWalls::BakeAllCombinaisons() {
    Engine::GameObject* a = Engine::GameObject::Create("ProbeA");
    Engine::GameObject* b = Engine::GameObject::Create("ProbeB");
    for (Game::RoomView* room : Engine::FindObjectsOfType<Game::RoomView>()) {
        std::vector<StaticBoxCollider2D*> pending = WallsOf(*room);
        std::vector<WallCombinaison> chains;
        while (!pending.empty()) chains.push_back(ChainFrom(pending, *a->transform(), *b->transform()));
        // Replaces the chains of an earlier bake instead of adding to them.
        room->wallsCombinaison = std::move(chains);
        SetWallsActive(*room, false);
    }
    Engine::Object::Destroy(a);
    Engine::Object::Destroy(b);
}

void BakeWalls::BakeAllWalls() {
    Engine::GameObject* a = Engine::GameObject::Create("ProbeA");
    Engine::GameObject* b = Engine::GameObject::Create("ProbeB");
    Engine::GameObject* container = Engine::GameObject::Create(ContainerName);
    for (Game::RoomView* room : Engine::FindObjectsOfType<Game::RoomView>()) {
        for (const WallCombinaison& chain : room->wallsCombinaison) {
            if (chain.combinaison.empty()) continue;
            Engine::GameObject* merged = Engine::GameObject::Create("Wall");
            auto* box = merged->AddComponent<StaticBoxCollider2D>();
            // The box is a unit box, so the wall's dimensions come from its transform's scale
            // alone.
            box->Size = {Lockstep::FP::One, Lockstep::FP::One};
            box->Height = Lockstep::FP::One;
            box->Settings = {};
            // The size counts handles, including those whose wall is gone, so each branch checks
            // for null itself.
            if (chain.combinaison.size() == 1) {
                const StaticBoxCollider2D* lone = chain.combinaison.front().Get();
                if (lone == nullptr) {
                    Engine::Object::Destroy(merged);
                    continue;
                }
                const Engine::Transform* t = lone->transform();
                // The world scale is copied because the new wall has no parent yet. Unlike a
                // longer chain, a lone wall keeps its exact, unrounded pose.
                Engine::Vector3 scale = t->lossyScale();
                scale.y = MergedHeight;
                merged->transform()->SetPositionAndRotation(t->position(), t->rotation());
                merged->transform()->SetLocalScale(scale);
            } else {
                PlaceMerged(chain, *a->transform(), *b->transform(), *merged->transform());
            }
            // Parenting comes last and keeps the world pose, so the placement above can work in
            // world terms.
            merged->transform()->SetParent(container->transform(), true);
        }
    }
    Engine::Object::Destroy(a);
    Engine::Object::Destroy(b);
}

void BakeWalls::ReactiveAllWalls() {
    for (Game::RoomView* room : Engine::FindObjectsOfType<Game::RoomView>()) SetWallsActive(*room, true);
    for (Engine::GameObject* object : Engine::Runtime::GameObjects()) {
        // Skipping containers already scheduled for destruction lets repeated calls remove one
        // container after another, even before the earlier ones are gone.
        if (object->name() != ContainerName || object->IsDestroyScheduled() || !object->activeInHierarchy()) continue;
        Engine::Object::Destroy(object);
        return;
    }
}

}  // namespace LevelTools
