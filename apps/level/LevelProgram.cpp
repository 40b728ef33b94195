/*
 * Reads the options, then either prints the usage text or runs one of the two commands and passes
 * its exit code on. Usage goes to the error stream after a bad command line and to the output when
 * asked for.
 */
#include "apps/level/LevelProgram.h"

#include <variant>

#include "apps/level/BakeWallsCommand.h"
#include "apps/level/HullCommand.h"
#include "apps/level/LevelOptions.h"

namespace LevelApp {

namespace {

// The defaults and limits named here are repeated by hand from LevelOptions and the hull command,
// so a change there has to be made in this text too.
constexpr const char* Usage =
    "usage: cellblock-level bake-walls IN OUT\n"
    "       cellblock-level hull FILE [--concavity C] [--scale S]\n"
    "\n"
    "bake-walls  merges the short wall pieces of each room of the maps in the asset file IN\n"
    "            (read with the asset files of its folder) into long walls and writes the\n"
    "            file again as OUT, with the merged walls in place of the wall colliders;\n"
    "            prints the walls in and out per room\n"
    "hull        outlines the points of FILE, a JSON array of [x, y] numbers (each from\n"
    "            -1e9 to 1e9), and prints the outline's edges, then the points left free\n"
    "  --concavity C  an edge is split at a free point whose corner has a cosine below C,\n"
    "                 from -1 (no split: the convex outline) to 1; 0 by default\n"
    "  --scale S      the cell size, in units, of the search for points near an edge; 1 by\n"
    "                 default\n"
    "  --help         this text\n";

}  // namespace

int RunProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    const auto read = ReadOptions(arguments);
    // get_if gives null when the variant holds options, which makes the std::get below certain to
    // succeed.
    if (const auto* error = std::get_if<OptionsError>(&read)) {
        err << "cellblock-level: " << error->Message << "\n" << Usage;
        return UsageErrorExitCode;
    }
    const LevelOptions& options = std::get<LevelOptions>(read);
    // Has to come before the dispatch: with Help set, ReadOptions returns before any command is
    // filled in.
    if (options.Help) {
        out << Usage;
        return 0;
    }
    if (options.Command == LevelCommand::BakeWalls) return RunBakeWalls(options.In, options.Out, out, err);
    // No test is needed for hull, as ReadOptions without Help returns one of the two commands or
    // an error.
    return RunHull(options.In, options.Concavity, options.Scale, out, err);
}

}  // namespace LevelApp
