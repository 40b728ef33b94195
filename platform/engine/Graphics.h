#pragma once
// Drawing one render target into another, or onto the screen. Nothing keeps what goes to the
// screen, so each copy to the screen (a null destination) is recorded instead, in order,
// until ClearScreenCopies (Runtime::Reset clears them too).

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"

namespace Engine {

class Graphics {
public:
    // The pass of Blit that runs every pass of the material's shader in order.
    static constexpr int AllPasses = -1;

    // Copies the source into the destination, resampled to the destination's size through
    // the source's filter mode. A null destination is the screen (recorded); a null source
    // draws nothing.
    static void Blit(const RenderTexture* source, RenderTexture* destination);
    // Draws the source into the destination through one pass of the material's shader
    // (AllPasses: each pass in turn); a material without a shader, or a pass the shader
    // lacks, copies as above. A null destination is the screen (recorded).
    static void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material, int pass = AllPasses);

    // One copy to the screen: its source, its material (none for a plain copy) and pass.
    struct ScreenCopy {
        Handle<RenderTexture> source;
        Handle<Material> material;
        int pass = AllPasses;
    };
    static const std::vector<ScreenCopy>& ScreenCopies();
    static void ClearScreenCopies();
};

}  // namespace Engine
