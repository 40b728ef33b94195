// The five singleton forms: when the one instance comes into being and when it goes away.

#include <gtest/gtest.h>

#include "core/LazySingleton.h"
#include "core/MonoSingleton.h"
#include "core/Singleton.h"
#include "core/StrictMonoSingleton.h"
#include "core/StrictSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "tests/core/LogFixture.h"

namespace LogTests {
namespace {

// A constant initialiser, so the counter is already 0 before any constructor that runs during
// start-up can raise it.
int g_constructed = 0;

// Every form takes the derived class as its template argument, which lets each class here have an
// instance of its own.
class Eager : public Framework::Singleton<Eager> {
public:
    Eager() { ++g_constructed; }
};

// No other test in this group touches this class, so the first Exists still finds nothing.
class Lazy : public Framework::LazySingleton<Lazy> {};

class Strict : public Framework::StrictSingleton<Strict> {
public:
    // Tells a new instance from the old one, which an address could not do because freed memory
    // may be reused.
    int value = 0;
};

class Manager : public Framework::MonoSingleton<Manager> {};

class Creatable : public Framework::MonoSingleton<Creatable> {
public:
    // Opens the creation flag to the test. Manager leaves it alone, and its test depends on the
    // default of not creating.
    static void AllowCreation() { canBeInstantiated = true; }
};

class Unique : public Framework::StrictMonoSingleton<Unique> {};

class Singletons : public LogTest {};

TEST_F(Singletons, SingletonIsMadeOnceWithItsClass) {
    // Asked before the first Instance call, which shows that the object does not wait for it.
    EXPECT_TRUE(Eager::Exists());
    Eager* first = Eager::Instance();
    EXPECT_EQ(Eager::Instance(), first);
    EXPECT_EQ(g_constructed, 1);
}

TEST_F(Singletons, LazySingletonIsMadeAtTheFirstInstance) {
    EXPECT_FALSE(Lazy::Exists());
    EXPECT_FALSE(Lazy::Exists());  // reading Exists never creates it
    Lazy* made = Lazy::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Lazy::Exists());
    EXPECT_EQ(Lazy::Instance(), made);
}

TEST_F(Singletons, StrictSingletonLivesFromInstantiateToRelease) {
    EXPECT_EQ(Strict::Instance(), nullptr);
    EXPECT_FALSE(Strict::Exists());
    Strict* first = Strict::Instantiate();
    first->value = 7;
    EXPECT_EQ(Strict::Instantiate(), first);
    EXPECT_EQ(Strict::Instance(), first);
    EXPECT_TRUE(Strict::Exists());
    Strict::Release();
    EXPECT_FALSE(Strict::Exists());
    EXPECT_EQ(Strict::Instance(), nullptr);
    EXPECT_EQ(Strict::Instantiate()->value, 0);  // a new one
    Strict::Release();
}

TEST_F(Singletons, MonoSingletonIsFoundInTheSceneAndNeverMadeByDefault) {
    const std::size_t objects = Engine::Runtime::ObjectCount();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Engine::Runtime::ObjectCount(), objects);  // nothing was created
    EXPECT_FALSE(Manager::Exists());

    Manager* inactive = Engine::GameObject::Create("Inactive")->AddComponent<Manager>();
    inactive->gameObject()->SetActive(false);
    EXPECT_FALSE(Manager::Exists());  // Exists never searches
    EXPECT_EQ(Manager::Instance(), nullptr);  // only active components are found

    Manager* first = Engine::GameObject::Create("First")->AddComponent<Manager>();
    Manager* second = Engine::GameObject::Create("Second")->AddComponent<Manager>();
    // This search finds the active component made first and remembers it, which is why Exists
    // turns true only now.
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::Exists());

    // Destruction is completed by a later Step, yet the component stops counting at once. The next
    // Instance call searches again and finds the second one.
    Engine::Object::Destroy(first->gameObject());
    EXPECT_FALSE(Manager::Exists());  // a destroyed component counts as missing
    EXPECT_EQ(Manager::Instance(), second);
    Step();
    EXPECT_EQ(Manager::Instance(), second);
}

TEST_F(Singletons, MonoSingletonMakesItsOwnObjectWhenAllowed) {
    Creatable::AllowCreation();
    Creatable* made = Creatable::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Creatable (Singleton)");
    EXPECT_EQ(Creatable::Instance(), made);
}

TEST_F(Singletons, ASecondStrictMonoSingletonDestroysItselfWithItsMessage) {
    auto logger = InitializeWithRecorder();
    EXPECT_FALSE(Unique::Exists());
    // Adding the component registers it, with no Instance call needed.
    Unique* first = Engine::GameObject::Create("Keeper")->AddComponent<Unique>();
    EXPECT_EQ(Unique::Instance(), first);
    Unique* second = Engine::GameObject::Create("Copy")->AddComponent<Unique>();
    // The copy is scheduled for destruction while it is being added. It still exists until the
    // next Step, so reading it here is valid.
    EXPECT_TRUE(second->gameObject()->IsDestroyScheduled());
    EXPECT_EQ(Unique::Instance(), first);
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].level, Framework::LogSeverity::Error);
    // The message names the object that is kept, "Keeper", not the copy that goes away.
    EXPECT_EQ(logger->entries[0].message, "Destroying duplicate instance of Keeper");
    Step();
    // The copy is gone after the Step, and its end must not clear the registration of the first.
    EXPECT_EQ(Unique::Instance(), first);
    EXPECT_FALSE(first->gameObject()->IsDestroyScheduled());

    // Once the first is gone, the form has no instance (it never searches), and the next
    // one created registers.
    Engine::Object::Destroy(first->gameObject());
    EXPECT_FALSE(Unique::Exists());
    EXPECT_EQ(Unique::Instance(), nullptr);
    Step();
    Unique* next = Engine::GameObject::Create("Next")->AddComponent<Unique>();
    EXPECT_EQ(Unique::Instance(), next);
}

}  // namespace
}  // namespace LogTests
