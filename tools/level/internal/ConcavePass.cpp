#include "tools/level/internal/ConcavePass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "tools/level/HullFunctions.h"
#include "tools/level/LineIntersectionFunctions.h"

namespace ConcaveHull::Internal {

namespace {

using Assets::src::HullFunctions;
using Assets::src::LineIntersectionFunctions;

struct Cell {
    std::int64_t x;
    std::int64_t y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellHash {
    std::size_t operator()(const Cell& c) const {
        return std::hash<std::int64_t>()(c.x * 0x9E3779B97F4A7C15LL ^ c.y);
    }
};

// A search box in cells, edges included.
struct CellBox {
    std::int64_t minX = 0;
    std::int64_t minY = 0;
    std::int64_t maxX = -1;
    std::int64_t maxY = -1;

    bool Holds(const Cell& c) const { return c.x >= minX && c.x <= maxX && c.y >= minY && c.y <= maxY; }
    double CellCount() const {
        return (static_cast<double>(maxX) - static_cast<double>(minX) + 1) *
               (static_cast<double>(maxY) - static_cast<double>(minY) + 1);
    }
};

// The free-point search box of a line: HullFunctions::GetBoundary in whole cells.
CellBox SearchBox(const Line& line, int scaleFactor) {
    const std::array<float, 4> b = HullFunctions::GetBoundary(line, scaleFactor);
    return {static_cast<std::int64_t>(b[0]), static_cast<std::int64_t>(b[1]), static_cast<std::int64_t>(b[2]),
            static_cast<std::int64_t>(b[3])};
}

// A point's cell at a scale, as HullFunctions::GetNearbyPoints computes it.
Cell PointCell(const Node& node, int scaleFactor) {
    const float s = static_cast<float>(scaleFactor);
    return {static_cast<std::int64_t>(std::floor(node.x / s)), static_cast<std::int64_t>(std::floor(node.y / s))};
}

bool SameSpot(const Node& a, const Node& b) { return a.x == b.x && a.y == b.y; }

// The free points by cell at one search scale, each cell's indices in list order.
class FreePoints {
public:
    FreePoints(const std::vector<Node>& nodes, const std::vector<char>& taken, int scaleFactor)
        : _nodes(nodes), _taken(taken), _scale(scaleFactor) {
        _listed.reserve(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            _cells[PointCell(nodes[i], scaleFactor)].push_back(static_cast<int>(i));
            _listed.push_back(static_cast<int>(i));
        }
    }

