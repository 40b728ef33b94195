// The sort behaviour's one initialisation in the late update: the target's "3DLayer" child,
// else the registered "3DLayer" window added to the target, else nothing for good.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWSortBehavior.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

// Counts the searches for the layer.
class SearchedContainer : public QRWContainer {
public:
    int layerSearches = 0;
    std::shared_ptr<QRWElement> FindChild(const std::string& name, bool recursive) override {
        if (name == "3DLayer") ++layerSearches;
        return QRWContainer::FindChild(name, recursive);
    }
    using QRWContainer::FindChild;
};

class QRWSortBehaviorTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        sort = Engine::GameObject::Create("model")->AddComponent<QRWSortBehavior>();
    }
    std::shared_ptr<SearchedContainer> Target(std::vector<std::shared_ptr<QRWElementModel>> children = {}) {
        auto target = QRWElement::Make<SearchedContainer>(Box("target", std::move(children)));
        target->SetRootWindow(target);
        return target;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Runtime::RunFrame();
    }
    QRWSortBehavior* sort = nullptr;
};

TEST_F(QRWSortBehaviorTest, WithoutALayerItInitialisesOnceAndThenIdles) {
    Frames(2);  // no target yet: nothing
    EXPECT_FALSE(sort->Initialized());

    auto target = Target({Leaf("a")});
    sort->SetTarget(target);
    Frames(3);
    EXPECT_TRUE(sort->Initialized());
    EXPECT_EQ(target->layerSearches, 1);
    EXPECT_EQ(sort->RealTarget(), nullptr);
    EXPECT_EQ(target->ChildrenCount(), 1);

    // A window registered later is not looked for again.
    QRWWindowManager::Instance()->RegisterWindow({Box("3DLayer")}, "UI/Layers.protoqrw");
    Frames(1);
    EXPECT_EQ(target->layerSearches, 1);
    EXPECT_EQ(target->ChildrenCount(), 1);
}

TEST_F(QRWSortBehaviorTest, ItTakesTheTargetsLayerChildOrElseTheRegisteredLayerWindow) {
    // A layer child at any depth.
    auto withChild = Target({Box("inner", {Box("3DLayer")})});
    sort->SetTarget(withChild);
    Frames(1);
    std::shared_ptr<QRWElement> layer = withChild->FindChild("3DLayer", true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sort->RealTargetElement(), layer);
    EXPECT_EQ(sort->RealTarget(), layer->Widget());
    EXPECT_NE(sort->RealTarget(), nullptr);

    // No child: the registered window is built and appended.
    QRWWindowManager::Instance()->RegisterWindow({Box("3DLayer", {Leaf("x")})}, "UI/Layers.protoqrw");
    auto other = Target({Leaf("a")});
    auto* second = Engine::GameObject::Create("model2")->AddComponent<QRWSortBehavior>();
    second->SetTarget(other);
    Frames(1);
    ASSERT_EQ(other->ChildrenCount(), 2);
    std::shared_ptr<QRWElement> built = other->FindChild(1);
    EXPECT_EQ(built->Id(), std::optional<std::string>("3DLayer"));
    EXPECT_EQ(sort->RealTarget(), layer->Widget());  // the first one keeps its own
    EXPECT_EQ(second->RealTarget(), built->Widget());
    EXPECT_EQ(second->RealTargetElement(), nullptr);
}

}  // namespace
