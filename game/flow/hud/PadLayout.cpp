/*
 * Builds the touch controls from fixed places and sizes and finds them again for other code. Build
 * puts the touch handler and input updater on the HUD object, then has AddPad turn each object
 * into a configured VirtualTouchPad. The finders keep no state: they go through the panel's
 * handles, so they work on any panel with the same structure.
 */
#include "game/flow/hud/PadLayout.h"

#include "framework/ui/input/InputUpdater.h"
#include "framework/ui/input/TouchHandler.h"
#include "game/flow/input/UIEventCaster.h"
#include "game/flow/input/VirtualTouchPad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Game {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Type = VirtualTouchPad::InputType;

// Where a pad lies on the screen (pixels from the lower left), and how big its rectangle is.
struct PadPlace {
    Vector2 at;
    Vector2 size;
};
// Each place is the middle of its rectangle: this one covers x from 0 to 720 and y from 0 to 600.
constexpr PadPlace MoveStickPlace{{360, 300}, {720, 600}};
constexpr PadPlace LookPadPlace{{1560, 300}, {720, 600}};
// Covers x from 960 to 1920 and y from 0 to 1080, so it overlaps the whole look pad.
constexpr PadPlace LookAreaPlace{{1440, 540}, {960, 1080}};
// Above the look pad, inside the look area.
constexpr Vector2 ShootButtonAt{1680, 480};
constexpr float KnobWidth = 96;

// Makes a square image below the pad; the width serves for both sides.
Engine::UI::Image* PadPart(GameObject* pad, const char* name, float width) {
    GameObject* part = GameObject::Create(name);
    part->transform()->SetParent(pad->transform(), false);
    part->AddComponent<Engine::RectLayout>()->SetSizeDelta({width, width});
    return part->AddComponent<Engine::UI::Image>();
}

// The pad on the object, configured while the object is inactive (a pad registers its axes
// and takes its radii when it is enabled); the object stays inactive unless `shown`.
VirtualTouchPad* AddPad(GameObject* object, const PadPlace& place, Type type, const char* horizontal, const char* vertical,
                        float deadZoneWidth, bool shown) {
    object->SetActive(false);
    auto* rect = object->GetComponent<Engine::RectLayout>();
    // The panel's own objects may already have a layout, which is then reused.
    if (rect == nullptr) rect = object->AddComponent<Engine::RectLayout>();
    rect->SetSizeDelta(place.size);
    object->transform()->SetPosition({place.at.x, place.at.y, 0});
    auto* pad = object->AddComponent<VirtualTouchPad>();
    pad->inputType = type;
    pad->horizontalAxisName = horizontal;
    pad->verticalAxisName = vertical;
    pad->padCircleUI = Engine::MakeHandle(PadPart(object, "PadCircle", PadLayout::PadCircleWidth));
    pad->deadZoneUI = Engine::MakeHandle(PadPart(object, "DeadZone", deadZoneWidth));
    // The knob hangs below the circle rather than the pad, so it moves along when the circle does.
    // The circle must therefore exist first.
    pad->fingerUI = Engine::MakeHandle(PadPart(pad->padCircleUI.Get()->gameObject(), "Knob", KnobWidth));
    object->SetActive(shown);
    return pad;
}

VirtualTouchPad* PadOf(const Engine::Handle<GameObject>& object) {
    const GameObject* o = object.Get();
    return o != nullptr ? o->GetComponent<VirtualTouchPad>() : nullptr;
}

}  // namespace

// Uses the panel's move-stick group, look pad, look area and shoot button without checking them,
// so all four handles must be set before the call.
void PadLayout::Build(GameObject& hud, GameplayUI& panel) {
    hud.AddComponent<Framework::UI::TouchHandler>();
    hud.AddComponent<Framework::UI::InputUpdater>();

    GameObject* move = GameObject::Create(MoveStickName);
    move->AddComponent<Engine::RectLayout>();
    move->transform()->SetParent(panel.bottomLeftMoveStick.Get()->transform(), false);
    // The dead zone is 32 wide inside a circle of 256, an eighth of its width.
    AddPad(move, MoveStickPlace, Type::MovingStick, "Horizontal", "Vertical", MoveDeadZoneWidth, true);

    // Any deflection turns; touching it shoots.
    AddPad(panel.lookPad.Get(), LookPadPlace, Type::MovingStick, "Mouse X", "Mouse Y", 0, true)->tapButtonName = "Fire";

    // Left inactive by the final false: enabling it here would register the axes the look pad has
    // just taken.
    VirtualTouchPad* area = AddPad(panel.lookArea.Get(), LookAreaPlace, Type::Swipe, "Mouse X", "Mouse Y", 0, false);
    area->receiveOtherPointerEvents = true;
    GameObject* shoot = panel.shootBtn.Get();
    shoot->transform()->SetPosition({ShootButtonAt.x, ShootButtonAt.y, 0});
    shoot->AddComponent<UIEventCaster>();
}

// Goes by the child's name because the panel has a handle for the group only, not for the stick
// that Build makes in it.
VirtualTouchPad* PadLayout::MoveStick(const GameplayUI& panel) {
    const GameObject* group = panel.bottomLeftMoveStick.Get();
    const Engine::Transform* stick = group != nullptr ? group->transform()->Find(MoveStickName) : nullptr;
    return stick != nullptr ? stick->gameObject()->GetComponent<VirtualTouchPad>() : nullptr;
}

VirtualTouchPad* PadLayout::LookPad(const GameplayUI& panel) { return PadOf(panel.lookPad); }

VirtualTouchPad* PadLayout::LookArea(const GameplayUI& panel) { return PadOf(panel.lookArea); }

}  // namespace Game
