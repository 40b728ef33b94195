/*
 * Replaces the wall boxes of each map in an asset file by longer merged walls. RunBakeWalls holds
 * the input twice: as typed assets, from which the scene is built, and as a JSON document, which
 * is edited and written back. BakeMap works on one map at a time: it sets up a MapWallScene, lets
 * the bake tools run over the engine's live objects, and collects their result through TakeMerged.
 * Control reaches the disk write only after each map has been baked, so an error on the way leaves
 * OUT untouched.
 */
#include "apps/level/BakeWallsCommand.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "apps/level/MapWallScene.h"
#include "platform/base/DiskFileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tools/level/BakeWalls.h"

namespace LevelApp {

namespace {

using Json = nlohmann::ordered_json;

// Ids count up from here in the order of the merged list and start again for each map: the third
// wall of a map gets 1002.
constexpr int32_t FirstWallId = 1000;
constexpr const char* MapClass = "ZudiduMapData";

// Four decimals: finer than the map needs, and the file stays readable.
double Written(Lockstep::FP value) { return std::round(value.ToDoubleForDisplay() * 10000) / 10000; }

// Builds one entry in the form of the file's staticColliders. IsTrigger is written only when true,
// so the merged walls, which have it cleared, come without that key.
Json ColliderJson(const Lockstep::StaticCollider2D& c) {
    Json shape = Json::object();
    shape["ShapeType"] = static_cast<int>(c.Shape.ShapeType);
    shape["BoxExtents"] = Json::array({Written(c.Shape.BoxExtents.X), Written(c.Shape.BoxExtents.Y)});
    Json transform = Json::object();
    transform["Position"] = Json::array({Written(c.Transform.Position.X), Written(c.Transform.Position.Y)});
    transform["Rotation"] = Written(c.Transform.Rotation);
    Json collider = Json::object();
    collider["Shape"] = std::move(shape);
    collider["Transform"] = std::move(transform);
    collider["Layer"] = c.Layer;
    if (c.IsTrigger) collider["IsTrigger"] = true;
    collider["Id"] = c.Id;
    return collider;
}

// The merged walls of the latest container, in order; the container is destroyed.
std::vector<Lockstep::StaticCollider2D> TakeMerged() {
    std::vector<Lockstep::StaticCollider2D> merged;
    // The search runs through the whole list, so the last match wins. Containers already scheduled
    // for destruction are passed over, because the one of an earlier map can still be listed under
    // the same name.
    Engine::GameObject* container = nullptr;
    for (Engine::GameObject* o : Engine::Runtime::GameObjects())
        if (o->name() == LevelTools::BakeWalls::ContainerName && !o->IsDestroyScheduled()) container = o;
    if (container == nullptr) return merged;
    for (Engine::GameObject* child : container->children()) {
        if (const auto* box = child->GetComponent<Lockstep::StaticBoxCollider2D>()) {
            Lockstep::StaticCollider2D record = box->ToRecord();
            record.Layer = "Walls";
            record.IsTrigger = false;
            // The size is read before the push, so the first record gets FirstWallId itself.
            record.Id = FirstWallId + static_cast<int32_t>(merged.size());
            merged.push_back(std::move(record));
        }
    }
    // The records are copies and stay usable after this. Scheduling the container here is what
    // keeps the next map's search from finding it.
    Engine::Object::Destroy(container);
    return merged;
}

struct Totals {
    std::size_t in = 0;
    std::size_t out = 0;
};

// Bakes one map and rewrites its colliders in the file's asset object.
void BakeMap(const Match::ZudiduMapData& map, Json& asset, std::ostream& output, Totals& totals) {
    std::vector<Lockstep::StaticCollider2D> merged;
    {
        // The bake tools get no argument and find the room views through the engine, so the scene
        // has to stay alive through both passes and through the counting below, which reads its
        // views. The block ends it before the JSON is touched.
        const MapWallScene scene(map);
        LevelTools::BakeWalls::BakeAllCombinaisons();
        LevelTools::BakeWalls::BakeAllWalls();
        merged = TakeMerged();
        for (const MapWallScene::Room& room : scene.Rooms()) {
            std::size_t out = 0;
            // An empty chain yields no wall and is not counted: chains of 3, 0 and 2 pieces give 2
            // walls out.
            for (const Game::WallCombinaison& chain : room.View->wallsCombinaison) out += !chain.combinaison.empty();
            output << room.Name << ": " << room.WallsIn << " walls in, " << out << " walls out\n";
            totals.in += room.WallsIn;
            totals.out += out;
        }
    }
    Json colliders = Json::array();
    bool placed = false;
    // The two branches differ in value category, so the conditional makes a temporary copy that
    // the reference keeps alive. Assigning the new list to the asset at the end therefore cannot
    // disturb the old entries.
    const Json& old = asset.contains("staticColliders") ? asset["staticColliders"] : Json::array();
    for (std::size_t i = 0; i < old.size(); ++i) {
        // Entry i of the file is judged by collider i of the loaded map, so both lists must have
        // the same order. The first wall is swapped for the whole merged list and later walls are
        // dropped: wall, door, wall with merged A and B becomes A, B, door. Entries past the
        // loaded list are kept.
        if (i < map.staticColliders.size() && MapWallScene::IsWall(map.staticColliders[i])) {
            if (!placed)
                for (const Lockstep::StaticCollider2D& wall : merged) colliders.push_back(ColliderJson(wall));
            placed = true;
            continue;
        }
        colliders.push_back(old[i]);
    }
    // With no wall among the old entries there is no place to take over, so the merged ones go to
    // the end.
    if (!placed)
        for (const Lockstep::StaticCollider2D& wall : merged) colliders.push_back(ColliderJson(wall));
    asset["staticColliders"] = std::move(colliders);
}

}  // namespace

int RunBakeWalls(const std::string& in, const std::string& out, std::ostream& output, std::ostream& err) {
    const std::filesystem::path inPath(in);
    std::ifstream file(inPath);
    std::stringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is reported
    // here as unreadable too.
    if (!file || !(text << file.rdbuf())) {
        err << "cellblock-level: cannot read " << in << "\n";
        return 1;
    }
    if (inPath.extension() != ".json") {
        err << "cellblock-level: " << in << " is not an asset file (.json)\n";
        return 1;
    }
    Lockstep::AssetDatabase assets;
    Match::RegisterMatchAssetClasses(assets);
    std::filesystem::path folder = inPath.parent_path();
    // A bare file name such as maps.json has an empty parent path; the folder to load is then the
    // current one.
    if (folder.empty()) folder = ".";
    const Lockstep::AssetLoadResult loaded = assets.LoadFolder(folder, Match::ClientDataFolders);
    if (!loaded.Ok()) {
        err << "cellblock-level: " << loaded.Errors.front();
        // The first error is printed in full and the rest only counted: three errors end in "(and
        // 2 more errors)".
        if (loaded.Errors.size() > 1) err << " (and " << loaded.Errors.size() - 1 << " more errors)";
        err << "\n";
        return 1;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        err << "cellblock-level: " << in << " is not JSON\n";
        return 1;
    }
    // These pointers lead into document, so its top-level array must not grow or shrink while they
    // are in use. BakeMap changes only the inside of an asset.
    std::vector<Json*> maps;
    const auto collect = [&maps](Json& asset) {
        if (asset.is_object() && asset.value("$class", std::string()) == MapClass) maps.push_back(&asset);
    };
    if (document.is_array()) {
        for (Json& asset : document) collect(asset);
    } else {
        collect(document);
    }
    if (maps.empty()) {
        err << "cellblock-level: " << in << " holds no map (" << MapClass << ")\n";
        return 1;
    }
    Totals totals;
    for (Json* asset : maps) {
        // The "$path" text is the link between the JSON object and its loaded counterpart.
        const auto* map = assets.Find<Match::ZudiduMapData>(asset->value("$path", std::string()));
        if (map == nullptr) {
            err << "cellblock-level: the map " << asset->value("$path", std::string()) << " of " << in
                << " was not loaded (is " << in << " below a folder the data leaves out?)\n";
            return 1;
        }
        BakeMap(*map, *asset, output, totals);
    }
    output << "walls: " << totals.in << " in, " << totals.out << " out\n";

    // The ordered JSON type keeps the keys in the order they were read, so untouched assets keep
    // their layout apart from the two-space indentation.
    const std::string written = document.dump(2) + "\n";
    Base::DiskFileSystem disk;
    Base::FileError error;
    if (!disk.WriteAllBytes(out, std::span(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()),
                            &error)) {
        err << "cellblock-level: " << error.Message << "\n";
        return 1;
    }
    return 0;
}

}  // namespace LevelApp
