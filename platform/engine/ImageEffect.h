#pragma once
// A component that changes what the camera on its object rendered: Camera::Render hands
// each enabled image effect of its object, in order, the picture so far and a target to
// draw the changed picture into.

#include "platform/engine/Behaviour.h"

namespace Engine {

class RenderTexture;

class ImageEffect : public Behaviour {
public:
    // Must draw into the destination (a render target of the source's size).
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

protected:
    ImageEffect() = default;
};

}  // namespace Engine
