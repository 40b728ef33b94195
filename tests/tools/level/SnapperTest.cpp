// Snapping: local positions to whole numbers, halves to even; rotations cleared; inactive
// descendants left alone.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "tools/level/Snapper.h"

namespace LevelTools {
namespace {

// Builds Root with two children, Child and Off, and puts Under below Off. Only Off is deactivated,
// so Under checks that the parent's state counts and not just the object's own flag.
TEST(Snapper, RoundsActiveDescendantsHalvesToEvenAndLeavesInactiveOnesAlone) {
    Engine::Runtime::Reset();
    const auto make = [](const char* name, Engine::GameObject* parent, Engine::Vector3 position) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        // The parent is set before the pose, so the local values written below are the ones Snap
        // finds, whatever reparenting does to them.
        if (parent != nullptr) o->SetParent(parent);
        o->transform()->SetLocalPosition(position);
        o->transform()->SetLocalEulerAngles({10, 20, 30});
        return o;
    };
    // The three halves show the tie rule in both directions: 2.5 goes down to 2, 3.5 up to 4 and
    // -2.5 to -2.
    Engine::GameObject* root = make("Root", nullptr, {2.5f, 3.5f, -2.5f});
    Engine::GameObject* child = make("Child", root, {0.4f, 1.6f, -0.5f});
    Engine::GameObject* off = make("Off", root, {0.4f, 1.6f, 7.5f});
    Engine::GameObject* under = make("Under", off, {1.5f, 0, 0});
    off->SetActive(false);
    root->AddComponent<Snapper>()->Snap();

    EXPECT_EQ(root->transform()->localPosition(), (Engine::Vector3{2, 4, -2}));
    EXPECT_EQ(child->transform()->localPosition(), (Engine::Vector3{0, 2, 0}));
    EXPECT_EQ(root->transform()->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(child->transform()->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(off->transform()->localPosition(), (Engine::Vector3{0.4f, 1.6f, 7.5f}));
    EXPECT_EQ(under->transform()->localPosition(), (Engine::Vector3{1.5f, 0, 0}));
    EXPECT_NE(off->transform()->localRotation(), Engine::Quaternion::identity());
    Engine::Runtime::Reset();
}

}  // namespace
}  // namespace LevelTools
