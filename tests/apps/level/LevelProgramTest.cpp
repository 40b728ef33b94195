// cellblock-level as a new user would try it (the program itself where it succeeds): baking
// the walls of a map of short wall pieces with doorways, and playing a match on the result; an
// outline of a small point file; and every kind of bad input, after which nothing is written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/level/LevelProgram.h"
#include "platform/engine/Runtime.h"
#include "tests/apps/ProgramRun.h"

namespace LevelApp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Ran {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program inside the test process, which keeps its output and its errors apart. The views
// point into the caller's strings, so the words must live until the call returns.
Ran Level(const std::vector<std::string>& words) {
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunProgram(arguments, out, err);
    return {code, out.str(), err.str()};
}

// The ordered JSON type keeps the keys as the file has them, so a document that is changed and
// written again differs only where it was changed. A missing or malformed file makes the parser
// throw, which fails the test.
Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// Replaces what the file held and closes it at the end of the statement. It does not create
// directories, so the parent has to exist.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A rectangle by its middle and its half sizes: it reaches from x - ex to x + ex and from y - ey
// to y + ey.
struct Box {
    double x, y, ex, ey;
};

// Takes the first two numbers of each array. The collider must have both a position and box
// extents, since the lookups on a constant document do not check that a key exists.
Box BoxOf(const Json& collider) {
    return {collider["Transform"]["Position"][0].get<double>(), collider["Transform"]["Position"][1].get<double>(),
            collider["Shape"]["BoxExtents"][0].get<double>(), collider["Shape"]["BoxExtents"][1].get<double>()};
}

// Returns a reference into the document, so a change made through it changes the document itself.
// The first map found is used.
Json& MapAsset(Json& document) {
    for (Json& asset : document)
        if (asset["$class"] == "ZudiduMapData") return asset;
    throw std::runtime_error("no map");
}

std::vector<Box> Walls(Json& document) {
    std::vector<Box> walls;
    for (const Json& c : MapAsset(document)["staticColliders"])
        if (c["Layer"] == "Walls") walls.push_back(BoxOf(c));
    return walls;
}

// The middle of every gap between consecutive walls on one line (the doorways).
std::vector<std::pair<double, double>> Doorways(const std::vector<Box>& walls) {
    // The key is the wall's direction and its fixed coordinate, so walls on one line share an
    // entry. The coordinates are compared exactly; walls that are even slightly offset count as
    // separate lines.
    std::map<std::pair<bool, double>, std::vector<std::pair<double, double>>> lines;
    for (const Box& w : walls) {
        const bool alongX = w.ex > w.ey;
        lines[{alongX, alongX ? w.y : w.x}].push_back(alongX ? std::pair{w.x - w.ex, w.x + w.ex}
                                                             : std::pair{w.y - w.ey, w.y + w.ey});
    }
    std::vector<std::pair<double, double>> doorways;
    for (auto& [line, spans] : lines) {
        // Sorted by their start, spans that follow each other on the line are neighbours, which
        // the gap test below relies on.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i) {
            // Walls that touch or overlap leave no doorway. For example spans 0 to 4 and 6 to 10
            // leave the gap 4 to 6 with its middle at 5.
            if (spans[i].first <= spans[i - 1].second) continue;
            const double middle = (spans[i - 1].second + spans[i].first) / 2;
            doorways.push_back(line.first ? std::pair{middle, line.second} : std::pair{line.second, middle});
        }
    }
    return doorways;
}

// The default map with every wall cut into equal pieces of one unit or a little more.
void CutWalls(Json& document) {
    Json& map = MapAsset(document);
    Json colliders = Json::array();
    int id = 1000;
    for (const Json& c : map["staticColliders"]) {
        if (c["Layer"] != "Walls") {
            colliders.push_back(c);
            continue;
        }
        const Box w = BoxOf(c);
        const bool alongX = w.ex > w.ey;
        const double from = alongX ? w.x - w.ex : w.y - w.ey;
        const double length = 2 * (alongX ? w.ex : w.ey);
        // Rounding down makes the pieces at least one unit long: a wall of 4.5 gives 4 pieces of
        // 1.125. A wall shorter than one unit stays whole, as the minimum of 1 prevents a division
        // by zero.
        const int count = std::max(1, static_cast<int>(std::floor(length)));
        const double half = length / count / 2;
        for (int k = 0; k < count; ++k) {
            Json piece = c;
            // Piece k begins 2k halves along the wall. With a half of 0.5625 and a start at 0 the
            // middles are 0.5625, 1.6875, 2.8125 and 3.9375, and the last piece ends at 4.5
            // exactly.
            const double middle = from + (2 * k + 1) * half;
            piece["Transform"]["Position"] = alongX ? Json::array({middle, w.y}) : Json::array({w.x, middle});
            piece["Shape"]["BoxExtents"] = alongX ? Json::array({half, w.ey}) : Json::array({w.ex, half});
            // The piece is a copy of the wall, so without a new number all pieces of one wall
            // would share its Id.
            piece["Id"] = id++;
            colliders.push_back(piece);
        }
    }
    // Stored only now, because the loop above is still reading the old array.
    map["staticColliders"] = colliders;
}

