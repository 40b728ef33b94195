#pragma once
// The blur shader "Hidden/FastBlur" that BlurOptimized draws with, made the first time it is
// asked for. Its passes read the material's "_Parameter" (x: the spread, in source pixels):
//   0  downsample: each destination pixel is the mean of four samples of the source, half
//      a source pixel (plus the spread) off the pixel's centre on each diagonal;
//   1  vertical and 2 horizontal: a seven-tap Gaussian (weights 0.0205, 0.0855, 0.232, 0.324,
//      0.232, 0.0855, 0.0205) with taps `spread` source pixels apart;
//   3 and 4  the same as 1 and 2 (the form for devices whose texture reads are costly).
// Samples are bilinear or nearest as the source's filter mode says, clamped to its edges.

#include "platform/engine/Shader.h"

namespace Framework {

class FastBlurShader {
public:
    static constexpr const char* shaderName = "Hidden/FastBlur";
    // The live shader of that name, made when there is none.
    static Engine::Shader* Find();
};

}  // namespace Framework
