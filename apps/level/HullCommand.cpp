/*
 * Reads a JSON array of points, checks each of them, and prints its concave outline and the points
 * outside that outline's edges. The whole input is validated before the hull is computed, so a bad
 * point ends the run with its index on the error stream and no partial result on the output.
 */
#include "apps/level/HullCommand.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "tools/level/Hull.h"

namespace LevelApp {

namespace {

// The outline is computed in single precision from squared lengths and their products, which
// stay finite for coordinates up to this size.
constexpr double MaxCoordinate = 1e9;

// Checks the double before it is narrowed to float. At the limit two points differ by up to 2e9
// per axis, so a squared length reaches 8e18 and a product of two 6.4e37, still below the float
// maximum of about 3.4e38.
bool Admissible(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) && std::fabs(v) <= MaxCoordinate;
}

// The stream's default precision gives six significant digits: 1234567 prints as 1.23457e+06.
std::string Point(const ConcaveHull::Node& node) {
    std::ostringstream text;
    text << "(" << node.x << ", " << node.y << ")";
    return text.str();
}

}  // namespace

int RunHull(const std::string& file, float concavity, int scale, std::ostream& output, std::ostream& err) {
    std::ifstream in(file);
    std::stringstream text;
    // An empty file fails here as well, since streaming no characters sets the fail bit.
    if (!in || !(text << in.rdbuf())) {
        err << "cellblock-level: cannot read " << file << "\n";
        return 1;
    }
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        err << "cellblock-level: " << file << ": expected a JSON array of [x, y] points\n";
        return 1;
    }
    std::vector<ConcaveHull::Node> nodes;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& p = document[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            err << "cellblock-level: " << file << ": point " << i << ": expected [x, y] numbers\n";
            return 1;
        }
        if (!Admissible(p[0]) || !Admissible(p[1])) {
            err << "cellblock-level: " << file << ": point " << i << ": coordinates must lie from -1e9 to 1e9\n";
            return 1;
        }
        nodes.push_back({static_cast<int>(i), p[0].get<float>(), p[1].get<float>(), 0});
    }
    ConcaveHull::Hull hull;
    // The convex outline has to exist before SetConcaveHull refines it. The same nodes list is
    // printed below as the free points, so it is read only after both calls.
    hull.SetConvexHull(nodes);
    const std::vector<ConcaveHull::Line>& outline = hull.SetConcaveHull(concavity, scale);
    output << "outline edges: " << outline.size() << "\n";
    for (const ConcaveHull::Line& edge : outline)
        output << "  " << Point(edge.nodes[0]) << " - " << Point(edge.nodes[1]) << "\n";
    output << "free points: " << nodes.size() << "\n";
    for (const ConcaveHull::Node& node : nodes) output << "  " << Point(node) << "\n";
    return 0;
}

}  // namespace LevelApp
