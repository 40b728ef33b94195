/*
 * Projects Target through CameraTarget and writes the result to the object's local position.
 * Update and UpdateTest first pass PrepareFrame, which settles the camera or ends the frame;
 * HardUpdate makes its own null checks instead. CentredViewportPoint and LayoutSize then give the
 * two factors of the position. Awake must have run before any of them, because they do nothing
 * while tr is null.
 */
#include "framework/ui/animation/Track3DObject.h"

#include <algorithm>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

namespace {
// The screen edge is at 0.5, so a damped object stops 5% of the width short of it: on a layout
// 1000 wide, a target at x = 0.8 is followed to 450, not 800.
constexpr float kDampedScreenEdge = 0.45f;
}

void Track3DObject::Awake() { tr = transform(); }

void Track3DObject::Update() {
    if (!PrepareFrame()) return;
    const Engine::Vector3 v = CentredViewportPoint();
    const Engine::Vector2 layout = LayoutSize();
    // This branch does not limit x, so the object can leave the screen together with its target.
    if (damp == 0) {
        tr->SetLocalPosition({v.x * layout.x, v.y * layout.y, 0});
        return;
    }
    SmoothTowards(std::clamp(v.x, -kDampedScreenEdge, kDampedScreenEdge), v.y, layout);
}

void Track3DObject::HardUpdate() {
    // A missing part leaves the object where it is, without the parking that PrepareFrame does.
    if (tr == nullptr || Target == nullptr || CameraTarget == nullptr) return;
    const Engine::Vector3 v = CentredViewportPoint();
    const Engine::Vector2 layout = LayoutSize();
    tr->SetLocalPosition({v.x * layout.x, v.y * layout.y, 0});
}

void Track3DObject::UpdateTest() {
    if (!PrepareFrame()) return;
    const Engine::Vector3 v = CentredViewportPoint();
    const Engine::Vector2 layout = LayoutSize();
    // Only x decides, in centred units: with the default limit of 1, Container appears once the
    // target is half a screen width beyond the edge.
    if (onlyDisplayWhenOutOfScreen && Container != nullptr) Container->SetVisible(std::abs(v.x) >= screenLimit.x);
    if (damp != 0) SmoothTowards(std::clamp(v.x, -kDampedScreenEdge, kDampedScreenEdge), v.y, layout);
    // std::clamp needs a low bound that is not above the high one; the absolute value ensures this
    // for a negative limit.
    const float limitX = std::abs(screenLimit.x * layout.x), limitY = std::abs(screenLimit.y * layout.y);
    tr->SetLocalPosition({std::clamp(v.x * layout.x, -limitX, limitX), std::clamp(v.y * layout.y, -limitY, limitY), 0});
}

bool Track3DObject::PrepareFrame() {
    if (tr == nullptr) return false;
    Engine::Camera* main = Engine::Camera::main();
    if (Target == nullptr || main == nullptr) {
        tr->SetLocalPosition({0, 100, 0});
        return false;
    }
    // Without autoChangeCamera, CameraTarget has to be set from outside; while it is null the
    // frame ends with the object left in place. A main camera must exist in either case.
    if (autoChangeCamera) CameraTarget = main;
    return CameraTarget != nullptr;
}

Engine::Vector3 Track3DObject::CentredViewportPoint() const {
    // A target at viewport (0.75, 0.5) gives (0.25, 0), which on a layout 2000 wide is 500 to the
    // right of the centre.
    return CameraTarget->WorldToViewportPoint(Target->position() + offset) - Engine::Vector3{0.5f, 0.5f, 0};
}

Engine::Vector2 Track3DObject::LayoutSize() {
    const QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    if (manager == nullptr) return {};
    const Geometry::Vector2 size = manager->LayoutSize();
    return {size.x, size.y};
}

void Track3DObject::SmoothTowards(float x, float y, const Engine::Vector2& layout) {
    // SmoothDamp both reads and updates Velocity, so it has to last from frame to frame; clearing
    // it midway would make the motion jerk.
    tr->SetLocalPosition(Engine::Vector3::SmoothDamp(tr->localPosition(), {x * layout.x, y * layout.y, 0}, Velocity, damp));
}

void Track3DObject::Reflect(TypeBuilder<Track3DObject>& t) {
    using Self = Track3DObject;
    t.Name("Framework.UI", "Track3DObject")
        .Field("Target", &Self::Target)
        .Field("offset", &Self::offset)
        .Field("Container", &Self::Container)
        .Field("CameraTarget", &Self::CameraTarget)
        .Field("damp", &Self::damp)
        .Field("Velocity", &Self::Velocity)
        .Field("autoChangeCamera", &Self::autoChangeCamera)
        .Field("screenLimit", &Self::screenLimit)
        .Field("onlyDisplayWhenOutOfScreen", &Self::onlyDisplayWhenOutOfScreen)
        .Method("HardUpdate", &Self::HardUpdate)
        .Method("UpdateTest", &Self::UpdateTest);
}

}  // namespace Framework::UI
