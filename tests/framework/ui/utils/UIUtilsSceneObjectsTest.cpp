// Engine objects put into containers: template copies and their placeholder, the UI root's
// scale undone, depth, render queues, layers and the sort component; particle effects of
// elements; the light and animator settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/DefaultProcessor.h"
#include "framework/ui/toolkit/elements/QRWSortBehavior.h"
#include "framework/util/ui/UIParticle.h"
#include "framework/util/ui/UtilUIModule.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Puts engine objects into a container element and checks what UIUtils changes on them: parent,
// position, scale, layer, render queue and the sort component that ties them to the container.
// SetUp provides the container, the layer number and two materials that differ in their render
// type, and ChestTemplate builds a two-part model from those materials. Copies are made from
// templates, so the tests also check that the template's own materials stay unchanged. The last
// tests cover particle effects on an element and the light and animator helpers.
class UIUtilsSceneObjectsTest : public UIUtilsFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, as the lines below use what it prepares, such as the
        // asset manager.
        UIUtilsFixture::SetUp();
        Framework::RegisterUtilUIModule();
        // Lets the asset manager load ids ending in .prefab as scene objects. The template tests
        // go through such ids.
        assets->AddExtension(".prefab", Engine::ObjectKind::GameObject,
                             std::make_shared<Framework::AssetManagement::DefaultProcessor>());
        box = ElementTesting::Window(ElementTesting::Box("box"));
        // Looked up by name so that the layer checks compare with the number the engine really
        // assigned.
        uiLayer = Engine::LayerMask::NameToLayer(UIUtils::WidgetKitLayerName);
        body = Material("Opaque");
        window = Material("Transparent");
    }
    // The tag sets the two materials apart: after a template copy the opaque body is in queue 3000
    // and the transparent glass in 3001. Setting the tag does not move the material's own queue,
    // which stays at the geometry value.
    static Engine::Material* Material(const std::string& renderType) {
        auto* shader = Engine::AssetObject::Create<Engine::Shader>("S " + renderType, std::vector<Engine::Shader::Pass>{});
        shader->SetTag("RenderType", renderType);
        return Engine::AssetObject::Create<Engine::Material>(shader);
    }
    // A template "Models/Chest": an opaque body with a transparent glass child.
    GameObject* ChestTemplate() {
        GameObject* chest = GameObject::CreateTemplate("Chest");
        chest->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(body);
        GameObject* glass = GameObject::CreateTemplate("Glass");
        glass->transform()->SetParent(chest->transform(), false);
        glass->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(window);
        // Registered without an extension, while the tests ask for it both with and without
        // .prefab.
        Engine::Resources::Register("Models/Chest", chest);
        return chest;
    }
    // The object must carry a renderer with a material, as neither pointer is checked here.
    static int Queue(GameObject* o) { return o->GetComponent<Engine::Renderer>()->sharedMaterial()->renderQueue(); }

    std::shared_ptr<QRWContainer> box;
    Engine::Material* body = nullptr;
    // Hides the window inherited from the fixture: inside this class the name means the glass
    // material.
    Engine::Material* window = nullptr;
    int uiLayer = -1;
};

}  // namespace

TEST_F(UIUtilsSceneObjectsTest, ATemplateCopySitsInFrontOfTheContainerInQueue3000WhateverRenderQ) {
    ChestTemplate();
    // Stops the test if the layer was not found, because the layer checks below would then compare
    // against a useless number.
    ASSERT_EQ(uiLayer, 5);
    for (const char* id : {"Models/Chest", "Models/Chest.prefab"}) {
        // The final 42 is the requested render queue. The copy still ends up at 3000, as the
        // checks below show.
        GameObject* copy = UIUtils::AddTemplateToContainer(id, box.get(), false, true, 42);
        ASSERT_NE(copy, nullptr) << id;
        EXPECT_EQ(copy->name(), "Chest(Clone)") << id;
        EXPECT_EQ(copy->transform()->parent(), box->SceneObject()->transform());
        // The copy is placed at -130 on z, which is what puts it in front of the container.
        EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 0, -130));
        GameObject* glass = copy->GetChild(0);
        EXPECT_EQ(Queue(copy), 3000);
        EXPECT_EQ(Queue(glass), 3001);
        EXPECT_EQ(copy->layer(), uiLayer);
        EXPECT_EQ(glass->layer(), uiLayer);
        auto* sort = copy->GetComponent<QRWSortBehavior>();
        ASSERT_NE(sort, nullptr);
        EXPECT_EQ(sort->Target(), box);
        EXPECT_EQ(sort->Type, QRWSortBehavior::RenderType::FRONT);
    }
    EXPECT_EQ(body->renderQueue(), Engine::Shader::geometryQueue);  // the assets are not touched
    EXPECT_EQ(window->renderQueue(), Engine::Shader::geometryQueue);
    EXPECT_EQ(logger->Count("Missing template"), 0);
}