    // The free points, in list order, apart from both ends of the line, whose cell lies in its
    // search box at this scale.
    void Near(const Line& line, std::size_t freeCount, std::vector<int>& out) {
        out.clear();
        const CellBox box = SearchBox(line, _scale);
        const auto keep = [&](int i) {
            const Node& n = _nodes[static_cast<std::size_t>(i)];
            return !_taken[static_cast<std::size_t>(i)] && !SameSpot(n, line.nodes[0]) && !SameSpot(n, line.nodes[1]);
        };
        if (box.CellCount() > static_cast<double>(freeCount)) {
            // A box of more cells than there are free points: the list is shorter to walk.
            if (_listed.size() > 2 * freeCount)
                std::erase_if(_listed, [&](int i) { return _taken[static_cast<std::size_t>(i)] != 0; });
            for (int i : _listed)
                if (keep(i) && box.Holds(PointCell(_nodes[static_cast<std::size_t>(i)], _scale))) out.push_back(i);
            return;
        }
        for (std::int64_t x = box.minX; x <= box.maxX; ++x) {
            for (std::int64_t y = box.minY; y <= box.maxY; ++y) {
                const auto found = _cells.find({x, y});
                if (found == _cells.end()) continue;
                for (int i : found->second)
                    if (keep(i)) out.push_back(i);
            }
        }
        std::sort(out.begin(), out.end());
    }

private:
    const std::vector<Node>& _nodes;
    const std::vector<char>& _taken;
    int _scale;
    std::unordered_map<Cell, std::vector<int>, CellHash> _cells;
    // The indices of the points not yet known to be taken, in list order.
    std::vector<int> _listed;
};

// One edge of the outline, by the number it was made with.
struct Edge {
    Line line;
    float length;
    bool alive = true;
    // Whether its last try found no split that still stands.
    bool settled = false;
    // The settled edges one of whose candidates this edge blocked.
    std::vector<int> dependents;
};

// The outline's order: longest first, then the order the edges were made in.
struct LongestFirst {
    const std::vector<Edge>* edges;
    bool operator()(int a, int b) const {
        const float la = (*edges)[static_cast<std::size_t>(a)].length;
        const float lb = (*edges)[static_cast<std::size_t>(b)].length;
        if (la != lb) return la > lb;
        return a < b;
    }
};

// Whether the boxes of two segments meet (edges included).
bool BoxesMeet(const Line& a, const Line& b) {
    const auto [aMinX, aMaxX] = std::minmax(a.nodes[0].x, a.nodes[1].x);
    const auto [aMinY, aMaxY] = std::minmax(a.nodes[0].y, a.nodes[1].y);
    const auto [bMinX, bMaxX] = std::minmax(b.nodes[0].x, b.nodes[1].x);
    const auto [bMinY, bMaxY] = std::minmax(b.nodes[0].y, b.nodes[1].y);
    return aMinX <= bMaxX && bMinX <= aMaxX && aMinY <= bMaxY && bMinY <= aMaxY;
}

bool SharesANode(const Line& a, const Line& b) {
    for (const Node& end : a.nodes)
        for (const Node& other : b.nodes)
            if (end.id == other.id) return true;
    return false;
}

// The outline's edges by the cells their boxes cover, for the crossing test.
class EdgeGrid {
public:
    EdgeGrid(std::vector<Edge>& edges, float originX, float originY, float cellSize)
        : _edges(edges), _originX(originX), _originY(originY), _cellSize(cellSize) {}

    void Add(int edge) {
        const CellBox box = BoxOf(_edges[static_cast<std::size_t>(edge)].line);
        if (box.CellCount() > kMaxCellsPerEdge) {
            _wide.push_back(edge);
            return;
        }
        for (std::int64_t x = box.minX; x <= box.maxX; ++x)
            for (std::int64_t y = box.minY; y <= box.maxY; ++y) _cells[{x, y}].push_back(edge);
    }

    // An edge of the outline that crosses the line and shares no node with it, or -1. Edges
    // that are gone are dropped from the cells they are met in.
    int Blocker(const Line& line, std::size_t aliveCount) {
        ++_stamp;
        const CellBox box = BoxOf(line);
        if (box.CellCount() > static_cast<double>(aliveCount)) {
            for (std::size_t e = 0; e < _edges.size(); ++e)
                if (Crosses(static_cast<int>(e), line)) return static_cast<int>(e);
            return -1;
        }
        if (const int wide = Sweep(_wide, line); wide >= 0) return wide;
        for (std::int64_t x = box.minX; x <= box.maxX; ++x) {
            for (std::int64_t y = box.minY; y <= box.maxY; ++y) {
                const auto found = _cells.find({x, y});
                if (found == _cells.end()) continue;
                if (const int hit = Sweep(found->second, line); hit >= 0) return hit;
            }
        }
        return -1;
    }

private:
    static constexpr double kMaxCellsPerEdge = 4096;

    CellBox BoxOf(const Line& line) const {
        const auto cell = [&](float v, float origin) {
            return static_cast<std::int64_t>(std::floor((v - origin) / _cellSize));
        };
        const auto [minX, maxX] = std::minmax(line.nodes[0].x, line.nodes[1].x);
        const auto [minY, maxY] = std::minmax(line.nodes[0].y, line.nodes[1].y);
        return {cell(minX, _originX), cell(minY, _originY), cell(maxX, _originX), cell(maxY, _originY)};
    }

    bool Crosses(int edge, const Line& line) {
        Edge& e = _edges[static_cast<std::size_t>(edge)];
        if (!e.alive || SharesANode(line, e.line) || !BoxesMeet(line, e.line)) return false;
        return LineIntersectionFunctions::DoIntersect(line.nodes[0], line.nodes[1], e.line.nodes[0], e.line.nodes[1]);
    }

