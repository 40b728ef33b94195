#pragma once
// Drawing one render target into another.

namespace Engine {

class Material;
class RenderTexture;

class Graphics {
public:
    // Copies the source into the destination, resampled to the destination's size through
    // the source's filter mode. A null source or destination (the screen) draws nothing.
    static void Blit(const RenderTexture* source, RenderTexture* destination);
    // Draws the source into the destination through one pass of the material's shader; a
    // material without a shader, or a pass the shader lacks, copies as above.
    static void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material, int pass);
};

}  // namespace Engine
