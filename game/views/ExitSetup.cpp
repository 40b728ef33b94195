/*
 * Builds the objects of the level's exits: one ExitView for each exit of the map, then a single
 * ExitInfo panel with its bar, price, helicopter, camera and ladder. Everything hangs under the
 * level object, and the panel's handles are filled with the children as they are made. ExitInfo
 * later moves the helicopter and the information panel through their local positions, so their
 * parents matter.
 */
#include "game/views/ExitSetup.h"

#include <string>

#include "game/views/CameraChopper.h"
#include "game/views/ExitInfo.h"
#include "game/views/ExitView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/sim_engine/EngineAssetDatabase.h"

namespace Game {

namespace {

Engine::GameObject* ExitChild(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(&parent);
    return object;
}

}  // namespace

ExitInfo* ExitSetup::Build(Engine::GameObject& level, const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database) {
    // The loop position serves as the view's index, so the views follow the order of exitMapDatas.
    for (std::size_t i = 0; i < map.exitMapDatas.size(); ++i) {
        const Match::ExitMapData& entry = map.exitMapDatas[i];
        Engine::GameObject* object = ExitChild(level, "ExitView " + std::to_string(i));
        object->transform()->SetLocalPosition(
            Engine::Vector3(ViewFloat(entry.transform.Position.X), 0, ViewFloat(entry.transform.Position.Y)));
        auto* view = object->AddComponent<ExitView>();
        view->index = static_cast<std::int32_t>(i);
        const Match::ExitData* data = database.FindByGuid<Match::ExitData>(entry.dataGUID);
        view->exitData = Engine::Handle<ExitDataAsset>(Lockstep::AssetExts<ExitDataAsset>::GetEngineAsset(data));
    }

    Engine::GameObject* root = ExitChild(level, "ExitInfo");
    // ExitInfo::Awake reads none of the fields set below, so they can be filled in after the
    // component is added.
    auto* panel = root->AddComponent<ExitInfo>();
    Engine::GameObject* infos = ExitChild(*root, "ExitInfos");
    panel->exitInfos = Engine::Handle<Engine::GameObject>(infos);
    auto* bar = ExitChild(*infos, "Fill")->AddComponent<Engine::UI::Image>();
    bar->SetFillAmount(0);
    panel->fill = Engine::Handle<Engine::UI::Image>(bar);
    panel->exitPrice = Engine::Handle<Engine::UI::Text>(ExitChild(*infos, "Price")->AddComponent<Engine::UI::Text>());
    panel->exitInfosPosZFTUE = ExitInfosPosZFTUE;
    panel->exitInfosPosZ = ExitInfosPosZ;
    // As a child of the panel's object, which SetExitInfos moves to the exit point, the helicopter
    // is straight above the exit at local (0, y, 0).
    Engine::GameObject* chopper = ExitChild(*root, "Chopper");
    chopper->AddComponent<Engine::Animation>()->AddClip("Leave", LeaveClipLength);
    panel->chopper = Engine::Handle<Engine::GameObject>(chopper);
    panel->chopperYPosFly = ChopperYPosFly;
    panel->chopperYPosCalled = ChopperYPosCalled;
    // Placed under the helicopter, so it follows the fly-in and the descent.
    Engine::GameObject* camera = ExitChild(*chopper, "ChopperCam");
    auto* endClips = camera->AddComponent<Engine::Animation>();
    endClips->AddClip(CameraChopper::VictoryClip, EndClipLength);
    endClips->AddClip(CameraChopper::DefeatClip, EndClipLength);
    auto* chopperCamera = camera->AddComponent<CameraChopper>();
    // ScreenShake sits below XRotator and so takes on its rotation, while Reference hangs on the
    // camera object and does not.
    Engine::GameObject* pivot = ExitChild(*camera, "XRotator");
    chopperCamera->XRotator = Engine::Handle<Engine::GameObject>(pivot);
    chopperCamera->screenShake = Engine::Handle<Engine::GameObject>(ExitChild(*pivot, "ScreenShake"));
    chopperCamera->reference = Engine::Handle<Engine::GameObject>(ExitChild(*camera, "Reference"));
    chopperCamera->target = Engine::Handle<Engine::GameObject>(chopper);
    panel->defaultChopperCam = Engine::Handle<Engine::GameObject>(camera);
    // ExitInfo::ExitPlace returns the first ladder of the list, which is this one.
    panel->exitLadders.push_back(Engine::Handle<Engine::GameObject>(ExitChild(*root, "Ladder")));
    return panel;
}

}  // namespace Game
