// The panel's buttons of the interactable objects: one per listed entity with a registered
// view, following it on screen through the camera (hidden in the screen's left third), a new
// one for an entity that comes back, the pickup's picture, and a tap sending the entity with
// the next input.

#include <gtest/gtest.h>

#include "game/common/CameraRig.h"
#include "game/common/InteractableView.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/flow/input/LocalInput.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/sim_engine/EntityLink.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

// A pickup's view as the presentation gives it.
class InteractablesTestPickupView final : public Engine::Behaviour, public Game::IInteractableView {
public:
    // Null until a test assigns a picture, so GetSprite reports none by default. The view does not
    // own the texture.
    const Engine::Texture2D* sprite = nullptr;
    const Engine::Texture2D* GetSprite() const override { return sprite; }
};

// The panel works on static state here: the map of registered entities, the current camera rig and
// the entity waiting for the next input. These outlive a single test, so whatever a test puts
// there has to be taken out again in TearDown.
class InteractablesTest : public HUDTests::HUDTest {
protected:
    void SetUp() override {
        HUDTest::SetUp();
        Engine::GameObject* eye = Engine::GameObject::Create("Eye");
        // With no rig registered, the panel finds its camera through this tag. A test that wants
        // no camera at all therefore has to switch this object off too.
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        // Under an orthographic camera the screen x grows evenly with the world x, whatever the
        // depth, so the positions in the tests are easy to place left or right of the centre.
        camera->SetOrthographic(true);
        eye->transform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        // Several tests use the same refs, such as the pickup with index 3, so an entry left
        // behind would hand the next test a handle to an object of this one.
        Game::GameplayUI::allInteractibles.clear();
        Game::ICameraRig::current.Reset();
        Game::LocalInput::interactibleObject = Match::EntityRef::None;
        HUDTest::TearDown();
    }
    // An entity of the kind with its view's object at the position, registered.
    Match::EntityRef Entity(Match::EntityTypes type, int index, const Engine::Vector3& at) {
        // The middle value is the same for all entities made here, so index and kind alone tell
        // them apart. A second call with the same pair would replace the first one's handle in the
        // map.
        const Match::EntityRef ref{index, 1, type};
        Engine::GameObject* object = Engine::GameObject::Create("Entity" + std::to_string(index));
        object->transform()->SetPosition(at);
        auto* link = object->AddComponent<Lockstep::EntityLink>();
        // This entry is what makes the entity eligible for a button; a ref that is listed without
        // it is skipped.
        Game::GameplayUI::allInteractibles[ref] = Engine::Handle<Lockstep::EntityLink>(link);
        return ref;
    }
    // The panel's map goes from button to entity, so the lookup is a linear search by value. Null
    // means that the entity has no button.
    Game::InteractibleObject* ButtonOf(const Match::EntityRef& ref) const {
        for (const auto& [button, entity] : panel->interactiblesUI)
            if (entity == ref) return button.Get();
        return nullptr;
    }
    // The screen point of a world point raised by the buttons' offset.
    Engine::Vector3 Screen(const Engine::Vector3& at) const {
        // The offset is added in world units before the projection, not in pixels after it. The
        // projection uses the tagged camera, so this does not fit a test that places buttons
        // through a rig.
        return camera->WorldToScreenPoint(at + Engine::Vector3(0, Game::GameplayUI::interactibleOffSet, 0));
    }

    Engine::Camera* camera = nullptr;
    // The whole list for one frame. Tests make an entity leave or return by assigning a new list
    // and showing it again; there is no call to add or remove a single one.
    std::vector<Match::EntityRef> refs;
};

TEST_F(InteractablesTest, AButtonFollowsItsEntityAndHidesInTheScreensLeftThird) {
    const Match::EntityRef box = Entity(Match::EntityTypes::Pickup, 3, {1, 0, 0});
    refs = {box};
    panel->ShowInteractableObjects(refs);
    Game::InteractibleObject* button = ButtonOf(box);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform()->parent(), panel->interactiblePanel.Get()->transform());
    const Engine::Vector3 s = Screen({1, 0, 0});
    // World x = 1 lies right of the camera at x = 0, so its point is beyond the middle of the
    // screen and well clear of the left third.
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->position().x, s.x);
    EXPECT_FLOAT_EQ(button->transform()->position().y, s.y);

    // The entity is moved through its registered link, the same object the panel reads the
    // position from.
    Engine::Transform* entity = Game::GameplayUI::allInteractibles[box].Get()->transform();
    struct Case {
        float x;  // world x of the entity
    };
    // The last position, x = 4, is right of the camera, so a button hidden by an earlier one has
    // to be shown again and not just stay hidden.
    for (const Case& c : {Case{-8}, Case{-2}, Case{-7.5f}, Case{4}}) {
        entity->SetPosition({c.x, 0, 0});
        panel->ShowInteractableObjects(refs);
        const Engine::Vector3 at = Screen({c.x, 0, 0});
        EXPECT_EQ(ButtonOf(box), button) << "the same button from frame to frame";
        // The third is an integer division and the comparison is strict: at a width of 1000 the
        // limit is 333, so a point at 333 still shows and one at 332.9 hides.
        EXPECT_EQ(button->gameObject()->activeSelf(), !(at.x < static_cast<float>(Engine::Screen::width() / 3))) << c.x;
        // Checked for hidden positions as well: a hidden button keeps following its entity.
        EXPECT_FLOAT_EQ(button->transform()->position().x, at.x) << c.x;
    }
}

