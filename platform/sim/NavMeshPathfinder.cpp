/*
 * Finds a path in two stages that share the finder's working vectors. FindPath first searches
 * triangle by triangle, recording in each node the parent and the link it was entered by, then
 * follows the parents back from the goal to collect the stretches crossed. StringPull turns those
 * stretches into corners. Nodes are not cleared between searches; a visit number tells current
 * ones from stale ones.
 */
#include "platform/sim/NavMeshPathfinder.h"

#include <algorithm>

#include "platform/sim/NavMesh.h"
#include "platform/sim/internal/Collide2D.h"

namespace Lockstep {

using detail::ExactCross;

namespace {

// The triangle holding p on the active mesh, and p taken onto it.
bool OnMesh(const NavMesh& mesh, FPVector2& p, uint64_t inactiveRegions, int32_t& triangle) {
    triangle = mesh.FindTriangle(p, inactiveRegions);
    if (triangle >= 0) {
        return true;
    }
    // The reach of -1 covers the whole mesh, so this fails only when no triangle is active.
    const std::optional<FPVector2> nearest = mesh.FindClosestTriangle(p, FP::Zero, -1, inactiveRegions, &triangle);
    if (!nearest) {
        return false;
    }
    p = *nearest;
    return true;
}

}  // namespace

bool NavMeshPathfinder::FindPath(const NavMesh& mesh, FPVector2 start, FPVector2 goal, uint64_t inactiveRegions,
                                 std::vector<FPVector2>& corners) {
    corners.clear();
    int32_t from = -1;
    int32_t to = -1;
    // The search measures from the point on the mesh, while string pulling below begins at the
    // unmoved start, where the walker really is.
    FPVector2 entry = start;
    if (!OnMesh(mesh, entry, inactiveRegions, from) || !OnMesh(mesh, goal, inactiveRegions, to)) {
        return false;
    }
    // Triangles are convex, so the straight line to the goal stays inside.
    if (from == to) {
        corners.push_back(goal);
        return true;
    }

    const size_t count = static_cast<size_t>(mesh.TriangleCount());
    if (_nodes.size() < count) {
        // Room for the largest search of this mesh: every link pushed once, every triangle on
        // the way, so that later searches allocate nothing.
        _nodes.resize(count);
        _open.reserve(3 * count + 1);
        _triangles.reserve(count);
        _lefts.reserve(count + 2);
        _rights.reserve(count + 2);
    }
    if (corners.capacity() < count + 2) {
        corners.reserve(count + 2);
    }
    // When the counter wraps to 0, old stamps could match new visit numbers, so all are reset and
    // counting restarts at 1; 0 remains the mark of an unused node.
    if (++_visit == 0) {
        for (Node& node : _nodes) {
            node.Visit = 0;
        }
        _visit = 1;
    }
    // A binary heap of open triangles, the lowest priority (then triangle number) on top.
    auto later = [](const Open& a, const Open& b) {
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Triangle > b.Triangle;
    };
    _open.clear();
    Node& first = _nodes[static_cast<size_t>(from)];
    first = Node{FP::Zero, entry, -1, -1, _visit, false};
    _open.push_back({FPVector2::Distance(entry, goal), from});
    bool found = false;
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), later);
        const Open current = _open.back();
        _open.pop_back();
        Node& node = _nodes[static_cast<size_t>(current.Triangle)];
        // A triangle is pushed again whenever a cheaper way to it turns up, so outdated entries
        // surface later and are dropped here.
        if (node.Closed) {
            continue;
        }
        node.Closed = true;
        if (current.Triangle == to) {
            found = true;
            break;
        }
        const std::span<const NavMeshLink> links = mesh.Links(current.Triangle);
        for (size_t k = 0; k < links.size(); ++k) {
            const NavMeshLink& link = links[k];
            if (!mesh.IsTriangleActive(link.To, inactiveRegions)) {
                continue;
            }
            Node& next = _nodes[static_cast<size_t>(link.To)];
            // From a node at (0, 0) with cost 0, a middle at (3, 4) costs 5; with the goal at (3,
            // 12) its priority is 5 + 8 = 13.
            const FP cost = node.Cost + FPVector2::Distance(node.Point, link.Middle);
            // The visit number is compared first because the cost of a stale node means nothing in
            // this search.
            if (next.Visit == _visit && (next.Closed || next.Cost <= cost)) {
                continue;
            }
            next = Node{cost, link.Middle, current.Triangle, static_cast<int32_t>(k), _visit, false};
            _open.push_back({cost + FPVector2::Distance(link.Middle, goal), link.To});
            std::push_heap(_open.begin(), _open.end(), later);
        }
    }
    if (!found) {
        return false;
    }

    // The stretches crossed, from the start to the goal.
    _triangles.clear();
    // The start triangle is left out since it has no parent link; each triangle collected stands
    // for the stretch crossed to enter it.
    for (int32_t t = to; t != from; t = _nodes[static_cast<size_t>(t)].Parent) {
        _triangles.push_back(t);
    }
    std::reverse(_triangles.begin(), _triangles.end());
    _lefts.clear();
    _rights.clear();
    _lefts.push_back(start);
    _rights.push_back(start);
    for (const int32_t t : _triangles) {
        const Node& node = _nodes[static_cast<size_t>(t)];
        const NavMeshLink& link = mesh.Links(node.Parent)[static_cast<size_t>(node.ParentLink)];
        _lefts.push_back(link.Left);
        _rights.push_back(link.Right);
    }
    // The goal as a stretch of no width makes the funnel close on it.
    _lefts.push_back(goal);
    _rights.push_back(goal);
    StringPull(start, goal, corners);
    return true;
}

// Keeps a funnel from apex through left and right and narrows it stretch by stretch. From (0, 0)
// through a stretch with left (2, 3) and right (2, 1) to the goal (4, 0), the goal lies beyond the
// right side, so (2, 1) becomes a corner and the new apex, and the result is (2, 1), (4, 0).
void NavMeshPathfinder::StringPull(FPVector2 start, FPVector2 goal, std::vector<FPVector2>& corners) {
    FPVector2 apex = start;
    FPVector2 left = _lefts[0];
    FPVector2 right = _rights[0];
    size_t leftIndex = 0;
    size_t rightIndex = 0;
    const size_t count = _lefts.size();
    for (size_t i = 1; i < count; ++i) {
        const FPVector2 l = _lefts[i];
        const FPVector2 r = _rights[i];
        // The right side narrows when r is not right of apex->right.
        if (ExactCross(apex, right, r) >= 0) {
            // A side equal to the apex has no direction yet, so the first point is taken without a
            // test against the other side.
            if (apex == right || ExactCross(apex, left, r) < 0) {
                right = r;
                rightIndex = i;
            } else {
                // r crosses the left side: the left point is a corner.
                apex = left;
                corners.push_back(apex);
                rightIndex = leftIndex;
                right = apex;
                left = apex;
                // The loop's increment then resumes at the stretch after the one that supplied the
                // corner, with both sides collapsed onto the new apex.
                i = leftIndex;
                continue;
            }
        }
        // The left side narrows when l is not left of apex->left.
        if (ExactCross(apex, left, l) <= 0) {
            if (apex == left || ExactCross(apex, right, l) > 0) {
                left = l;
                leftIndex = i;
            } else {
                apex = right;
                corners.push_back(apex);
                leftIndex = rightIndex;
                left = apex;
                right = apex;
                i = rightIndex;
                continue;
            }
        }
    }
    // The goal may already have been added as a corner; it must not appear twice.
    if (corners.empty() || corners.back() != goal) {
        corners.push_back(goal);
    }
}

}  // namespace Lockstep
