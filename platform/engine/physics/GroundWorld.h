#pragma once
// The engine's own ground world (IPhysicsHost): the moving footprints are shapes placed with
// the simulation package's 2D geometry (the bodies), the others the static colliders of its
// static world (built again only when they change), all on one layer that meets itself.
// Overlaps make the 2D physics world's tests on the footprints as they stand (the statics the
// static world's grid names, the bodies the grid of their bounds names, their bounds worked
// out again only for those that moved).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/physics/BodyGrid.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/StaticCollider2D.h"
#include "platform/sim/StaticWorld2D.h"
#include "platform/sim/internal/Collide2D.h"

namespace Engine::Internal {

class GroundWorld final : public Engine::IPhysicsHost {
public:
    void Place(std::span<const GroundFootprint> footprints) override;
    void Move(std::int32_t index, const GroundFootprint& footprint) override;
    void Overlap(const Lockstep::Shape2DConfig& shape, const Lockstep::Transform2D& place,
                 std::vector<std::int32_t>& found) override;

private:
    void BuildStatics();
    // The footprint index of the static world's record at that place.
    std::int32_t StaticIndex(std::size_t record) const { return _staticIndices[record]; }
    // The body's shape where it stands now, worked out again only after a move or a placing.
    const Lockstep::detail::WorldShape2D& BodyShape(std::size_t slot);
    // Brings the kept bounds of every body that moved (or of all after a placing) up to date
    // with where it stands.
    void RefreshBounds();
    // Marks the body's shape and bounds as to be worked out again.
    void Stale(std::size_t slot);

    struct ShapedBody {
        Lockstep::detail::WorldShape2D ground;
        bool valid = false;
        bool listed = false;  // among the stale slots
    };

    // Per footprint: its body's slot, or -1 for a static one (or one without a shape).
    std::vector<std::int32_t> _bodyOf;
    std::vector<std::int32_t> _bodyFootprint;
    std::vector<Lockstep::Transform2D> _bodyPlaces;
    std::vector<Lockstep::Shape2DConfig> _bodyShapes;
    // The static footprints with their indices, as last built into the static world.
    std::vector<GroundFootprint> _staticFootprints;
    std::vector<std::int32_t> _staticIndices;
    std::vector<GroundFootprint> _nextStaticFootprints;
    std::vector<std::int32_t> _nextStaticIndices;
    std::vector<Lockstep::StaticCollider2D> _staticRecords;
    Lockstep::StaticWorld2D _statics;
    // Per body slot: its shape as last worked out for a query.
    std::vector<ShapedBody> _shaped;
    // The bodies' bounds widened by the query skin, as last worked out.
    BodyGrid _grid;
    // The slots moved since their bounds were last worked out (each once), unless all are.
    std::vector<std::uint32_t> _staleSlots;
    bool _allStale = true;
    // The static world's candidates of a query, kept so that a query allocates nothing once warm.
    std::vector<std::int32_t> _staticCandidates;
};

}  // namespace Engine::Internal