// Gives each test its own copy of the JSON files directly inside the source tree's data directory,
// so a test can overwrite the map without touching the checked-in one.
class LevelProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("level-program-" + std::to_string(::getpid()));
        data = root / "data";
        fs::create_directories(data);
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(CELLBLOCK_SOURCE_DIR) / "data"))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                fs::copy_file(entry.path(), data / entry.path().filename());
    }
    void TearDown() override {
        // Some tests run the level program in this process, so its engine state is cleared before
        // the next test.
        Engine::Runtime::Reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    fs::path data;
};

TEST_F(LevelProgramTest, BakingAMapOfShortWallPiecesKeepsItsDoorwaysAndAMatchPlaysOnIt) {
    Json document = ReadJson(data / "map.json");
    // Measured before the walls are cut: afterwards, rounding could leave tiny gaps between
    // neighbouring pieces that would count as doorways.
    const std::vector<std::pair<double, double>> doorways = Doorways(Walls(document));
    // With no doorways the check on the baked walls would pass without testing anything.
    ASSERT_FALSE(doorways.empty());
    CutWalls(document);
    WriteText(data / "map.json", document.dump(2));
    const std::size_t piecesIn = Walls(document).size();

    const fs::path baked = root / "baked.json";
    const std::vector<std::string> words{"bake-walls", (data / "map.json").string(), baked.string()};
    const AppTests::Outcome run = AppTests::RunProgram(CELLBLOCK_LEVEL_PROGRAM, words, true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Yard: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("walls: " + std::to_string(piecesIn) + " in, "), std::string::npos) << run.out;

    Json out = ReadJson(baked);
    const std::vector<Box> merged = Walls(out);
    // Asks for real merging, not just a changed file: 100 pieces must come out as fewer than 25
    // walls.
    EXPECT_LT(merged.size(), piecesIn / 4);
    // A doorway counts as closed only if its middle lies strictly inside a wall; a wall that
    // merely touches that point is accepted.
    for (const auto& [x, y] : doorways)
        for (const Box& w : merged)
            EXPECT_FALSE(std::abs(x - w.x) < w.ex && std::abs(y - w.y) < w.ey)
                << "doorway (" << x << ", " << y << ") closed by the wall at (" << w.x << ", " << w.y << ")";
    // Everything but the walls as it was, and the walls numbered from 1000.
    Json& outMap = MapAsset(out);
    int id = 1000;
    for (const Json& c : outMap["staticColliders"])
        if (c["Layer"] == "Walls") {
            EXPECT_EQ(c["Id"], id++);
        }
    // Walls are taken out of both documents and the remainders compared whole, so a lost, changed
    // or reordered collider or any other altered field fails. From here on the baked document has
    // no walls; they were collected above.
    Json withoutWalls = document;
    for (Json* d : {&withoutWalls, &out}) {
        Json& colliders = MapAsset(*d)["staticColliders"];
        Json kept = Json::array();
        for (const Json& c : colliders)
            if (c["Layer"] != "Walls") kept.push_back(c);
        colliders = kept;
    }
    EXPECT_EQ(out, withoutWalls);

    // The baked map takes the place of the cut one in the copied data, so the match loads it
    // together with the other files.
    fs::rename(baked, data / "map.json");
    const AppTests::Outcome match = AppTests::RunProgram(
        CELLBLOCK_MATCH_PROGRAM, {"--data", data.string(), "--ticks", "120", "--players", "4"}, true);
    EXPECT_EQ(match.exitCode, 0) << match.out;
    EXPECT_NE(match.out.find("Checksum: "), std::string::npos) << match.out;
}

