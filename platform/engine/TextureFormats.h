#pragma once
// How textures and render targets hold and sample their pixels.

namespace Engine {

// How a texture is sampled between its pixels: the nearest one, or bilinear (trilinear also
// blends between mipmap levels, which the stand-in does not keep).
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// The pixel layout of a texture: three 8-bit channels (alpha reads as opaque) or four.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

// The pixel layout of a render target; every form keeps four float channels here.
enum class RenderTextureFormat { ARGB32 = 0, Default = 7 };

}  // namespace Engine
