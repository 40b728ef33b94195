/*
 * Turns convex areas into counter-clockwise triangles, links those that share part of a side, and
 * answers point queries on the result. Build must run its steps in order: AddArea makes the
 * triangles, LinkTriangles joins them and marks border sides, and the grid then indexes their
 * bounds. Queries start from the grid cell of a point and test only the triangles listed there,
 * skipping those in inactive regions. Which side a point lies on is decided with exact 128-bit
 * products, while centres, radii and closest points use fixed-point values.
 */
#include "platform/sim/NavMesh.h"

#include <algorithm>
#include <tuple>

#include "platform/sim/FPMath.h"
#include "platform/sim/Log.h"
#include "platform/sim/internal/Collide2D.h"
#include "platform/sim/internal/UniformGrid2D.h"

namespace Lockstep {

using detail::ExactCross;
using detail::ExactDot;
using detail::RawSquare;

namespace {

// Bit e set: p lies on side e. -1 when p is outside the triangle.
int32_t SidesHolding(const NavMeshTriangle& t, FPVector2 p) {
    int32_t on = 0;
    for (int32_t e = 0; e < 3; ++e) {
        // Vertices run counter-clockwise, so a negative product puts p to the right of the side,
        // outside. The result is 0 strictly inside, one bit on a side and two at a corner: vertex
        // 1 ends side 0 and starts side 1, which gives 3.
        const Int128 side = ExactCross(t.Vertices[e], t.Vertices[(e + 1) % 3], p);
        if (side < 0) {
            return -1;
        }
        if (side == 0) {
            on |= 1 << e;
        }
    }
    return on;
}

// A cheap test that spares most callers the 128-bit products. The bounds are inclusive, so a point
// on a side still passes.
bool InsideBounds(const NavMeshTriangle& t, FPVector2 p) {
    return p.X >= t.Min.X && p.X <= t.Max.X && p.Y >= t.Min.Y && p.Y <= t.Max.Y;
}

FPVector2 ClosestOnSegment(FPVector2 a, FPVector2 b, FPVector2 p) {
    const FPVector2 d = b - a;
    const FP length2 = d.SqrMagnitude();
    // Keeps the division below from meeting a zero length.
    if (length2 <= FP::Zero) {
        return a;
    }
    // The products before the quotient keep the point as exact as the raw unit allows.
    const FP along = FPMath::Clamp(FPVector2::Dot(p - a, d), FP::Zero, length2);
    return {a.X + d.X * along / length2, a.Y + d.Y * along / length2};
}

FPVector2 ClosestOnTriangle(const NavMeshTriangle& t, FPVector2 p) {
    if (SidesHolding(t, p) >= 0) {
        return p;
    }
    FPVector2 best;
    UInt128 bestDistance = 0;
    for (int32_t e = 0; e < 3; ++e) {
        const FPVector2 q = ClosestOnSegment(t.Vertices[e], t.Vertices[(e + 1) % 3], p);
        const UInt128 distance = RawSquare(q - p);
        // The first side seeds the result, and a tie keeps the side with the lower index.
        if (e == 0 || distance < bestDistance) {
            best = q;
            bestDistance = distance;
        }
    }
    return best;
}

// Moves p (inside t) towards t's inscribed centre until it is `margin` away from every
// border side, or to the centre when the triangle is too narrow for that.
FPVector2 KeepFromBorder(const NavMeshTriangle& t, FPVector2 p, FP margin) {
    // A side covered by links needs no distance, so a triangle without border sides leaves p
    // alone.
    if (margin <= FP::Zero || t.BorderSides == 0) {
        return p;
    }
    // The centre lies InRadius from each side, so beyond this check it is known to keep more than
    // the margin.
    if (t.InRadius <= margin) {
        return t.Center;
    }
    FP move = FP::Zero;
    for (int32_t e = 0; e < 3; ++e) {
        if ((t.BorderSides & (1 << e)) == 0) {
            continue;
        }
        const FPVector2 a = t.Vertices[e];
        const FPVector2 d = t.Vertices[(e + 1) % 3] - a;
        // The left-hand normal of a counter-clockwise side points into the triangle, so the
        // products below are distances from the side, growing inwards.
        const FPVector2 inward = FPVector2(-d.Y, d.X).Normalized();
        const FP here = FPVector2::Dot(p - a, inward);
        if (here >= margin) {
            continue;
        }
        const FP there = FPVector2::Dot(t.Center - a, inward);
        if (there <= here) {
            continue;
        }
        // Distance changes evenly on the way to the centre: with here = 1, there = 5 and margin =
        // 2, a quarter of the way is enough. The largest share serves all border sides, because
        // the others stay between two distances that already reach the margin.
        move = FPMath::Max(move, FPMath::Min(FP::One, (margin - here) / (there - here)));
    }
    return p + (t.Center - p) * move;
}

}  // namespace

NavMesh::NavMesh() : _grid(std::make_unique<detail::UniformGrid2D>()) {}
NavMesh::~NavMesh() = default;

// The result of Build is not passed on: problems go to the log and the mesh consists of what could
// be built.
void NavMesh::Loaded(const AssetDatabase& database) {
    (void)database;
    Build();
}

// The index doubles as the region's bit number in the masks. When a name occurs twice the first
// one is found, and names past MaxRegions are not looked at.
std::optional<int32_t> NavMesh::RegionIndex(std::string_view name) const {
    for (size_t i = 0; i < Regions.size() && i < static_cast<size_t>(MaxRegions); ++i) {
        if (Regions[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    return std::nullopt;
}

// Works because LinkTriangles stores the links of one triangle side by side. The span points into
// _links, so the next Build invalidates it.
std::span<const NavMeshLink> NavMesh::Links(int32_t triangle) const {
    const NavMeshTriangle& t = Triangle(triangle);
    return std::span<const NavMeshLink>(_links).subspan(static_cast<size_t>(t.FirstLink), static_cast<size_t>(t.LinkCount));
}

int32_t NavMesh::GridSpan() const {
    return std::max(_grid->Width(), _grid->Height());
}

// May run again, since it clears the old triangles and links first. False means that something was
// reported, not that the mesh is empty: the remaining areas are still built.
bool NavMesh::Build() {
    _triangles.clear();
    _links.clear();
    bool ok = true;
    const std::string owner = "navigation mesh '" + MeshName() + "'";
    if (Regions.size() > static_cast<size_t>(MaxRegions)) {
        Log::Error(owner + ": more than 64 regions; the regions after the 64th are left out");
        ok = false;
    }
    for (size_t i = 0; i < Regions.size() && i < static_cast<size_t>(MaxRegions); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (Regions[i] == Regions[j]) {
                Log::Error(owner + ": region name '" + Regions[i] + "' is used twice");
                ok = false;
            }
        }
    }
    for (size_t i = 0; i < Areas.size(); ++i) {
        const NavMeshArea& area = Areas[i];
        // -1 stands for no region and leads to an empty mask. An area that names an unknown region
        // is reported but still added this way.
        int32_t region = -1;
        if (!area.Region.empty()) {
            const std::optional<int32_t> index = RegionIndex(area.Region);
            if (index) {
                region = *index;
            } else {
                Log::Error(owner + ": area " + std::to_string(i) + " names the unknown region '" + area.Region + "'");
                ok = false;
            }
        }
        if (!AddArea(i, area, region)) {
            ok = false;
        }
    }
    // Needs the triangles of all areas, because links cross area boundaries and store triangle
    // indices.
    LinkTriangles();
    // Items keep the order of the triangles, so the item number the grid gives back is a triangle
    // index.
    std::vector<detail::GridItem> items(_triangles.size());
    for (size_t i = 0; i < _triangles.size(); ++i) {
        items[i] = {_triangles[i].Min, _triangles[i].Max, true};
    }
    _grid->Build(items, CellSize);
    return ok;
}

bool NavMesh::AddArea(size_t index, const NavMeshArea& area, int32_t region) {
    const std::string owner = "navigation mesh '" + MeshName() + "': area " + std::to_string(index);
    std::vector<FPVector2> points;
    // Repeated neighbouring corners, including a last one equal to the first, would form sides of
    // no length, so they are dropped before the corners are counted.
    for (const FPVector2& point : area.Points) {
        if (points.empty() || points.back() != point) {
            points.push_back(point);
        }
    }
    while (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    if (points.size() < 3) {
        Log::Error(owner + " has fewer than 3 corners; it is left out");
        return false;
    }
    // Sums the signed fan around corner 0. In whole units the clockwise square (0, 0), (0, 2), (2,
    // 2), (2, 0) gives -4 - 4 = -8, and the negative sign makes the corners get reversed.
    Int128 twiceArea = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        twiceArea += ExactCross(points[0], points[i], points[i + 1]);
    }
    if (twiceArea == 0) {
        Log::Error(owner + " has no area; it is left out");
        return false;
    }
    if (twiceArea < 0) {
        std::reverse(points.begin(), points.end());
    }
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // With counter-clockwise order settled, a right turn means a dent. Corners on a straight
        // line give 0 and are accepted.
        if (ExactCross(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) {
            Log::Error(owner + " is not convex; it is left out");
            return false;
        }
    }
    // Cuts the area into a fan from corner 0: four corners give (0, 1, 2) and (0, 2, 3).
    for (size_t i = 1; i + 1 < n; ++i) {
        // Three corners in a line make no triangle. Nothing is lost: when corners 0, 1 and 2 are
        // in line, the side from 0 to 2 of the next triangle covers them.
        if (ExactCross(points[0], points[i], points[i + 1]) == 0) {
            continue;
        }
        NavMeshTriangle t;
        t.Vertices[0] = points[0];
        t.Vertices[1] = points[i];
        t.Vertices[2] = points[i + 1];
        t.Min = t.Max = t.Vertices[0];
        for (const FPVector2& v : t.Vertices) {
            t.Min = {FPMath::Min(t.Min.X, v.X), FPMath::Min(t.Min.Y, v.Y)};
            t.Max = {FPMath::Max(t.Max.X, v.X), FPMath::Max(t.Max.Y, v.Y)};
        }
        // Each length belongs to the side opposite the vertex it weights, which yields the
        // inscribed centre. For (0, 0), (4, 0), (0, 3) the lengths are 5, 3 and 4, the perimeter
        // 12, the centre (1, 1) and the radius 12 / 12 = 1.
        const FP la = FPVector2::Distance(t.Vertices[1], t.Vertices[2]);
        const FP lb = FPVector2::Distance(t.Vertices[2], t.Vertices[0]);
        const FP lc = FPVector2::Distance(t.Vertices[0], t.Vertices[1]);
        const FP perimeter = la + lb + lc;
        t.Center = (t.Vertices[0] * la + t.Vertices[1] * lb + t.Vertices[2] * lc) / perimeter;
        t.InRadius = FPVector2::Cross(t.Vertices[1] - t.Vertices[0], t.Vertices[2] - t.Vertices[0]) / perimeter;
        t.Region = region;
        t.RegionMask = region >= 0 ? uint64_t{1} << region : 0;
        _triangles.push_back(t);
    }
    return true;
}

// Finds the sides that overlap on one line, writes a link in each direction, then derives the
// border sides from those links. Sides need not match end to end, so one side can link to several
// triangles.
void NavMesh::LinkTriangles() {
    struct Side {
        int32_t Triangle;
        int32_t Index;
        FPVector2 A;
        FPVector2 B;
        FP MinX;
        FP MaxX;
        FP MinY;
        FP MaxY;
    };
    std::vector<Side> sides;
    sides.reserve(_triangles.size() * 3);
    for (size_t t = 0; t < _triangles.size(); ++t) {
        for (int32_t e = 0; e < 3; ++e) {
            const FPVector2 a = _triangles[t].Vertices[e];
            const FPVector2 b = _triangles[t].Vertices[(e + 1) % 3];
            sides.push_back({static_cast<int32_t>(t), e, a, b, FPMath::Min(a.X, b.X), FPMath::Max(a.X, b.X), FPMath::Min(a.Y, b.Y),
                             FPMath::Max(a.Y, b.Y)});
        }
    }
    std::vector<int32_t> order(sides.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int32_t>(i);
    }
    // The index settles equal MinX values, since std::sort promises no order for equals and the
    // result must be the same everywhere.
    std::sort(order.begin(), order.end(), [&sides](int32_t a, int32_t b) {
        return std::make_tuple(sides[static_cast<size_t>(a)].MinX, a) < std::make_tuple(sides[static_cast<size_t>(b)].MinX, b);
    });

    struct Found {
        int32_t From;
        int32_t Side;
        int32_t To;
        FPVector2 Left;
        FPVector2 Right;
    };
    std::vector<Found> found;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const Side& s = sides[static_cast<size_t>(order[oi])];
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            const Side& o = sides[static_cast<size_t>(order[oj])];
            // The order is by MinX, so the sides that follow start even further right and can't
            // touch s either.
            if (o.MinX > s.MaxX) {
                break;
            }
            if (o.Triangle == s.Triangle || o.MinY > s.MaxY || o.MaxY < s.MinY) {
                continue;
            }
            // Both ends of o must lie exactly on the line through s. There is no tolerance:
            // corners that miss by one raw unit leave the triangles unlinked.
            if (ExactCross(s.A, s.B, o.A) != 0 || ExactCross(s.A, s.B, o.B) != 0) {
                continue;
            }
            // Positions along s as dot products, from 0 at s.A to length at s.B. For s from (0, 0)
            // to (4, 0) and o from (6, 0) to (2, 0), length is 16, atA 24 and atB 8, so they share
            // 8 to 16: from (2, 0) to (4, 0).
            const Int128 length = ExactDot(s.A, s.B, s.B);
            const Int128 atA = ExactDot(s.A, s.B, o.A);
            const Int128 atB = ExactDot(s.A, s.B, o.B);
            // Neighbouring counter-clockwise triangles run along a shared side in opposite
            // directions: o goes from its A (far along s) back to its B.
            if (atB >= atA) {
                continue;
            }
            const Int128 low = std::max<Int128>(0, atB);
            const Int128 high = std::min<Int128>(length, atA);
            // Sides that meet in a single point give no passage.
            if (high <= low) {
                continue;
            }
            // The ends are taken from existing corners instead of being computed, so they carry no
            // rounding.
            const FPVector2 lowPoint = atB > 0 ? o.B : s.A;
            const FPVector2 highPoint = atA < length ? o.A : s.B;
            // Leaving s's triangle across A->B, B is on the left; leaving o's across its A->B,
            // its B (the low end) is on the left.
            found.push_back({s.Triangle, s.Index, o.Triangle, highPoint, lowPoint});
            found.push_back({o.Triangle, o.Index, s.Triangle, lowPoint, highPoint});
        }
    }
    // Sorting by From brings the links of a triangle together, as FirstLink and LinkCount require;
    // the other keys fix their order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::make_tuple(a.From, a.Side, a.To) < std::make_tuple(b.From, b.Side, b.To);
    });
    _links.reserve(found.size());
    for (NavMeshTriangle& t : _triangles) {
        t.FirstLink = 0;
        t.LinkCount = 0;
    }
    for (const Found& f : found) {
        NavMeshTriangle& t = _triangles[static_cast<size_t>(f.From)];
        if (t.LinkCount == 0) {
            t.FirstLink = static_cast<int32_t>(_links.size());
        }
        ++t.LinkCount;
        NavMeshLink link;
        link.To = f.To;
        link.Side = f.Side;
        link.Left = f.Left;
        link.Right = f.Right;
        link.Middle = (f.Left + f.Right) / 2;
        _links.push_back(link);
    }
    // A side is a border unless its links cover it from end to end.
    for (size_t ti = 0; ti < _triangles.size(); ++ti) {
        NavMeshTriangle& t = _triangles[ti];
        t.BorderSides = 0;
        for (int32_t e = 0; e < 3; ++e) {
            const FPVector2 a = t.Vertices[e];
            const FPVector2 b = t.Vertices[(e + 1) % 3];
            // Stretches of the side covered by links, measured from a. Seen from inside, Right is
            // the end nearer a and Left the one nearer b, so each pair runs upwards.
            std::vector<std::pair<Int128, Int128>> covered;
            for (int32_t k = 0; k < t.LinkCount; ++k) {
                const NavMeshLink& link = _links[static_cast<size_t>(t.FirstLink + k)];
                if (link.Side == e) {
                    covered.emplace_back(ExactDot(a, b, link.Right), ExactDot(a, b, link.Left));
                }
            }
            std::sort(covered.begin(), covered.end());
            // Reach grows from a until a gap stops it. On a side of length 4 the full value is 16:
            // stretches 0 to 8 and 8 to 16 cover it, while 0 to 8 and 10 to 16 stop at 8 and leave
            // a border. Regions play no part, so BorderSides doesn't change with the inactive
            // ones.
            Int128 reach = 0;
            for (const auto& [from, to] : covered) {
                if (from > reach) {
                    break;
                }
                reach = std::max(reach, to);
            }
            if (reach < ExactDot(a, b, b)) {
                t.BorderSides = static_cast<uint8_t>(t.BorderSides | (1 << e));
            }
        }
    }
}

