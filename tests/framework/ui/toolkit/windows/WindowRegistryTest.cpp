// The registry with live windows: instances built from it, 3D windows and the dynamic root.

#include <algorithm>

#include "platform/base/Exception.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace WindowTesting {
namespace {

class WindowRegistryTest : public WindowFixture {};

TEST_F(WindowRegistryTest, ReRegisteringReplacesTheRecordWhileAnOpenWindowKeepsItsTree) {
    Register({Box("main", {Leaf("old")})});
    auto open = manager->OpenWindow("main");
    Register({Box("main", {Leaf("new"), Leaf("more")})}, "UI/Patch.protoqrw");
    EXPECT_EQ(open->ChildrenCount(), 1);
    EXPECT_EQ(open->FindChild(0)->Id(), "old");
    auto next = manager->OpenWindow("main");
    EXPECT_EQ(next->ChildrenCount(), 2);
    EXPECT_EQ(next->FindChild(0)->Id(), "new");
    EXPECT_EQ(manager->GetFileOrigin("main"), "UI/Patch.protoqrw");
}

TEST_F(WindowRegistryTest, RecordsTakeTheScreenLayoutSize) {
    Register({Box("main")});
    EXPECT_EQ(manager->GetModel("main")->Width, 1334);
    EXPECT_EQ(manager->GetModel("main")->Height, 750);
    EXPECT_FLOAT_EQ(manager->LayoutAspectAdapter, 1);
}

TEST_F(WindowRegistryTest, TheDynamicRootIsMadeOnceFromItsRegisteredWindow) {
    try {
        manager->DynamicWindowRoot();
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Failed to find a window DynamicUIRoot");
    }
    Register({Box("DynamicUIRoot"), Box("toast", {Leaf("text")})});
    const auto first = manager->DynamicWindowRoot();
    EXPECT_EQ(manager->DynamicWindowRoot(), first);
    EXPECT_EQ(first->SceneObject()->parent(), root);
    auto toast = manager->CreateDynamicWindow("toast");
    EXPECT_EQ(toast->SceneObject()->parent(), first->SceneObject());
    EXPECT_EQ(toast->RootWindow(), toast);
    // The whole tree is tagged and laid out; no record, no place on the stack.
    EXPECT_EQ(toast->SceneObject()->tag(), "3DUI");
    EXPECT_EQ(toast->FindChild(0)->SceneObject()->tag(), "3DUI");
    EXPECT_TRUE(toast->HasBeenUpdatedOnce());
    EXPECT_EQ(manager->GetOpenWindowInfo(toast.get()), nullptr);
    EXPECT_TRUE(manager->WindowsStack().empty());
    EXPECT_EQ(manager->OpenedWindowInstances().size(), 2u);
}

TEST_F(WindowRegistryTest, CloseAll3DWindowsSparesTheDynamicRootAndTheExceptions) {
    Register({Box("DynamicUIRoot"), Box("a"), Box("b")});
    manager->DynamicWindowRoot();
    auto a1 = manager->CreateWindow("a", root);
    auto b = manager->CreateWindow("b", root);
    auto a2 = manager->CreateWindow("a", root);
    const std::string keepA[] = {"a"};
    manager->CloseAll3DWindows(keepA);
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_FALSE(a1->IsDestroyed());
    EXPECT_EQ(manager->OpenedWindowInstances(),
              (std::vector<QRWWindowManager::WindowPtr>{manager->DynamicWindowRoot(), a1, a2}));
    manager->CloseAll3DWindows({});
    EXPECT_TRUE(a1->IsDestroyed() && a2->IsDestroyed());
    EXPECT_FALSE(manager->DynamicWindowRoot()->IsDestroyed());
    EXPECT_EQ(manager->OpenedWindowInstances().size(), 1u);
    EXPECT_THROW(manager->CreateWindow("nothing", root), Base::ArgumentException);
}

TEST_F(WindowRegistryTest, AWindowWhoseRootIsNoContainerIsACastError) {
    Register({Box("w")});
    // Container records built as plain elements.
    QRWFactory::Register(
        typeid(QRWContainerModel), [](const auto& m) { return QRWElement::Make<QRWElement>(m); }, typeid(QRWElement));
    EXPECT_THROW(manager->OpenWindow("w"), Base::InvalidCastException);
    EXPECT_EQ(manager->OpenedWindowsCount(), 0u);
    EXPECT_EQ(manager->RefreshDepthLocksCount(), 0);
    QRWFactory::Register(typeid(QRWContainerModel), QRWFactory::CreateContainer, typeid(QRWContainer));
}

}  // namespace
}  // namespace WindowTesting
