#pragma once
// bake-walls IN OUT: the walls of the prison maps in the asset file IN, baked.
//
// IN is read through the simulation's asset database together with the asset files beside
// it (its folder, leaving out the client's data as a match does), so that its links to
// other assets resolve and every error names its file, asset and field. Each map of IN
// (class ZudiduMapData) becomes a MapWallScene, whose room views are baked; OUT is IN with
// each map's wall boxes replaced, where the first of them stood, by the baked walls (layer
// "Walls", ids from 1000 in order), everything else as it was. OUT is written to a new file
// beside it, then renamed over it; nothing is written when anything fails.
//
// Prints one line per room, "NAME: N walls in, M walls out", then the totals. Returns the
// exit code: 0, or 1 with the reason on `err`.

#include <ostream>
#include <string>

namespace LevelApp {

int RunBakeWalls(const std::string& in, const std::string& out, std::ostream& output, std::ostream& err);

}  // namespace LevelApp
