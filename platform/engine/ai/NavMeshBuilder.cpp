/*
 * Turns a build box into a floor mesh of one area plus source bounds, for a direct or a deferred
 * update. Build does the work for both: the direct update writes straight into the data set, while
 * the deferred one parks the results in an operation. The first isDone poll from the next frame on
 * moves them into the data, so an operation that nobody polls leaves the data as it was.
 */
#include "platform/engine/ai/NavMeshBuilder.h"

#include <algorithm>
#include <array>

#include "platform/engine/Time.h"
#include "platform/engine/physics/ColliderShape.h"

namespace Engine::AI {
namespace {

// Matches only a mesh of one area without a region whose points equal the corners exactly and in
// the same order; the four-iterator form of std::equal also makes a different point count a
// mismatch.
bool SameFloor(const Lockstep::NavMesh* mesh, const std::array<Lockstep::FPVector2, 4>& corners) {
    if (mesh == nullptr || mesh->Areas.size() != 1 || !mesh->Areas.front().Region.empty()) return false;
    const std::vector<Lockstep::FPVector2>& points = mesh->Areas.front().Points;
    return std::equal(points.begin(), points.end(), corners.begin(), corners.end());
}

}  // namespace

bool NavMeshBuildOperation::isDone() const {
    if (Time::frameCount() < _doneFrame) return false;
    if (!_applied) {
        // Set before the copy and never cleared here, so later polls do not write this result over
        // that of a newer update.
        _applied = true;
        if (NavMeshData* data = _data.Get()) {
            data->_sourceBounds = _sourceBounds;
            data->_mesh = _mesh;
        }
    }
    return true;
}

bool NavMeshBuilder::Build(const std::vector<NavMeshBuildSource>& sources, const Bounds& box, Bounds& sourceBounds,
                           std::shared_ptr<Lockstep::NavMesh>& mesh, const std::shared_ptr<Lockstep::NavMesh>& current) {
    const Vector3 lo = box.min(), hi = box.max();
    // Written as negated comparisons so that a NaN extent is refused along with a flat or inverted
    // one.
    if (!(hi.x > lo.x) || !(hi.z > lo.z)) return false;
    const std::array<Lockstep::FPVector2, 4> corners{
        Internal::GroundPoint({lo.x, 0, lo.z}), Internal::GroundPoint({hi.x, 0, lo.z}),
        Internal::GroundPoint({hi.x, 0, hi.z}), Internal::GroundPoint({lo.x, 0, hi.z})};
    // The floor is the box's ground rectangle alone, so the same rectangle gives the same
    // mesh: the data set's own is kept (a box that moves in steps rebuilds without
    // allocating between its steps).
    if (SameFloor(current.get(), corners)) {
        mesh = current;
    } else {
        auto built = std::make_shared<Lockstep::NavMesh>();
        Lockstep::NavMeshArea floor;
        floor.Points.assign(corners.begin(), corners.end());
        built->Areas.push_back(std::move(floor));
        // The caller's mesh is assigned only after this succeeds, so a failed build leaves the
        // earlier mesh in place.
        if (!built->Build()) return false;
        mesh = std::move(built);
    }
    if (sources.empty()) {
        sourceBounds = box;
        return true;
    }
    // Starts at the first source rather than at a default box, which could pull the origin in.
    // Sources at x 10 (size 2) and x 20 (size 4) give bounds from x 9 to 22.
    sourceBounds = Bounds(sources.front().position, Vector3::zero());
    for (const NavMeshBuildSource& source : sources) {
        sourceBounds.Encapsulate(Bounds(source.position, Vector3(std::abs(source.size.x), std::abs(source.size.y),
                                                                 std::abs(source.size.z))));
    }
    return true;
}

bool NavMeshBuilder::UpdateNavMeshData(NavMeshData* data, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshBuildSource>& sources, const Bounds& localBounds) {
    (void)settings;
    if (data == nullptr) return false;
    // The data's mesh is both the current one and the output; this works because Build reads the
    // current mesh before it writes the result.
    return Build(sources, localBounds, data->_sourceBounds, data->_mesh, data->_mesh);
}

std::shared_ptr<NavMeshBuildOperation> NavMeshBuilder::UpdateNavMeshDataAsync(
    NavMeshData* data, const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
    const Bounds& localBounds) {
    (void)settings;
    if (data == nullptr) return nullptr;
    // An operation only the data set still holds is handed out again, as new.
    std::shared_ptr<NavMeshBuildOperation> operation;
    // A use count of 1 means that no caller holds the operation any more, so resetting it cannot
    // disturb anyone. When every slot is still held, the new operation made below belongs to the
    // caller alone.
    for (std::shared_ptr<NavMeshBuildOperation>& kept : data->_operations)
        if (kept == nullptr || kept.use_count() == 1) {
            if (kept == nullptr) kept = std::make_shared<NavMeshBuildOperation>();
            *kept = NavMeshBuildOperation();
            operation = kept;
            break;
        }
    if (operation == nullptr) operation = std::make_shared<NavMeshBuildOperation>();
    if (!Build(sources, localBounds, operation->_sourceBounds, operation->_mesh, data->_mesh)) return nullptr;
    operation->_data = Handle<NavMeshData>(data);
    // Started in frame 10, the operation reads not done for the rest of that frame and done from
    // frame 11.
    operation->_doneFrame = Time::frameCount() + 1;
    return operation;
}

}  // namespace Engine::AI
