#pragma once
// MapUtils: the settings of the map quantisation and wall-generation tools, with their
// defaults. Settings only: nothing here acts on them (the editor's buttons name tools that
// are not part of this code).

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "tools/level/Node.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace LevelTools {

class MapUtils final : public Engine::Component {
public:
    bool getFloorsOut = false;
    bool quantize = false;
    bool applyRotation = false;
    std::vector<std::string> namesToQuantize;
    float posQuantize = 0.5f;
    float scaleQuantize = 0.5f;
    bool generateWalls = false;
    float wallHeight = 2;
    float wallthicc = 0.25f;
    // The wall template the generation would copy; none by default.
    Engine::Handle<Engine::GameObject> wall;
    std::vector<ConcaveHull::Node> dot_list;
    std::vector<Engine::Vector3> allPoints;
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> edges;
    int scaleFactor = 0;
    float concavity = 0;
    bool adjustWallsWithDoors = false;
    bool configureRooms = false;
    bool clearRooms = false;
    bool clearWalls = false;
    bool drawColliderData = false;

    // The editor's view: the seven tool switches as buttons of their tools.
    static void Reflect(Framework::TypeBuilder<MapUtils>& t);
};

}  // namespace LevelTools
