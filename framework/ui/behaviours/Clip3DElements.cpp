/*
 * Makes the mask quad at initialisation and leaves the rest to two steps that finish
 * independently: an asset callback that gives the quad its material, and a coroutine that parents
 * and sizes it. They share the quad's handle and nothing else, so either may finish first. The
 * coroutine starts from the first update, retries until its conditions hold and then ends.
 */
#include "framework/ui/behaviours/Clip3DElements.h"

#include "core/util/Registration.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

namespace Framework::UI {

namespace {
// Added to the scene object's own local z: with a local z of -10 the quad is placed at 190.
constexpr float kBehindElement = 200;
}

void Clip3DElements::OnInit() {
    Engine::GameObject* quad = Engine::GameObject::CreatePrimitive(Engine::PrimitiveType::Quad);
    quad->SetLayer(kQuadLayer);
    quad->SetName(kQuadName);
    _clippingPlane = Engine::MakeHandle(quad);
    Engine::Handle<Engine::GameObject> plane = _clippingPlane;
    Engine::Handle<Clip3DElements> self = Engine::MakeHandle(this);
    if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance())
        assets->GetAssetAsync(kMaskMaterialId, [self, plane](const Any& asset) {
            // The material may arrive after this behaviour or its quad has gone, so the callback
            // holds handles and looks both up again. An asset that is not a material changes
            // nothing.
            auto* material = dynamic_cast<Engine::Material*>(AssetManagement::AssetData::EngineObject(asset));
            Clip3DElements* owner = self.Get();
            if (material == nullptr || owner == nullptr) return;
            owner->_material = Engine::MakeHandle(material);
            if (Engine::GameObject* quadObject = plane.Get())
                if (auto* renderer = quadObject->GetComponent<Engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
        });
    if (auto* collider = quad->GetComponent<Engine::BoxCollider>()) Engine::Object::Destroy(collider);
}

void Clip3DElements::Update() {
    // Set before the coroutine starts and not cleared afterwards, so later updates do not start a
    // second one.
    if (_placing) return;
    _placing = true;
    StartCoroutine(PlaceWhenReady());
}

Engine::Routine Clip3DElements::PlaceWhenReady() {
    while (true) {
        co_await Engine::EndOfFrame{};
        std::shared_ptr<QuorWin::QRWElement> element = Element();
        Engine::GameObject* sceneObject = element ? element->SceneObject() : nullptr;
        Engine::GameObject* quad = _clippingPlane.Get();
        // A failed check leads back to the end-of-frame wait, so a retry costs one frame instead
        // of spinning.
        if (sceneObject == nullptr || quad == nullptr || quad->GetComponent<Engine::BoxCollider>() != nullptr) continue;
        Engine::Transform* t = quad->transform();
        // The parent comes first because the local position and scale below are relative to it.
        t->SetParent(sceneObject->transform());
        t->SetLocalPosition({0, 0, sceneObject->transform()->localPosition().z + kBehindElement});
        t->SetLocalScale({element->Width, element->Height, 1});
        co_return;
    }
}

void Clip3DElements::Reflect(TypeBuilder<Clip3DElements>& t) { Describe(t, "Behaviors", "Clip3DElements"); }

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::Clip3DElements)
