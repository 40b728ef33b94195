#pragma once
// hull FILE: the concave outline of the points in FILE, a JSON array of [x, y] numbers (the
// points' ids are their places in the array). Prints "outline edges: N" and one line per
// edge, longest first, "  (x, y) - (x, y)"; then "free points: M" and one line per point the
// outline left free, in file order. Fewer than three distinct points give no edges. Returns
// the exit code: 0, or 1 with the reason on `err`.

#include <ostream>
#include <string>

namespace LevelApp {

int RunHull(const std::string& file, float concavity, int scale, std::ostream& output, std::ostream& err);

}  // namespace LevelApp
