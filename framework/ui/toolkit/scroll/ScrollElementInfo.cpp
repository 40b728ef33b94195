/*
 * Fills the table from data type to item window, refusing a null type, an empty window or a second
 * entry for a type; the overload by name finds the type first, then goes through the same checks.
 */
#include "framework/ui/toolkit/scroll/ScrollElementInfo.h"

#include <algorithm>

#include "core/util/AssemblyHelper.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::QuorWin {

void ScrollElementInfo::AddTemplate(const TypeInfo* type, const std::optional<std::string>& templateWindow) {
    if (!type) throw Base::ArgumentNullException("type");
    if (!templateWindow || templateWindow->empty()) throw Base::ArgumentNullException("template");
    // Types are compared by pointer, so a base class and a class derived from it can each have a
    // template.
    const bool known = std::any_of(_windowsMap.begin(), _windowsMap.end(), [type](const auto& e) { return e.first == type; });
    if (known) throw Base::ArgumentException("An item with the same key has already been added. Key: " + type->FullName());
    _windowsMap.emplace_back(type, *templateWindow);
}

void ScrollElementInfo::AddTemplate(std::string_view typeName, const std::optional<std::string>& templateWindow) {
    const TypeInfo* type = AssemblyHelper::GetTypeFromPartialName(typeName);
    if (!type) throw Base::ArgumentException(Base::Format("Failed to find type {0}", {std::string(typeName)}));
    AddTemplate(type, templateWindow);
}

}  // namespace Framework::QuorWin
