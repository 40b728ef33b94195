#pragma once
// A collection of shader variants that can be compiled ahead of their first use (WarmUp).
// Nothing is compiled here: the warm-ups are counted.

#include "platform/engine/AssetObject.h"

namespace Engine {

class ShaderVariantCollection final : public AssetObject {
public:
    ShaderVariantCollection() = default;

    void WarmUp() { ++_warmUps; }
    bool isWarmedUp() const { return _warmUps > 0; }
    int warmUpCount() const { return _warmUps; }

private:
    int _warmUps = 0;
};

}  // namespace Engine