    int Sweep(std::vector<int>& list, const Line& line) {
        std::erase_if(list, [&](int e) { return !_edges[static_cast<std::size_t>(e)].alive; });
        for (int e : list) {
            if (_seen.size() <= static_cast<std::size_t>(e)) _seen.resize(_edges.size(), 0);
            if (_seen[static_cast<std::size_t>(e)] == _stamp) continue;
            _seen[static_cast<std::size_t>(e)] = _stamp;
            if (Crosses(e, line)) return e;
        }
        return -1;
    }

    std::vector<Edge>& _edges;
    float _originX;
    float _originY;
    float _cellSize;
    std::unordered_map<Cell, std::vector<int>, CellHash> _cells;
    std::vector<int> _wide;
    std::vector<std::uint32_t> _seen;
    std::uint32_t _stamp = 0;
};

class ConcavePass {
public:
    ConcavePass(std::vector<Node>& unused, float concavity, int scaleFactor)
        : _unused(unused),
          _taken(unused.size(), 0),
          _pointDependents(unused.size()),
          _freeCount(unused.size()),
          _concavity(concavity),
          _scale(scaleFactor),
          _secondScale(scaleFactor * 4 / 3),
          _first(unused, _taken, scaleFactor) {
        if (_secondScale != _scale) _second.emplace(unused, _taken, _secondScale);
        for (std::size_t i = 0; i < unused.size(); ++i) _indicesById[unused[i].id].push_back(static_cast<int>(i));
    }

    std::vector<Line> Run(std::vector<Line>& outline) {
        MakeGrid(outline);
        for (const Line& line : outline) AddEdge(line);
        // The first pass walks the convex hull's list in its own order.
        bool divided = false;
        for (std::size_t index = 0; index < outline.size() && !divided; ++index) {
            const int edge = static_cast<int>(index);
            if (std::optional<Node> split = TrySplit(edge)) {
                const Line line = outline[index];
                outline.push_back(Line(line.nodes[0], *split));
                outline.push_back(Line(*split, line.nodes[1]));
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
                Split(edge, *split);
                divided = true;
            }
        }
        if (divided) {
            // Then each pass splits the first edge, longest first, that can be split.
            while (!_unsettled.empty()) {
                const int edge = *_unsettled.begin();
                if (std::optional<Node> split = TrySplit(edge)) Split(edge, *split);
            }
        }
        std::vector<Line> result;
        result.reserve(_alive.size());
        for (int edge : _alive) result.push_back(_edges[static_cast<std::size_t>(edge)].line);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _unused.size(); ++i)
            if (!_taken[i]) _unused[kept++] = _unused[i];
        _unused.resize(kept);
        return result;
    }

private:
    void MakeGrid(const std::vector<Line>& outline) {
        float minX = std::numeric_limits<float>::max();
        float minY = minX;
        float maxX = std::numeric_limits<float>::lowest();
        float maxY = maxX;
        std::size_t points = 0;
        const auto take = [&](const Node& n) {
            minX = std::min(minX, n.x);
            minY = std::min(minY, n.y);
            maxX = std::max(maxX, n.x);
            maxY = std::max(maxY, n.y);
            ++points;
        };
        for (const Line& line : outline) take(line.nodes[0]);
        for (const Node& n : _unused) take(n);
        const double extent = std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
        double cell = extent / std::sqrt(static_cast<double>(std::max<std::size_t>(points, 1)));
        if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
        _grid.emplace(_edges, minX, minY, static_cast<float>(cell));
    }

    int AddEdge(const Line& line) {
        const int edge = static_cast<int>(_edges.size());
        _edges.push_back({line, Line::GetLength(line.nodes[0], line.nodes[1]), true, false, {}});
        _alive.insert(edge);
        _unsettled.insert(edge);
        _grid->Add(edge);
        return edge;
    }

