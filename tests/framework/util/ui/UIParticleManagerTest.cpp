// Particle effects of window elements: reuse of hidden effects, play, visibility answers,
// return to the pool with the element, and a path that loads nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/util/GameObjectClonePoolManager.h"
#include "framework/util/ui/UIParticleManager.h"
#include "platform/engine/Resources.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;

namespace {

// Follows effects of UIParticleManager from a registered template through an element's list to the
// clone pool and back. An effect that is removed is merely hidden and stays in its element's list,
// where the next AddParticle for that path can take it again. Destroying the element is what
// empties the list and gives the clones to the pool, from which another element can receive them.
// The tests tell these two kinds of reuse apart by comparing effect objects in the first case and
// game objects in the second.
class UIParticleManagerTest : public ElementTesting::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // A template is registered under the path, and effects are clones of it. It carries a
        // particle system because the tests read the play count through pS().
        Engine::GameObject* spark = Engine::GameObject::CreateTemplate("Spark");
        spark->AddComponent<Engine::ParticleSystem>();
        Engine::Resources::Register("FX/Spark", spark);
        element = QRWElement::Make<QRWContainer>(ElementTesting::Box("e"));
    }

    std::shared_ptr<QRWElement> element;
};

}  // namespace

TEST_F(UIParticleManagerTest, HiddenEffectsAreShownAgainAndVisibleOnesAreNotReused) {
    auto first = UIParticleManager::AddParticle(element, "FX/Spark");
    ASSERT_NE(first->particle(), nullptr);
    EXPECT_EQ(first->particle()->parent(), element->SceneObject());
    EXPECT_EQ(first->elt(), element);
    EXPECT_NE(first->pS(), nullptr);
    // The first effect is still visible, so the same path yields a second one instead of
    // restarting the first.
    auto second = UIParticleManager::AddParticle(element, "FX/Spark");
    EXPECT_NE(second, first);
    EXPECT_EQ(UIParticleManager::GetParticleListForElement(element).size(), 2u);
    EXPECT_TRUE(first->Visible() && second->Visible());

    UIParticleManager::RemoveAllParticles(element);
    EXPECT_FALSE(UIParticleManager::HasAnyParticle(element));
    // Both effects are hidden now, and the search takes the earliest in the list. No third one is
    // made, so the size checked below is still 2.
    EXPECT_EQ(UIParticleManager::AddParticle(element, "FX/Spark"), first);
    UIParticleManager::RemoveParticle(element, "FX/Spark");
    EXPECT_FALSE(UIParticleManager::HasParticle(element, "FX/Spark"));  // hidden, still listed
    EXPECT_EQ(UIParticleManager::GetParticleListForElement(element).size(), 2u);
}

// The first call only creates the effect, hence a play count of 0. The second call finds it and
// plays it, giving 1 on the same object.
TEST_F(UIParticleManagerTest, PlayMakesAnEffectOnceThenPlaysIt) {
    auto made = UIParticleManager::PlayParticle(element, "FX/Spark");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pS()->playCount(), 0);
    EXPECT_EQ(UIParticleManager::PlayParticle(element, "FX/Spark"), made);
    EXPECT_EQ(made->pS()->playCount(), 1);
    EXPECT_TRUE(UIParticleManager::HasParticle(element, "FX/Spark"));
}

TEST_F(UIParticleManagerTest, DestroyingTheElementReturnsItsEffectsToThePool) {
    auto a = UIParticleManager::AddParticle(element, "FX/Spark");
    auto b = UIParticleManager::AddParticle(element, "FX/Spark");
    // The raw object pointers are taken before Destroy, because afterwards the effects no longer
    // point to their clones.
    const std::vector<Engine::GameObject*> objects = {a->particle(), b->particle()};
    element->Destroy();
    EXPECT_EQ(a->particle(), nullptr);
    EXPECT_TRUE(UIParticleManager::GetParticleListForElement(element).empty());
    for (Engine::GameObject* o : objects) {
        // Clones are children of the element's scene object and would go down with it, so they
        // must be moved under the pool's container during Destroy.
        EXPECT_FALSE(o->IsDestroyScheduled());  // pooled, not destroyed with the element
        EXPECT_NE(o->parent(), element->SceneObject());
        EXPECT_EQ(o->transform()->parent(), GameObjectClonePoolManager::Instance()->poolablesContainer());
    }
    // The pool hands one of them out again.
    auto other = QRWElement::Make<QRWContainer>(std::make_shared<QRWContainerModel>());
    Engine::GameObject* reused = UIParticleManager::AddParticle(other, "FX/Spark")->particle();
    // Two clones are idle, and either is accepted, so the test does not depend on the order in
    // which the pool hands them out.
    EXPECT_TRUE(reused == objects[0] || reused == objects[1]);
}

TEST_F(UIParticleManagerTest, APathThatLoadsNothingLogsOnceAndGivesAnInertEffect) {
    std::vector<std::string> lines;
    // Keeps just the messages about missing paths, so unrelated log lines do not disturb the
    // count. The callback writes to a local vector and is unregistered before the first assertion
    // that could leave the test.
    const auto id = Log::RegisterLogCallback([&](const std::string& message, const std::string*, LogSeverity) {
        if (message.find("particle path not found") != std::string::npos) lines.push_back(message);
    });
    auto inert = UIParticleManager::AddParticle(element, "FX/None");
    auto again = UIParticleManager::AddParticle(element, "FX/None");
    Log::UnregisterLogCallback(id);
    // The inert effect is remembered for its path, so the second request does not load again and
    // the log stays at one line.
    EXPECT_EQ(again, inert);
    EXPECT_FALSE(inert->Visible());
    EXPECT_EQ(inert->elt(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("particle path not found: FX/None"), std::string::npos);
    EXPECT_EQ(UIParticleManager::AddParticle(nullptr, "FX/Spark"), nullptr);
}

TEST_F(UIParticleManagerTest, AnEffectHiddenWhenItsElementWentComesBackShown) {
    auto hidden = UIParticleManager::AddParticle(element, "FX/Spark");
    Engine::GameObject* object = hidden->particle();
    // Hiding must come before Destroy: the clone then enters the pool in its hidden state, and the
    // new owner has to show it explicitly.
    UIParticleManager::RemoveAllParticles(element);
    element->Destroy();

    auto other = QRWElement::Make<QRWContainer>(ElementTesting::Box("other"));
    auto made = UIParticleManager::AddParticle(other, "FX/Spark");
    // Just one clone was ever made, so here the exact object can be expected.
    ASSERT_EQ(made->particle(), object);  // the pool's idle clone
    EXPECT_TRUE(made->Visible());
    EXPECT_TRUE(UIParticleManager::HasParticle(other, "FX/Spark"));
    EXPECT_EQ(made->particle()->parent(), other->SceneObject());
}
