/*
 * Assembles the match camera rig and the intro camera as object trees and wires their handles, so
 * that the components find their parts at run time. Small helpers create each named child under
 * its parent, and offsets are then set in local space. Build and BuildIntro do not depend on each
 * other's result; both only need the level object.
 */
#include "game/views/CameraRigSetup.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/views/CameraIntro.h"
#include "game/views/CameraManager.h"
#include "game/views/CustomMatrix.h"
#include "game/views/RoomView.h"
#include "game/views/TP.h"
#include "game/views/TopDown.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace Game {

namespace {

Engine::GameObject* CameraRigChild(Engine::GameObject& parent, std::string name) {
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name));
    child->SetParent(&parent);
    return child;
}

Engine::Camera* CameraRigCamera(Engine::GameObject& parent, std::string name) {
    Engine::GameObject* object = CameraRigChild(parent, std::move(name));
    // Both preset cameras get this tag, while BuildIntro creates its camera without it.
    object->SetTag("MainCamera");
    return object->AddComponent<Engine::Camera>();
}

}  // namespace

CameraManager& CameraRigSetup::Build(Engine::GameObject& level) {
    Engine::GameObject* root = CameraRigChild(level, "Cameras");
    // The manager exists before its presets do. It collects them only once, on first need, so
    // nothing may call into it until both presets have been added.
    auto* manager = root->AddComponent<CameraManager>();

    Engine::GameObject* shoulder = CameraRigChild(*root, "TP");
    auto* tp = shoulder->AddComponent<TP>();
    Engine::GameObject* pivot = CameraRigChild(*shoulder, "XRotator");
    pivot->transform()->SetLocalPosition({0, ShoulderHeight, 0});
    Engine::GameObject* shake = CameraRigChild(*pivot, "ScreenShake");
    Engine::Camera* shoulderCamera = CameraRigCamera(*shake, "ShoulderCamera");
    // The camera hangs under the shake node, which hangs under the pivot, so turning the pivot
    // carries both. With nothing turned, the camera sits 2.5 above the preset's origin, 0.8 to the
    // side and 4 behind.
    shoulderCamera->transform()->SetLocalPosition({ShoulderSide, 0, -ShoulderDistance});
    Engine::GameObject* probe = CameraRigChild(*pivot, "InitPos");
    tp->XRotator = Engine::Handle<Engine::GameObject>(pivot);
    tp->screenShake = Engine::Handle<Engine::GameObject>(shake);
    tp->initPosTransform = Engine::Handle<Engine::GameObject>(probe);
    tp->reference = Engine::Handle<Engine::GameObject>(CameraRigChild(*shoulder, "Reference"));
    manager->defaultShoulderCam = Engine::Handle<Engine::GameObject>(shoulderCamera->gameObject());

    Engine::GameObject* above = CameraRigChild(*root, "TopDown");
    auto* topDown = above->AddComponent<TopDown>();
    Engine::Camera* topCamera = CameraRigCamera(*above, "TopDownCamera");
    topCamera->transform()->SetLocalPosition({0, TopDownHeight, -TopDownBack});
    // The angle follows from the offsets, so changing either constant also changes the aim:
    // atan2(18, 8) is about 66 degrees, the slope of the line from the camera to the preset's
    // origin.
    const float pitch = std::atan2(TopDownHeight, TopDownBack) * 180 / std::numbers::pi_v<float>;
    topCamera->transform()->SetLocalEulerAngles({pitch, 0, 0});
    auto* matrix = topCamera->gameObject()->AddComponent<CustomMatrix>();
    topDown->matrix = Engine::Handle<CustomMatrix>(matrix);
    topDown->inputToForwardRemap = {0, 1, 0, TopDownLookAhead};
    return *manager;
}

CameraIntro& CameraRigSetup::BuildIntro(Engine::GameObject& level) {
    Engine::GameObject* root = CameraRigChild(level, "CameraIntro");
    auto* intro = root->AddComponent<CameraIntro>();
    Engine::GameObject* object = CameraRigChild(*root, "IntroCamera");
    object->transform()->SetLocalPosition({0, IntroHeight, 0});
    intro->cam = Engine::Handle<Engine::Camera>(object->AddComponent<Engine::Camera>());
    auto* flyOver = object->AddComponent<Engine::Animation>();
    flyOver->AddClip("FlyOver", FlyOverClipLength);
    intro->animation = Engine::Handle<Engine::Animation>(flyOver);
    intro->highlightRoom = Engine::Handle<RoomView>(level.GetComponentInChildren<RoomView>(true));
    // Only the camera's object starts inactive; the root with the CameraIntro component is left
    // on, and its routine activates the camera when an intro begins.
    object->SetActive(false);
    return *intro;
}

}  // namespace Game
