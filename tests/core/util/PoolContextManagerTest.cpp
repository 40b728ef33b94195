#include "core/util/PoolContextManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/util/IPoolable.h"
#include "platform/base/Exception.h"

namespace PoolContextManagerTest {

using Framework::Any;
using Framework::PoolContextManager;

// A pooled window element with a text form.
class Element : public Framework::IPoolable {
public:
    explicit Element(std::string name = "element") : name(std::move(name)) {}
    std::string ToString() const { return name; }
    void Dispose() override { ++disposed; }
    void Reset() override {}
    bool IsPooled() const override { return pooled; }
    void SetIsPooled(bool value) override { pooled = value; }

    static void Reflect(Framework::TypeBuilder<Element>& t) {
        t.Name("PoolContextManagerTest", "Element").Implements<Framework::IPoolable>();
    }

    std::string name;
    int disposed = 0;
    bool pooled = false;
};

struct Other {};

// Each test works with the manager "ui" and leaves no manager registered.
class PoolContextManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PoolContextManager::ActivateContextManager("ui");
        manager = PoolContextManager::CurrentContextManager();
    }
    void TearDown() override { PoolContextManager::DeactivateContextManager("ui"); }

    PoolContextManager::CreateNewObjectDelegate Making(std::string name) {
        return [this, name] {
            ++created;
            return Any(std::make_shared<Element>(name));
        };
    }

    std::shared_ptr<PoolContextManager> manager;
    int created = 0;
};

TEST_F(PoolContextManagerFixture, AReleasedContextsObjectsServeTheNextContext) {
    manager->ActivateContext(1);
    auto a = std::make_shared<Element>("a");
    auto b = std::make_shared<Element>("b");
    manager->AddObject("Shop", a);
    manager->AddObject("Shop", b);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), a);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), b);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), nullptr);

    manager->ReleaseContext(1);
    manager->ActivateContext(2);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), a);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), b);
}

TEST_F(PoolContextManagerFixture, MisuseFailsWithTheFixedMessages) {
    auto item = std::make_shared<Element>("item-1");
    manager->ActivateContext(1);
    try {
        manager->FlagObjectFree("Shop", item);
        FAIL() << "expected InvalidOperationException";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Pool item item-1, is not associated to pool Shop");
    }
    manager->DeactivateContext();
    EXPECT_FALSE(manager->IsActive());
    try {
        manager->AddObject("Shop", item);
        FAIL() << "expected InvalidOperationException";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Failed to pool item item-1, no current context");
    }
    EXPECT_THROW(manager->FlagObjectFree("Shop", item), Base::InvalidOperationException);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), nullptr);
}

TEST_F(PoolContextManagerFixture, StaticGetObjectPoolsWhatItCreatesAsHandedOut) {
    manager->ActivateContext(1);
    EXPECT_TRUE(PoolContextManager::HasCurrentActiveContext());
    auto first = PoolContextManager::GetObject<Element>("Shop", Making("first"));
    auto second = PoolContextManager::GetObject<Element>("Shop", Making("second"));
    EXPECT_EQ(created, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsPooled());

    EXPECT_TRUE(PoolContextManager::FreeObject("Shop", first));
    EXPECT_EQ(PoolContextManager::GetObject<Element>("Shop", Making("third")), first);
    EXPECT_EQ(created, 2);
}

TEST_F(PoolContextManagerFixture, WithoutAnActiveManagerNothingIsPooled) {
    EXPECT_FALSE(PoolContextManager::HasCurrentActiveContext());
    auto item = PoolContextManager::GetObject<Element>("Shop", Making("loose"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsPooled());
    EXPECT_FALSE(PoolContextManager::FreeObject("Shop", item));
    // A creation that makes no Element gives nothing.
    manager->ActivateContext(1);
    EXPECT_EQ(PoolContextManager::GetObject<Element>("Shop", [] { return Any(std::make_shared<Other>()); }), nullptr);
}

TEST_F(PoolContextManagerFixture, APoolOfAnotherItemTypeCountsAsMissing) {
    manager->ActivateContext(1);
    manager->AddObject("Shop", std::make_shared<Element>());
    EXPECT_EQ(manager->GetObject<Other>("Shop"), nullptr);
    // Adding an Other replaces the Element pool stored under the name.
    auto other = std::make_shared<Other>();
    manager->AddObject("Shop", other);
    EXPECT_EQ(manager->GetObject<Other>("Shop"), other);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), nullptr);
}

TEST_F(PoolContextManagerFixture, DeactivatingAManagerReleasesItsPoolsAndRecyclesIt) {
    manager->ActivateContext(1);
    auto kept = std::make_shared<Element>("kept");
    manager->AddObject("Shop", kept);
    manager->ReleaseContext(1);
    manager->ActivateContext(2);
    auto active = std::make_shared<Element>("active");
    manager->AddObject("Bag", active);

    PoolContextManager::ActivateContextManager("ui");  // the same name: the same manager
    EXPECT_EQ(PoolContextManager::CurrentContextManager(), manager);

    const int managers = PoolContextManager::ContextManagerPool().Items().Count();
    PoolContextManager::DeactivateContextManager("ui");
    EXPECT_EQ(PoolContextManager::CurrentContextManager(), nullptr);
    EXPECT_EQ(PoolContextManager::GetContextManager("ui"), nullptr);
    for (const auto& e : {kept, active}) {
        EXPECT_FALSE(e->IsPooled()) << e->name;
        EXPECT_EQ(e->disposed, 1) << e->name;
    }

    // The manager waits in the pool of managers for the next activation of any name, its
    // contexts gone.
    PoolContextManager::ActivateContextManager("other");
    PoolContextManager::ActivateContextManager("ui");
    EXPECT_EQ(PoolContextManager::ContextManagerPool().Items().Count(), std::max(managers, 2));
    manager->ActivateContext(1);
    EXPECT_EQ(manager->GetObject<Element>("Shop"), nullptr);
    EXPECT_EQ(manager->GetObject<Element>("Bag"), nullptr);
    PoolContextManager::DeactivateContextManager("other");
}

TEST(PoolContextManagerNames, DeactivatingAnUnknownNameDoesNothing) {
    PoolContextManager::DeactivateContextManager("never");
    EXPECT_EQ(PoolContextManager::GetContextManager("never"), nullptr);
}

}  // namespace PoolContextManagerTest
