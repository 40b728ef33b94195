// Containers: children order and transforms, removal errors, name lookups and their cache,
// depth counts, data binding, destruction, boundings, and the factory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementFixture.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"

using namespace ElementTesting;
using namespace Framework;

namespace {

class QRWContainerTest : public ElementFixture {};

std::vector<std::string> Ids(const QRWContainer& c) {
    std::vector<std::string> ids;
    for (const auto& child : c.Children()) ids.push_back(child->Id().value_or(""));
    return ids;
}
std::vector<std::string> ObjectNames(const QRWContainer& c) {
    std::vector<std::string> names;
    for (Engine::GameObject* o : c.SceneObject()->children()) names.push_back(o->name());
    return names;
}

class Counting : public QRWContainer {
public:
    int binds = 0;
    void OnDataBind() override { ++binds; }
};

}  // namespace

TEST_F(QRWContainerTest, InsertChildClampsAndMovesTheTransformWithTheChild) {
    auto w = Window(Box("w", {Leaf("a"), Leaf("b")}));
    auto c = Plain(Leaf("c"));
    w->InsertChild(c, -3);
    EXPECT_EQ(Ids(*w), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(ObjectNames(*w), Ids(*w));
    w->InsertChild(Plain(Leaf("d")), 99);
    EXPECT_EQ(Ids(*w), (std::vector<std::string>{"c", "a", "b", "d"}));
    // An existing child moves.
    w->InsertChild(w->FindChild(2), 0);
    EXPECT_EQ(Ids(*w), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(ObjectNames(*w), Ids(*w));
    // AddChild of a child already here keeps one entry.
    w->AddChild(c);
    EXPECT_EQ(w->ChildrenCount(), 4);
    EXPECT_EQ(w->IndexOf(c.get()), 1);
    EXPECT_THROW(w->FindChild(4), Base::ArgumentOutOfRangeException);
}

TEST_F(QRWContainerTest, RemoveChildRefusesStrangers) {
    auto w = Window(Box("w", {Leaf("a")}));
    auto other = Window(Box("o", {Leaf("x")}));
    auto loose = Plain(Leaf("loose"));
    struct Case {
        QRWElement* element;
        std::string message;
    };
    for (const Case& c : {Case{loose.get(), "Element loose does not have parent"},
                          Case{other->FindChild(0).get(), "Element x is not child of w"}}) {
        try {
            w->RemoveChild(*c.element);
            ADD_FAILURE() << c.message;
        } catch (const Base::InvalidOperationException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(w->ChildrenCount(), 1);
    EXPECT_EQ(other->ChildrenCount(), 1);

    // A removed child stays alive, without parent or panel.
    std::shared_ptr<QRWElement> a = w->FindChild(0);
    a->AddPanel();
    w->RemoveChild(*a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->SceneObject()->parent(), nullptr);
    EXPECT_TRUE(a->SceneObjectPanel() == nullptr || a->SceneObjectPanel()->IsDestroyScheduled());
    EXPECT_FALSE(a->IsDestroyed());
}

TEST_F(QRWContainerTest, NameLookupsAndTheirCache) {
    auto w = Window(Box("w", {Box("a", {Leaf("b")}), Leaf("c")}));
    EXPECT_EQ(w->FindChild("b", false), nullptr);
    std::shared_ptr<QRWElement> b = w->FindChild("b", true);
    ASSERT_NE(b, nullptr);
    // A deeper hit cached by a recursive lookup answers a direct one.
    EXPECT_EQ(w->FindChild("b", false), b);

    // Removal clears the name up the ancestors; a new "b" is found.
    auto a = std::dynamic_pointer_cast<QRWContainer>(w->FindChild("a", false));
    a->RemoveChild(*b);
    EXPECT_EQ(w->FindChild("b", true), nullptr);
    auto b2 = Plain(Leaf("b"));
    a->AddChild(b2);
    EXPECT_EQ(w->FindChild("b", true), b2);

    // A cached hit that was renamed, destroyed or moved away is searched again.
    b2->SetId("renamed");
    EXPECT_EQ(w->FindChild("b", false), nullptr);
    EXPECT_EQ(w->FindChild("renamed", true), b2);
    std::shared_ptr<QRWElement> c = w->FindChild("c", false);
    c->Destroy();
    EXPECT_EQ(w->FindChild("c", true), nullptr);
    auto away = Window(Box("away"));
    auto d = Plain(Leaf("d"));
    a->AddChild(d);
    ASSERT_EQ(w->FindChild("d", true), d);
    away->AddChild(d);
    EXPECT_EQ(w->FindChild("d", false), nullptr);
    EXPECT_EQ(away->FindChild("d", false), d);
}

TEST_F(QRWContainerTest, RelativeDepthCountsTheElementsBelow) {
    auto w = Window(Box("w", {Leaf("a"), Leaf("b"), Box("c", {Leaf("d"), Leaf("e"), Leaf("f")})}));
    EXPECT_EQ(w->GetRelativeDepth(), 6);
    EXPECT_EQ(w->GetRelativeDepth(4), 10);
}

TEST_F(QRWContainerTest, OnlyARootWindowPassesItsDataToItsChildren) {
    auto model = Box("w");
    auto root = QRWElement::Make<Counting>(model);
    root->SetRootWindow(root);
    auto inner = QRWElement::Make<Counting>(Box("inner"));
    auto leaf = QRWElement::Make<Counting>(Box("leaf"));
    inner->AddChild(leaf);
    root->AddChild(inner);

    root->BindData(Any(std::string("data")));
    EXPECT_EQ(inner->binds, 1);
    EXPECT_EQ(leaf->binds, 0);
    EXPECT_EQ(inner->DataContext.As<std::string>(), "data");
    inner->BindData(Any(std::string("more")));
    EXPECT_EQ(leaf->binds, 0);
    root->BindDataAndPropagate(Any(std::string("all")));
    EXPECT_EQ(leaf->DataContext.As<std::string>(), "all");
}

TEST_F(QRWContainerTest, DestroyRunsBeforeDestroyOnceAndTakesTheChildrenAlong) {
    auto w = Window(Box("w", {Leaf("a"), Box("b", {Leaf("c")}), Leaf("d")}));
    int calls = 0;
    w->BeforeDestroy = [&](QRWElement&) { ++calls; };
    std::shared_ptr<QRWElement> c = w->FindChild("c", true);
    w->Destroy();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w->IsDestroyed());
    EXPECT_TRUE(c->IsDestroyed());
    EXPECT_EQ(w->ChildrenCount(), 0);

    auto x = Window(Box("x", {Leaf("a"), Leaf("b"), Leaf("c")}));
    std::shared_ptr<QRWElement> first = x->FindChild(0);
    x->DestroyChildren();
    EXPECT_EQ(x->ChildrenCount(), 0);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(x->IsDestroyed());
}

TEST_F(QRWContainerTest, ChildrenBoundingsUniteTheChildren) {
    auto w = Window(Box("w", {Leaf("a", 10, 0, 10, 10), Leaf("b", 30, 0, 10, 10)}, 1000, 600));
    Geometry::Rect bound;
    ASSERT_TRUE(w->GetChildrenBounding(bound, 0, 0, 1, 1));
    EXPECT_FLOAT_EQ(bound.xMin(), 5);
    EXPECT_FLOAT_EQ(bound.xMax(), 35);
    auto empty = Window(Box("e"));
    EXPECT_FALSE(empty->GetChildrenBounding(bound, 3, 3, 1, 1));
    EXPECT_EQ(bound, Geometry::Rect::zero());
}

TEST_F(QRWContainerTest, TheFactoryMatchesTheRecordsExactClass) {
    auto w = QRWFactory::Create(Box("w", {Box("inner", {Leaf("a")})}));
    EXPECT_EQ(typeid(*w), typeid(QRWContainer));
    EXPECT_NE(w->FindChild("a", true), nullptr);
    // A record class without a row, and one derived from a class with a row (the class must
    // match exactly).
    struct DerivedLabelModel : QRWLabelModel {};
    for (const std::shared_ptr<QRWElementModel>& model :
         {std::shared_ptr<QRWElementModel>(std::make_shared<QRWSkeletonModel>()),
          std::shared_ptr<QRWElementModel>(std::make_shared<DerivedLabelModel>())}) {
        try {
            QRWFactory::Create(model);
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& error) {
            const Framework::TypeInfo* info = TypeRegistry::Instance().Find(typeid(*model));
            const std::string name = info ? info->FullName() : Base::Demangle(typeid(*model).name());
            EXPECT_EQ(std::string(error.what()), name + " is not a valid QRW type");
        }
    }
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWContainerModel)), std::type_index(typeid(QRWContainer)));
    EXPECT_FALSE(QRWFactory::Exists("Nothing"));
}

TEST_F(QRWContainerTest, AChildOutlivingItsContainerLosesItsParent) {
    std::shared_ptr<QRWElement> kept;
    {
        auto w = Window(Box("w", {Leaf("a")}));
        kept = w->FindChild(0);
    }
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(kept->RootWindow(), nullptr);
    EXPECT_EQ(kept->ToString(), "a");
}