// The rig's camera comes first; without any camera the buttons stay where they are.
class InteractablesTestRig final : public Game::ICameraRig {
public:
    // May stay null, in which case the rig is registered but offers no camera.
    Engine::Camera* cam = nullptr;
    Engine::Transform* Transform() override { return nullptr; }
    void SwitchCamera(bool) override {}
    void CyclePresets() override {}
    Engine::Camera* camera() override { return cam; }
};

TEST_F(InteractablesTest, ButtonsArePlacedThroughTheRigsCameraAndStayWithoutAny) {
    InteractablesTestRig rig;
    Engine::GameObject* shoulder = Engine::GameObject::Create("Shoulder");
    rig.cam = shoulder->AddComponent<Engine::Camera>();
    rig.cam->SetOrthographic(true);
    // The box is straight ahead of this camera but 3 units to the right of the tagged one, so the
    // two cameras give different screen positions and a mix-up shows.
    shoulder->transform()->SetPosition({3, 0, -10});
    // The function returns a pointer to a local object, so the registration must be reset before
    // this test's body ends.
    Game::ICameraRig::current.Register([&rig] { return &rig; });
    const Match::EntityRef box = Entity(Match::EntityTypes::Pickup, 3, {3, 0, 0});
    refs = {box};
    panel->ShowInteractableObjects(refs);
    const Engine::Vector3 through = rig.cam->WorldToScreenPoint({3, Game::GameplayUI::interactibleOffSet, 0});
    EXPECT_FLOAT_EQ(ButtonOf(box)->transform()->position().x, through.x);

    // Both sources are taken away, the rig here and the tagged camera on the next line; with
    // either one left the button would still move.
    Game::ICameraRig::current.Reset();
    camera->gameObject()->SetActive(false);
    // The entity moves far from its old place, so a button that was still being placed would get
    // another x.
    Game::GameplayUI::allInteractibles[box].Get()->transform()->SetPosition({-5, 0, 0});
    panel->ShowInteractableObjects(refs);
    EXPECT_FLOAT_EQ(ButtonOf(box)->transform()->position().x, through.x) << "no camera at all: left in place";
}

TEST_F(InteractablesTest, AnEntityThatLeavesAndComesBackGetsANewButton) {
    const Match::EntityRef a = Entity(Match::EntityTypes::Pickup, 1, {2, 0, 0});
    const Match::EntityRef b = Entity(Match::EntityTypes::DynamicDestructible, 2, {3, 0, 0});
    refs = {a, b};
    panel->ShowInteractableObjects(refs);
    ASSERT_EQ(panel->interactiblesUI.size(), 2u);
    // A handle, not a raw pointer, because it reads as null once the button's object is destroyed.
    const Engine::Handle<Game::InteractibleObject> first(ButtonOf(a));
    refs = {b};
    panel->ShowInteractableObjects(refs);
    EXPECT_EQ(panel->interactiblesUI.size(), 1u);
    EXPECT_EQ(ButtonOf(a), nullptr);
    // The entry leaves the map at once, but the object is destroyed only when the frame is run, so
    // the handle is checked after a step.
    StepBy(0.02);
    EXPECT_EQ(first.Get(), nullptr) << "its object destroyed";
    refs = {a, b};
    panel->ShowInteractableObjects(refs);
    ASSERT_NE(ButtonOf(a), nullptr);

    panel->HideAllInteractables();
    EXPECT_TRUE(panel->interactiblesUI.empty());
}

TEST_F(InteractablesTest, APickupsButtonShowsItsPictureAndADestructiblesDoesNot) {
    auto* chest = Engine::AssetObject::Create<Engine::Texture2D>(8, 8);
    const Match::EntityRef pickup = Entity(Match::EntityTypes::Pickup, 1, {2, 0, 0});
    const Match::EntityRef prop = Entity(Match::EntityTypes::DynamicDestructible, 2, {3, 0, 0});
    // Both entities get a view with the same picture, so a difference between the buttons can only
    // come from the kind of the entity.
    for (const Match::EntityRef& ref : {pickup, prop}) {
        auto* view = Game::GameplayUI::allInteractibles[ref].Get()->gameObject()->AddComponent<InteractablesTestPickupView>();
        view->sprite = chest;
    }
    refs = {pickup, prop};
    panel->ShowInteractableObjects(refs);
    struct Case {
        Match::EntityRef ref;
        const Engine::Texture2D* picture;
        bool border;
    };
    for (const Case& c : {Case{pickup, chest, true}, Case{prop, nullptr, false}}) {
        Game::InteractibleObject* button = ButtonOf(c.ref);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->img.Get()->sprite(), c.picture);
        EXPECT_EQ(button->border.Get()->activeSelf(), c.border) << "the border keeps the template's state";
    }
}

TEST_F(InteractablesTest, ATapSendsTheEntityAndAnEntityWithoutAViewGetsNoButton) {
    const Match::EntityRef box = Entity(Match::EntityTypes::Pickup, 1, {2, 0, 0});
    // A ref that never goes through Entity(), so the panel has no view for it. It is listed first
    // to show that skipping it does not stop the entries behind it.
    const Match::EntityRef unknown{9, 1, Match::EntityTypes::Pickup};
    refs = {unknown, box};
    panel->ShowInteractableObjects(refs);
    EXPECT_EQ(panel->interactiblesUI.size(), 1u);
    EXPECT_EQ(ButtonOf(unknown), nullptr);

    // The tap is handled within this call: the entity is expected in the input without a frame in
    // between.
    Engine::UI::PointerEvents::Click(ButtonOf(box)->gameObject(), Engine::UI::PointerEventData{});
    EXPECT_EQ(Game::LocalInput::interactibleObject, box);
}

}  // namespace
