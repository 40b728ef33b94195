#pragma once
// Puts a masking quad of its element's size behind the element, so that 3D objects shown in
// the element are clipped to it. At the element's initialisation a quad ("Clip3DElement",
// layer 5) is made, its collider removed (gone at the end of the frame) and the mask
// material "Material/UIMaskMat.mat" requested from the asset manager (set on the quad when
// it arrives). From the first update on, a routine waits from one end of frame to the next
// until the element, its scene object and the quad exist and the collider is gone; then the
// quad goes under the element's scene object at (0, 0, z + 200), z being that object's own
// local z, scaled to the element's width and height.

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Routine.h"

namespace Framework::UI {

class Clip3DElements : public QuorWin::QRWAbstractBehaviour {
public:
    static constexpr const char* kMaskMaterialId = "Material/UIMaskMat.mat";
    static constexpr const char* kQuadName = "Clip3DElement";
    static constexpr int kQuadLayer = 5;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Clip3DElements>(); }
    static void Reflect(TypeBuilder<Clip3DElements>& t);

    void OnInit() override;

    Engine::GameObject* clippingPlane() const { return _clippingPlane.Get(); }
    Engine::Material* material() const { return _material.Get(); }

protected:
    void Update() override;

private:
    Engine::Routine PlaceWhenReady();

    Engine::Handle<Engine::GameObject> _clippingPlane;
    Engine::Handle<Engine::Material> _material;
    bool _placing = false;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::Clip3DElements)