TEST_F(UIUtilsSceneObjectsTest, AMissingTemplateIsLoggedByItsIdAndAnInactiveCubeStandsIn) {
    // The chest must exist here, so that the two custom cases fail because of their copy function
    // and not because of a missing asset.
    ChestTemplate();
    auto none = [](GameObject*) -> GameObject* { return nullptr; };
    struct Case {
        GameObject* made;
        std::string name;
    };
    // The three calls run while this list is being built, before the loop, so the log counts
    // further down cover them together.
    const std::vector<Case> cases = {
        {UIUtils::AddTemplateToContainer("Models/Nothing", box.get()), "MissingReference from AddTemplateToContainer"},
        {UIUtils::AddTemplateToContainerCustom(nullptr, "Models/Chest", box.get()),
         "MissingReference from AddTemplateToContainerCustom"},
        {UIUtils::AddTemplateToContainerCustom(none, "Models/Chest", box.get()),
         "MissingReference from AddTemplateToContainerCustom"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.made, nullptr) << c.name;
        EXPECT_EQ(c.made->name(), c.name);
        EXPECT_FALSE(c.made->activeSelf());
        EXPECT_EQ(c.made->transform()->parent(), box->SceneObject()->transform());
    }
    // The message carries the id with .prefab added, although the caller left it out. The total of
    // 1 below shows that a missing or failing copy function does not log this text.
    EXPECT_EQ(logger->Count("Missing template Models/Nothing.prefab"), 1);
    EXPECT_EQ(logger->Count("Missing template"), 1);

    auto copy = [](GameObject* asset) { return Engine::Object::Instantiate(asset); };
    EXPECT_EQ(UIUtils::AddTemplateToContainerCustom(copy, "Models/Chest", box.get())->name(), "Chest(Clone)");
}

