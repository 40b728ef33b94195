#pragma once
// A point of a cloud to outline: its id, its place, and the cosine it was last accepted with
// as a split point of the outline.

namespace ConcaveHull {

struct Node {
    int id = 0;
    float x = 0;
    float y = 0;
    float cos = 0;

    // The same point: equal id and place (the cosine is bookkeeping).
    friend bool operator==(const Node& a, const Node& b) { return a.id == b.id && a.x == b.x && a.y == b.y; }
};

}  // namespace ConcaveHull
