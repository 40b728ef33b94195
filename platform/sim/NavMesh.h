#pragma once
// NavMesh: a navigation mesh, the walkable area of a map as triangles, with up to 64 named
// regions (a region can be switched off for one agent or for the whole frame, for example
// where a standing prop blocks a passage).
//
// The mesh is an asset (class "NavMesh"): its walkable areas are convex polygons (3 or
// more corners, either winding; stored triangles are polygons of 3), each optionally in a
// region named in the mesh's region list. Loaded (or Build, for a mesh made by code) cuts
// them into triangles, links every two triangles whose sides lie on one line and overlap
// (so areas may meet along any part of a side: a doorway between two rooms), and files the
// triangles in a grid of CellSize cells. Areas must not overlap. The mesh is the area an
// agent's centre may stand on: keep it a body radius away from the walls.
//
// Region masks: bit i for region index i. A triangle in region i is off for a query whose
// inactive mask has bit i; a triangle without a region is always on. The frame's rule
// IsNavMeshRegionActive(mask) is IsRegionMaskActive(mask, frame's region mask).
//
// Everything is fixed point; side tests are exact (128-bit), so the same mesh and the same
// query give the same answer on every peer.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

namespace detail {
class UniformGrid2D;
}

struct NavMeshArea {
    std::vector<FPVector2> Points;
    // A name of the mesh's Regions list, or empty for none.
    std::string Region;
};

struct NavMeshTriangle {
    // Counter-clockwise.
    FPVector2 Vertices[3];
    // The centre of the inscribed circle, and its radius.
    FPVector2 Center;
    FP InRadius;
    FPVector2 Min;
    FPVector2 Max;
    // Region index, -1 for none; RegionMask is its bit (0 for none).
    int32_t Region = -1;
    uint64_t RegionMask = 0;
    int32_t FirstLink = 0;
    int32_t LinkCount = 0;
    // Bit e set: side e (from vertex e to vertex e + 1) is not wholly shared with other
    // triangles, so it is (at least in part) a border of the walkable area.
    uint8_t BorderSides = 0;
};

// A way from one triangle into another through a shared stretch of a side.
struct NavMeshLink {
    int32_t To = -1;
    int32_t Side = 0;
    // The ends of the shared stretch as seen when walking through it: Left on the walker's
    // left hand.
    FPVector2 Left;
    FPVector2 Right;
    FPVector2 Middle;
};

class NavMesh : public Asset {
public:
    static constexpr int32_t MaxRegions = 64;

    // --- The fields of the asset file ---
    // The mesh's name ("Map"); the identifier when left empty.
    std::string Name;
    std::vector<std::string> Regions;
    std::vector<NavMeshArea> Areas;
    FP CellSize = FP::FromInt(4);

    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    void Loaded(const AssetDatabase& database) override;
    // Builds the triangles, links and grid from the fields. Areas with fewer than 3
    // corners, without area, not convex, or naming an unknown region, and regions beyond
    // the 64th or named twice, are logged; such an area is left out (an unknown region
    // leaves the area without region). False when anything was logged.
    bool Build();

    const std::string& MeshName() const { return Name.empty() ? Path() : Name; }

    // The index of the region with this name, or empty.
    std::optional<int32_t> RegionIndex(std::string_view name) const;
    // True when mask is 0 or shares no bit with `inactiveRegions`.
    static constexpr bool IsRegionMaskActive(uint64_t mask, uint64_t inactiveRegions) {
        return mask == 0 || (mask & inactiveRegions) == 0;
    }

    int32_t TriangleCount() const { return static_cast<int32_t>(_triangles.size()); }
    const NavMeshTriangle& Triangle(int32_t index) const { return _triangles[static_cast<size_t>(index)]; }
    std::span<const NavMeshLink> Links(int32_t triangle) const;
    bool IsTriangleActive(int32_t triangle, uint64_t inactiveRegions) const {
        return IsRegionMaskActive(Triangle(triangle).RegionMask, inactiveRegions);
    }

    // The lowest-numbered active triangle holding p (its sides included), or -1.
    int32_t FindTriangle(FPVector2 p, uint64_t inactiveRegions) const;
    // Whether p lies on the active part of the mesh. With inclusive false a point on the
    // border of the active part is outside; with inclusive true it is inside.
    bool Contains(FPVector2 p, uint64_t inactiveRegions, bool inclusive = false) const;
    // The point of the active mesh nearest to p, looking in the grid cells at most maxCells
    // rings away from p's cell (maxCells 0: p's cell only; negative: the whole mesh), moved
    // inside its triangle so that it lies at least minDistanceToBorder from the triangle's
    // border sides (or as far as the triangle allows: its inscribed centre). Empty when no active triangle is
    // within reach. Equal distances go to the lowest-numbered triangle; `triangle` gets the
    // one chosen.
    std::optional<FPVector2> FindClosestTriangle(FPVector2 p, FP minDistanceToBorder, int32_t maxCells, uint64_t inactiveRegions,
                                                 int32_t* triangle = nullptr) const;
    // The number of grid cells along the longer side (the reach that covers the whole mesh).
    int32_t GridSpan() const;

private:
    bool AddArea(size_t index, const NavMeshArea& area, int32_t region);
    void LinkTriangles();

    std::vector<NavMeshTriangle> _triangles;
    std::vector<NavMeshLink> _links;
    std::unique_ptr<detail::UniformGrid2D> _grid;
};

}  // namespace Lockstep
