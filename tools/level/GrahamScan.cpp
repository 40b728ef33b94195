/*
 * Computes a convex hull in stages: convexHull rejects clouds with too few distinct points, picks
 * a pivot, sorts the rest by angle with MergeSort, and then scans them with getTurn, using the
 * hull vector as a stack. The distinctness check has to come first, because the scan reads the
 * first two sorted points unconditionally. No state is kept between calls.
 */
#include "tools/level/GrahamScan.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace ConcaveHull {

namespace {

struct Sorted {
    Node node;
    float angle;
};

// Sorts the half-open range from begin to end. The scratch buffer is shared by all levels, so it
// is cleared only after both recursive calls have finished with it.
void MergeSort(std::vector<Sorted>& items, std::vector<Sorted>& scratch, std::size_t begin, std::size_t end) {
    const std::size_t count = end - begin;
    if (count <= 1) return;
    const std::size_t middle = begin + count / 2;
    MergeSort(items, scratch, begin, middle);
    MergeSort(items, scratch, middle, end);
    scratch.clear();
    std::size_t left = begin;
    std::size_t right = middle;
    while (left < middle && right < end)
        scratch.push_back(items[left].angle < items[right].angle ? items[left++] : items[right++]);
    while (left < middle) scratch.push_back(items[left++]);
    while (right < end) scratch.push_back(items[right++]);
    for (std::size_t i = 0; i < count; ++i) items[begin + i] = scratch[i];
}

// One pass suffices: second holds the index of the first point unlike nodes[0], and 0 means none
// yet. An empty list gives false.
bool HasThreeDistinct(const std::vector<Node>& nodes) {
    std::size_t second = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const bool differsFromFirst = nodes[i].x != nodes[0].x || nodes[i].y != nodes[0].y;
        if (!differsFromFirst) continue;
        if (second == 0) {
            second = i;
        } else if (nodes[i].x != nodes[second].x || nodes[i].y != nodes[second].y) {
            return true;
        }
    }
    return false;
}

}  // namespace

int GrahamScan::getTurn(const Node& p, const Node& q, const Node& r) {
    // For p (0, 0), q (1, 0) and r (0, 1) this gives 1 * 1 - 0 * 0 = 1, a left turn.
    const float cross = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    if (cross > 0) return TURN_LEFT;
    if (cross < 0) return TURN_RIGHT;
    return TURN_NONE;
}

std::vector<Node> GrahamScan::convexHull(const std::vector<Node>& nodes) {
    if (!HasThreeDistinct(nodes)) return {};
    // With the lowest point as pivot, the angles lie between 0 and 180 degrees, so they never wrap
    // around.
    std::size_t pivot = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (nodes[i].y < nodes[pivot].y) pivot = i;
    const Node& p = nodes[pivot];

    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    std::vector<Sorted> sorted;
    sorted.reserve(nodes.size() - 1);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (i != pivot) sorted.push_back({nodes[i], std::atan2(nodes[i].y - p.y, nodes[i].x - p.x) * kDegrees});
    std::vector<Sorted> scratch;
    scratch.reserve(sorted.size());
    MergeSort(sorted, scratch, 0, sorted.size());

    std::vector<Node> hull{p, sorted[0].node, sorted[1].node};
    for (std::size_t i = 2; i < sorted.size(); ++i) {
        // Points in line with the last edge are dropped too, since only a strict left turn stops
        // the popping; the size check keeps the pivot in place.
        const Node& r = sorted[i].node;
        while (hull.size() >= 2 && getTurn(hull[hull.size() - 2], hull.back(), r) != TURN_LEFT) hull.pop_back();
        if (!(hull.back() == r)) hull.push_back(r);
    }
    return hull;
}

}  // namespace ConcaveHull
