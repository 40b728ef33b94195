#include "platform/engine/physics/GroundWorld.h"

#include <algorithm>

#include "platform/engine/internal/GrowRoom.h"
#include "platform/sim/Hit2D.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsWorld2D.h"

namespace Engine::Internal {

namespace {

constexpr const char* groundLayer = "Default";

// Whether a query on every layer finds what lies on the layer (the 2D world's mask test).
bool OnGroundLayers(std::int32_t layer) { return layer >= 0 && layer < Lockstep::PhysicsLayers::MaxLayers; }

}  // namespace

void GroundWorld::Place(std::span<const GroundFootprint> footprints) {
    _bodyOf.assign(footprints.size(), -1);
    _bodyFootprint.clear();
    _bodyPlaces.clear();
    _bodyShapes.clear();
    _nextStaticFootprints.clear();
    _nextStaticIndices.clear();
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        const GroundFootprint& footprint = footprints[i];
        if (footprint.shape.ShapeType == Lockstep::Shape2DType::None) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (!footprint.moves) {
            _nextStaticFootprints.push_back(footprint);
            _nextStaticIndices.push_back(index);
            continue;
        }
        _bodyOf[i] = static_cast<std::int32_t>(_bodyShapes.size());
        _bodyFootprint.push_back(index);
        _bodyPlaces.push_back(footprint.place);
        _bodyShapes.push_back(footprint.shape.WithBroadRadius());
    }
    _shaped.assign(_bodyShapes.size(), ShapedBody{});
    _staleSlots.clear();
    _staleSlots.reserve(_bodyShapes.size());  // each slot is listed at most once
    _allStale = true;
    // The static world names its records by their place among the statics, so colliders that
    // come or go before them (renumbering them) leave it as it was built.
    std::swap(_staticIndices, _nextStaticIndices);
    if (_nextStaticFootprints != _staticFootprints) {
        std::swap(_staticFootprints, _nextStaticFootprints);
        BuildStatics();
    }
}

void GroundWorld::Move(std::int32_t index, const GroundFootprint& footprint) {
    if (index < 0 || static_cast<std::size_t>(index) >= _bodyOf.size()) return;
    const std::int32_t slot = _bodyOf[static_cast<std::size_t>(index)];
    if (slot >= 0 && footprint.moves && footprint.shape.ShapeType != Lockstep::Shape2DType::None) {
        _bodyPlaces[static_cast<std::size_t>(slot)] = footprint.place;
        _bodyShapes[static_cast<std::size_t>(slot)] = footprint.shape.WithBroadRadius();
        Stale(static_cast<std::size_t>(slot));
        return;
    }
    // A footprint that changes side (or a static one that moved): the whole list again.
    std::vector<GroundFootprint> all(_bodyOf.size());
    for (std::size_t i = 0; i < _bodyFootprint.size(); ++i) {
        GroundFootprint& body = all[static_cast<std::size_t>(_bodyFootprint[i])];
        body.shape = _bodyShapes[i];
        body.place = _bodyPlaces[i];
        body.moves = true;
    }
    for (std::size_t i = 0; i < _staticIndices.size(); ++i) all[static_cast<std::size_t>(_staticIndices[i])] = _staticFootprints[i];
    all[static_cast<std::size_t>(index)] = footprint;
    Place(all);
}

void GroundWorld::BuildStatics() {
    _staticRecords.resize(_staticFootprints.size());
    for (std::size_t i = 0; i < _staticFootprints.size(); ++i) {
        Lockstep::StaticCollider2D& record = _staticRecords[i];
        record.Shape = _staticFootprints[i].shape;
        record.Transform = _staticFootprints[i].place;
        record.Layer = groundLayer;
        record.IsTrigger = false;
        record.Id = static_cast<std::int32_t>(i);
    }
    _statics.Build(_staticRecords, Lockstep::PhysicsLayers::Default());
}

void GroundWorld::Overlap(const Lockstep::Shape2DConfig& shape, const Lockstep::Transform2D& place,
                          std::vector<std::int32_t>& found) {
    // The 2D physics world's shape query, answered here from the static world and the bodies
    // as they stand: that world would place every body again after each move, and the
    // bodies' steps move one and ask around it again and again. The same tests in the same
    // order: a static candidate of the grid or a body whose bounds, widened by the query
    // skin, reach the query's, then the shapes' own test.
    found.clear();
    if (shape.ShapeType != Lockstep::Shape2DType::Circle && shape.ShapeType != Lockstep::Shape2DType::Box) return;
    const Lockstep::detail::WorldShape2D query = Lockstep::detail::PlaceShape(shape, place);
    if (query.Type == Lockstep::Shape2DType::None) return;
    // At most every collider: the caller's kept list grows with the world.
    GrowRoom(found, _bodyShapes.size() + _staticIndices.size());
    Lockstep::detail::Contact2D contact;
    if (_statics.Count() > 0) {
        _statics.Candidates(query.Min, query.Max, _staticCandidates);
        for (const std::int32_t c : _staticCandidates) {
            const auto at = static_cast<std::size_t>(c);
            if (!OnGroundLayers(_statics.Layer(at))) continue;
            if (Lockstep::detail::Collide(_statics.Shape(at), query, contact)) found.push_back(StaticIndex(at));
        }
    }
    // The bodies whose skinned bounds reach the query's, in slot order as a walk over every
    // one of them finds them; only their shapes are looked at.
    RefreshBounds();
    const BodyGrid::Bounds reach{query.Min.X.RawValue, query.Max.X.RawValue, query.Min.Y.RawValue, query.Max.Y.RawValue};
    for (const std::uint32_t slot : _grid.Reaching(reach))
        if (Lockstep::detail::Collide(BodyShape(slot), query, contact)) found.push_back(_bodyFootprint[slot]);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void GroundWorld::Stale(std::size_t slot) {
    ShapedBody& shaped = _shaped[slot];
    shaped.valid = false;
    // A slot already listed, or one of all waiting, is not listed again.
    if (_allStale || shaped.listed) return;
    shaped.listed = true;
    _staleSlots.push_back(static_cast<std::uint32_t>(slot));
}

void GroundWorld::RefreshBounds() {
    const Lockstep::FP skin = Lockstep::PhysicsWorld2D::QuerySkin;
    auto refresh = [&](std::size_t slot) {
        _shaped[slot].listed = false;
        const Lockstep::detail::WorldShape2D& now = BodyShape(slot);
        _grid.Set(static_cast<std::uint32_t>(slot), {(now.Min.X - skin).RawValue, (now.Max.X + skin).RawValue,
                                                     (now.Min.Y - skin).RawValue, (now.Max.Y + skin).RawValue});
    };
    if (_allStale) {
        // Every body's bounds first, then the grid laid out once over all of them.
        _grid.Reset(_bodyShapes.size());
        for (std::size_t slot = 0; slot < _bodyShapes.size(); ++slot) refresh(slot);
        _grid.Layout();
        _allStale = false;
    } else {
        for (const std::uint32_t slot : _staleSlots) refresh(slot);
    }
    _staleSlots.clear();
}

const Lockstep::detail::WorldShape2D& GroundWorld::BodyShape(std::size_t slot) {
    ShapedBody& shaped = _shaped[slot];
    if (!shaped.valid) {
        shaped.ground = Lockstep::detail::PlaceShape(_bodyShapes[slot], _bodyPlaces[slot]);
        shaped.valid = true;
    }
    return shaped.ground;
}

}  // namespace Engine::Internal
