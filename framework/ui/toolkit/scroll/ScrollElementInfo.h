#pragma once
// The settings of a data binding of a scroll area (QRWScrollArea::BindData): which
// registered window shows which datum, by the datum's exact run-time type or through
// ResolveWindow, and how the items are spaced, wrapped and handled while the list moves.
//
//   ScrollElementInfo info;
//   info.AddTemplate(TypeOf<Reward>(), "RewardRow");
//   info.BetweenSpace = {0, 10};
//   area->BindData(rewards, info);
//
// Scale is carried for callers but not applied to template sizes, which are the template
// model's size times its scale plus BetweenSpace.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Vector2.h"

namespace Framework::QuorWin {

class ScrollElementInfo {
public:
    using ResolveWindowFunc = std::function<std::optional<std::string>(const Any& datum)>;
    using ResolveDataFunc = std::function<Any(const Any& datum)>;
    using SetTagFunc = std::function<std::optional<std::string>(const Any& datum)>;
    // The templates by exact data type, in the order they were added.
    using TemplateList = std::vector<std::pair<const TypeInfo*, std::string>>;

    ScrollElementInfo() = default;
    ScrollElementInfo(ResolveWindowFunc resolveWindow, ResolveDataFunc resolveData)
        : ResolveWindow(std::move(resolveWindow)), ResolveData(std::move(resolveData)) {}

    // A null type is an ArgumentNullException for "type", an absent or empty window one for
    // "template"; a type added before is an ArgumentException.
    void AddTemplate(const TypeInfo* type, const std::optional<std::string>& templateWindow);
    // The type is the loaded type of that name (case ignored); none found is an
    // ArgumentException "Failed to find type <name>".
    void AddTemplate(std::string_view typeName, const std::optional<std::string>& templateWindow);
    void ResetTemplate() { _windowsMap.clear(); }
    // For the toolkit.
    const TemplateList& WindowsMap() const { return _windowsMap; }

    // The stretch of the visibility zone along the scroll axis.
    float DetectZoneScale = 1;
    Geometry::Vector2 Scale{1, 1};
    // Added to each template's size; the base margins of item windows and the spacing of the
    // area's InsertChild re-layout.
    Geometry::Vector2 BetweenSpace{0, 0};
    bool IncludeElementWidth = false;
    bool IncludeElementHeight = false;
    // Items wrap into several lines across the view.
    bool IsMultiLine = false;
    // Item colliders are off for ten frames after a drag ends.
    bool LockWhenMoving = false;
    // The window of a datum whose type has no template.
    ResolveWindowFunc ResolveWindow;
    // The value bound to the item window instead of the datum.
    ResolveDataFunc ResolveData;
    // The item window's tag.
    SetTagFunc SetTag;

private:
    TemplateList _windowsMap;
};

}  // namespace Framework::QuorWin