    // The split point of the edge, or none; an edge without one is settled with what its
    // verdict depends on.
    std::optional<Node> TrySplit(int edge) {
        const Line line = _edges[static_cast<std::size_t>(edge)].line;
        _first.Near(line, _freeCount, _near);
        // Only taking a point found at the first scale can change what this edge finds.
        const bool foundAtFirstScale = !_near.empty();
        if (!foundAtFirstScale && _second) _second->Near(line, _freeCount, _near);
        _kept.clear();
        for (int i : _near) {
            const float c = HullFunctions::GetCos(line.nodes[0], line.nodes[1], _unused[static_cast<std::size_t>(i)]);
            if (c < _concavity) _kept.push_back({c, i});
        }
        // Widest corner first; on equal corners the first in list order.
        std::sort(_kept.begin(), _kept.end());
        _blockers.clear();
        for (const auto& [c, i] : _kept) {
            Node candidate = _unused[static_cast<std::size_t>(i)];
            int blocker = _grid->Blocker(Line(line.nodes[0], candidate), _alive.size());
            if (blocker < 0) blocker = _grid->Blocker(Line(candidate, line.nodes[1]), _alive.size());
            if (blocker < 0) {
                candidate.cos = c;
                return candidate;
            }
            _blockers.push_back(blocker);
        }
        Edge& e = _edges[static_cast<std::size_t>(edge)];
        e.settled = true;
        _unsettled.erase(edge);
        if (foundAtFirstScale)
            for (int i : _near) _pointDependents[static_cast<std::size_t>(i)].push_back(edge);
        std::sort(_blockers.begin(), _blockers.end());
        _blockers.erase(std::unique(_blockers.begin(), _blockers.end()), _blockers.end());
        for (int b : _blockers) _edges[static_cast<std::size_t>(b)].dependents.push_back(edge);
        return std::nullopt;
    }

    void Unsettle(int edge) {
        Edge& e = _edges[static_cast<std::size_t>(edge)];
        if (!e.alive || !e.settled) return;
        e.settled = false;
        _unsettled.insert(edge);
    }

    void Split(int edge, const Node& point) {
        const Line line = _edges[static_cast<std::size_t>(edge)].line;
        Edge& gone = _edges[static_cast<std::size_t>(edge)];
        _alive.erase(edge);
        _unsettled.erase(edge);
        gone.alive = false;
        const std::vector<int> dependents = std::move(gone.dependents);
        for (int d : dependents) Unsettle(d);
        TakeFreePoint(point.id);
        AddEdge(Line(line.nodes[0], point));
        AddEdge(Line(point, line.nodes[1]));
    }

    // The first free point in list order with the id leaves the free points; the settled edges
    // that found it at the first scale try again (once it is gone, the second scale may apply).
    void TakeFreePoint(int id) {
        const auto found = _indicesById.find(id);
        if (found == _indicesById.end()) return;
        for (int i : found->second) {
            if (_taken[static_cast<std::size_t>(i)]) continue;
            _taken[static_cast<std::size_t>(i)] = 1;
            --_freeCount;
            const std::vector<int> dependents = std::move(_pointDependents[static_cast<std::size_t>(i)]);
            for (int edge : dependents) Unsettle(edge);
            return;
        }
    }

    std::vector<Node>& _unused;
    std::vector<char> _taken;
    // For each free point, the settled edges that found it at the first scale.
    std::vector<std::vector<int>> _pointDependents;
    std::size_t _freeCount;
    float _concavity;
    int _scale;
    int _secondScale;
    FreePoints _first;
    std::optional<FreePoints> _second;
    std::unordered_map<int, std::vector<int>> _indicesById;
    std::vector<Edge> _edges;
    std::set<int, LongestFirst> _alive{LongestFirst{&_edges}};
    std::set<int, LongestFirst> _unsettled{LongestFirst{&_edges}};
    std::optional<EdgeGrid> _grid;
    std::vector<int> _near;
    std::vector<std::pair<float, int>> _kept;
    std::vector<int> _blockers;
};

}  // namespace

std::vector<Line> RunConcavePasses(std::vector<Line>& outline, std::vector<Node>& unused, float concavity,
                                   int scaleFactor) {
    ConcavePass pass(unused, concavity, scaleFactor);
    return pass.Run(outline);
}

}  // namespace ConcaveHull::Internal
