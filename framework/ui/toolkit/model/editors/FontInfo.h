#pragma once
// A font entry of the layout-editing tools: the font's asset path and its display name.

#include <optional>
#include <string>

#include "framework/data/TypeInstance.h"

namespace Framework::QuorWin::Editors {

class FontInfo {
public:
    FontInfo() = default;
    std::optional<std::string> FontPath;
    std::optional<std::string> FontName;

    static void Reflect(TypeBuilder<FontInfo>& t);
};

}  // namespace Framework::QuorWin::Editors

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::Editors::FontInfo)