// Returns the first match in the cell's order, so a point on a shared side gets just one of its
// triangles; -1 means none.
int32_t NavMesh::FindTriangle(FPVector2 p, uint64_t inactiveRegions) const {
    int64_t x, y;
    _grid->CellOf(p, x, y);
    for (const detail::UniformGrid2D::Entry& entry : _grid->Cell(x, y)) {
        const int32_t index = entry.Item;
        const NavMeshTriangle& t = Triangle(index);
        if (IsRegionMaskActive(t.RegionMask, inactiveRegions) && InsideBounds(t, p) && SidesHolding(t, p) >= 0) {
            return index;
        }
    }
    return -1;
}

bool NavMesh::Contains(FPVector2 p, uint64_t inactiveRegions, bool inclusive) const {
    int64_t x, y;
    _grid->CellOf(p, x, y);
    for (const detail::UniformGrid2D::Entry& entry : _grid->Cell(x, y)) {
        const int32_t index = entry.Item;
        const NavMeshTriangle& t = Triangle(index);
        if (!IsRegionMaskActive(t.RegionMask, inactiveRegions) || !InsideBounds(t, p)) {
            continue;
        }
        const int32_t on = SidesHolding(t, p);
        if (on < 0) {
            continue;
        }
        if (on == 0 || inclusive) {
            return true;
        }
        // On a side: inside only where the side opens into another active triangle.
        bool open = true;
        // At a corner two sides hold p, and both must be open.
        for (int32_t e = 0; e < 3 && open; ++e) {
            if ((on & (1 << e)) == 0) {
                continue;
            }
            bool through = false;
            for (const NavMeshLink& link : Links(index)) {
                // Both products are non-negative only between Right and Left, ends included, so a
                // partly linked side is open just along the linked stretch. A neighbour in an
                // inactive region doesn't open it.
                if (link.Side == e && IsTriangleActive(link.To, inactiveRegions) && ExactDot(link.Right, link.Left, p) >= 0 &&
                    ExactDot(link.Left, link.Right, p) >= 0) {
                    through = true;
                    break;
                }
            }
            open = through;
        }
        // A closed side here doesn't settle the answer, as another triangle in the cell may still
        // hold p.
        if (open) {
            return true;
        }
    }
    return false;
}