TEST_F(LevelProgramTest, HullPrintsTheOutlineThenTheFreePoints) {
    const fs::path points = root / "points" / "square.json";
    fs::create_directories(points.parent_path());
    // Four corners and two points inside. The outline bends in to (5, 1), close to the lower edge,
    // which turns that edge into two and gives 5 in all, while (5, 5) stays free. At a concavity
    // of -1 only 4 edges remain.
    WriteText(points, "[[0, 0], [10, 0], [10, 10], [0, 10], [5, 5], [5, 1]]");
    const AppTests::Outcome run =
        AppTests::RunProgram(CELLBLOCK_LEVEL_PROGRAM, {"hull", points.string(), "--concavity", "0", "--scale=3"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "outline edges: 5\n"
              "  (10, 0) - (10, 10)\n"
              "  (10, 10) - (0, 10)\n"
              "  (0, 0) - (0, 10)\n"
              "  (0, 0) - (5, 1)\n"
              "  (5, 1) - (10, 0)\n"
              "free points: 1\n"
              "  (5, 5)\n");
    EXPECT_EQ(Level({"hull", points.string(), "--concavity", "-1"}).out.find("outline edges: 4\n"), 0u);
}

TEST_F(LevelProgramTest, BadCommandLinesExitTwoAndBadInputsExitOneWritingNothing) {
    const std::string map = (data / "map.json").string();
    const std::string out = (root / "out.json").string();
    struct Case {
        std::vector<std::string> words;
        int code;
        const char* message;
    };
    Json broken = ReadJson(data / "map.json");
    // A text where a number belongs, so that the error has to name the asset and the exact field.
    MapAsset(broken)["staticColliders"][0]["Id"] = "first";
    // Copies the whole data directory, so the changed map is the only difference from data that
    // bakes.
    fs::copy(data, root / "broken");
    WriteText(root / "broken" / "map.json", broken.dump());
    fs::create_directories(root / "text");
    WriteText(root / "text" / "points.json", "[[0, 0], [1, \"one\"]]");
    WriteText(root / "text" / "object.json", "{\"x\": 1}");
    // Valid numbers whose size alone is refused: here the first coordinate is too large, in the
    // next file the second is too far below zero. Points are counted from 0, so the third one is
    // reported as point 2.
    WriteText(root / "text" / "huge.json", "[[0, 0], [1, 1], [1e308, 2]]");
    WriteText(root / "text" / "far.json", "[[0, 0], [1, 1], [3, -1.5e9]]");
    // A map nested far deeper than any reader follows.
    fs::copy(data, root / "deep");
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // for the refusal.
    WriteText(root / "deep" / "map.json", std::string(100000, '[') + std::string(100000, ']'));
    // Code 2 stands for a wrong command line, 1 for input that cannot be used. The rows with a bad
    // --concavity or --scale name a map, which is no list of points, and still expect 2: the flags
    // are judged before the file.
    const Case cases[] = {
        {{}, 2, "a command is needed"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"bake-walls", map}, 2, "bake-walls needs IN and OUT"},
        {{"bake-walls", map, out, "--bogus"}, 2, "unknown flag '--bogus'"},
        {{"bake-walls", map, out, "--scale", "2"}, 2, "flags of hull"},
        {{"hull", map, "--concavity", "2"}, 2, "--concavity must be a number from -1 to 1"},
        {{"hull", map, "--scale", "0"}, 2, "--scale must be"},
        {{"bake-walls", (data / "missing.json").string(), out}, 1, "cannot read"},
        {{"bake-walls", (root / "broken" / "map.json").string(), out}, 1,
         "map.json: asset 'Map' (ZudiduMapData): field 'staticColliders[0].Id'"},
        {{"bake-walls", (data / "weapons.json").string(), out}, 1, "holds no map"},
        {{"hull", (root / "missing.json").string()}, 1, "cannot read"},
        {{"hull", (root / "text" / "points.json").string()}, 1, "point 1: expected [x, y] numbers"},
        {{"hull", (root / "text" / "object.json").string()}, 1, "expected a JSON array"},
        {{"hull", (root / "text" / "huge.json").string()}, 1, "point 2: coordinates must lie from -1e9 to 1e9"},
        {{"hull", (root / "text" / "far.json").string()}, 1, "point 2: coordinates must lie from -1e9 to 1e9"},
        {{"bake-walls", (root / "deep" / "map.json").string(), out}, 1, "nest deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        const Ran run = Level(c.words);
        const std::string what = c.words.empty() ? "(nothing)" : c.words.front() + " " + c.message;
        EXPECT_EQ(run.code, c.code) << what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << what;
        // All bake rows share this output path and it is checked after each run, so a file written
        // by a refused command is noticed at once.
        EXPECT_FALSE(fs::exists(out)) << what;
    }
}

}  // namespace
}  // namespace LevelApp
