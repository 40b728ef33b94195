/*
 * Registers FontInfo for reflection under its namespace and name, with a default constructor and
 * its two optional strings as fields.
 */
#include "framework/ui/toolkit/model/editors/FontInfo.h"

namespace Framework::QuorWin::Editors {

void FontInfo::Reflect(TypeBuilder<FontInfo>& t) {
    t.Name("Framework.QuorWin.Editors", "FontInfo")
        .Constructor<>()
        .Field("FontPath", &FontInfo::FontPath)
        .Field("FontName", &FontInfo::FontName);
}

}  // namespace Framework::QuorWin::Editors

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::Editors::FontInfo)