std::optional<FPVector2> NavMesh::FindClosestTriangle(FPVector2 p, FP minDistanceToBorder, int32_t maxCells, uint64_t inactiveRegions,
                                                       int32_t* triangle) const {
    if (_triangles.empty() || _grid->Width() == 0) {
        return std::nullopt;
    }
    int64_t cx, cy;
    _grid->CellOf(p, cx, cy);
    const int64_t width = _grid->Width();
    const int64_t height = _grid->Height();
    // Rings beyond this one hold no cell of the grid.
    const int64_t lastUseful = std::max({cx, width - 1 - cx, cy, height - 1 - cy, int64_t{0}});
    // A negative maxCells removes the limit, and 0 searches only the cell of p.
    const int64_t reach = maxCells < 0 ? lastUseful : std::min<int64_t>(maxCells, lastUseful);
    int32_t best = -1;
    FPVector2 bestPoint;
    UInt128 bestDistance = 0;
    auto visit = [&](int64_t x, int64_t y) {
        for (const detail::UniformGrid2D::Entry& entry : _grid->Cell(x, y)) {
            const int32_t index = entry.Item;
            const NavMeshTriangle& t = Triangle(index);
            if (!IsRegionMaskActive(t.RegionMask, inactiveRegions)) {
                continue;
            }
            const FPVector2 q = ClosestOnTriangle(t, p);
            const UInt128 distance = RawSquare(q - p);
            // On equal distances the lowest index wins, whatever order the cells are visited in. A
            // triangle listed in several cells is measured again without changing the result.
            if (best < 0 || distance < bestDistance || (distance == bestDistance && index < best)) {
                best = index;
                bestPoint = q;
                bestDistance = distance;
            }
        }
    };
    for (int64_t ring = 0; ring <= reach; ++ring) {
        // Walks the outline of a square around the cell of p: full rows at the top and bottom, two
        // end columns between them. Ring 1 has 8 cells, less those the clamping cuts off.
        for (int64_t y = std::max<int64_t>(cy - ring, 0); y <= std::min<int64_t>(cy + ring, height - 1); ++y) {
            if (y == cy - ring || y == cy + ring) {
                for (int64_t x = std::max<int64_t>(cx - ring, 0); x <= std::min<int64_t>(cx + ring, width - 1); ++x) {
                    visit(x, y);
                }
            } else {
                visit(cx - ring, y);
                if (ring > 0) {
                    visit(cx + ring, y);
                }
            }
        }
        // Cells of later rings lie at least `ring` cells away from p.
        if (best >= 0 && bestDistance <= RawSquare(_grid->CellSize() * ring)) {
            break;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    // Callers that don't need the triangle pass null.
    if (triangle != nullptr) {
        *triangle = best;
    }
    // The margin is applied after the choice, so the point may end up farther from p than the
    // closest one, but stays in the chosen triangle.
    return KeepFromBorder(Triangle(best), bestPoint, minDistanceToBorder);
}

}  // namespace Lockstep