TEST_F(UIUtilsSceneObjectsTest, TheUIRootsScaleIsUndoneAndAZeroAxisKeepsTheObjectsScale) {
    GameObject* root = GameObject::Create("UI Root");
    QRWWindowManager::Instance()->SetWindowRoot(root);
    struct Case {
        Vector3 rootScale;
        Vector3 expected;
    } cases[] = {{{0.002f, 0.002f, 0.002f}, {500, 500, 500}}, {{0.5f, 0, 2}, {2, 1, 0.5f}}};
    // The object gets the inverse of the root's scale on each axis: 1 / 0.002 = 500, 1 / 0.5 = 2
    // and 1 / 2 = 0.5. Zero has no inverse, so that axis keeps the object's own 1. A new object is
    // made per case, since a second call would start from an already changed scale.
    for (const Case& c : cases) {
        root->transform()->SetLocalScale(c.rootScale);
        GameObject* o = GameObject::Create("model");
        UIUtils::AddSceneObjectToContainer(o, box.get());
        const Vector3 s = o->transform()->localScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(s.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(s.z, c.expected.z, 1e-3f);
    }
}

TEST_F(UIUtilsSceneObjectsTest, WithoutAContainerOnlyTheDescendantsMoveAndTheGivenPositionFormAddsNoQueueOrSort) {
    GameObject* o = GameObject::Create("model");
    o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(body);
    GameObject* part = GameObject::Create("part");
    part->transform()->SetParent(o->transform(), false);
    // A grandchild, to show that the layer is passed down the whole branch and not just to direct
    // children.
    GameObject* bit = GameObject::Create("bit");
    bit->transform()->SetParent(part->transform(), false);

    UIUtils::AddAllChildrenToUI(o);
    EXPECT_EQ(o->layer(), 0);  // the object's own layer is left alone
    EXPECT_EQ(part->layer(), uiLayer);
    EXPECT_EQ(bit->layer(), uiLayer);

    UIUtils::AddSceneObjectToContainer(o, nullptr);
    EXPECT_EQ(o->transform()->parent(), nullptr);
    EXPECT_EQ(o->layer(), 0);
    ASSERT_NE(o->GetComponent<QRWSortBehavior>(), nullptr);
    // The sort component is added even without a container, but it has no target to follow.
    EXPECT_EQ(o->GetComponent<QRWSortBehavior>()->Target(), nullptr);
    // Adding the same object twice must reuse its sort component; the count below would otherwise
    // be 2.
    UIUtils::AddSceneObjectToContainer(o, nullptr);
    EXPECT_EQ(o->GetComponents<QRWSortBehavior>().size(), 1u);

    GameObject* placed = GameObject::Create("placed");
    placed->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(body);
    UIUtils::AddSceneObjectToContainer(placed, box.get(), Vector3(1, 2, 3));
    EXPECT_EQ(placed->transform()->parent(), box->SceneObject()->transform());
    EXPECT_EQ(placed->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(placed->layer(), uiLayer);
    // With a position given, the renderer keeps the material's own queue, though parent and layer
    // are set as usual.
    EXPECT_EQ(Queue(placed), Engine::Shader::geometryQueue);
    EXPECT_EQ(placed->GetComponent<QRWSortBehavior>(), nullptr);
    UIUtils::AddSceneObjectToContainer(nullptr, box.get());
}

TEST_F(UIUtilsSceneObjectsTest, ParticlesGoThroughTheParticleManagerAndTheirShapeFollowsTheScale) {
    GameObject* spark = GameObject::CreateTemplate("Spark");
    spark->AddComponent<Engine::ParticleSystem>();
    Engine::Resources::Register("FX/Spark", spark);
    auto element = box->AddChild(ElementTesting::Leaf("star"));

    // The x and y of the shape are the scale times 0.0019: 100 gives 0.19 and 200 gives 0.38. The
    // depth is expected at 0.1, which the two-part scale does not supply.
    UIUtils::ParticlePtr particle = UIUtils::PlayParticleWithScale(element.get(), "FX/Spark", {100, 200});
    ASSERT_NE(particle, nullptr);
    ASSERT_NE(particle->pS(), nullptr);
    const Vector3 shape = particle->pS()->shapeScale();
    EXPECT_NEAR(shape.x, 0.19f, 1e-6f);
    EXPECT_NEAR(shape.y, 0.38f, 1e-6f);
    EXPECT_NEAR(shape.z, 0.1f, 1e-6f);
    EXPECT_TRUE(UIUtils::HasParticle(element.get(), "FX/Spark"));
    UIUtils::RemoveParticle(element.get(), "FX/Spark");
    EXPECT_FALSE(UIUtils::HasAnyParticle(element.get()));
    UIUtils::AddParticle(element.get(), "FX/Spark");
    EXPECT_TRUE(UIUtils::HasAnyParticle(element.get()));
    UIUtils::RemoveAllParticles(element.get());
    EXPECT_FALSE(UIUtils::HasParticle(element.get(), "FX/Spark"));
    // Removing an effect hides it and does not destroy it, so playing the same id on the same
    // element returns the same pointer as the first call.
    EXPECT_EQ(UIUtils::PlayParticle(element.get(), "FX/Spark"), particle);  // the hidden effect again
    EXPECT_EQ(UIUtils::PlayParticleWithScale(nullptr, "FX/Spark", {1, 1}), nullptr);
}

TEST_F(UIUtilsSceneObjectsTest, LightsBecomeDirectionalAndAnimatorsAlwaysAnimate) {
    GameObject* o = GameObject::Create("rig");
    auto* light = o->AddComponent<Engine::Light>();
    auto* animator = o->AddComponent<Engine::Animator>();
    // Starts from a different culling mode, so that the check below can see the change.
    animator->SetCullingMode(Engine::AnimatorCullingMode::CullCompletely);
    UIUtils::SetLightAsDirectional(light);
    UIUtils::SetAlwaysAnimate(animator);
    EXPECT_EQ(light->type(), Engine::LightType::Directional);
    EXPECT_EQ(animator->cullingMode(), Engine::AnimatorCullingMode::AlwaysAnimate);
    // Null is accepted by both helpers, and returning without a crash is the whole check.
    UIUtils::SetLightAsDirectional(nullptr);
    UIUtils::SetAlwaysAnimate(nullptr);
}
