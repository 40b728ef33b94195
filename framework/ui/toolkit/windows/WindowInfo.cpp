/*
 * Turns a stored layout record into live windows and walks record trees, either to write each
 * record's dotted path into it or to report the first anchor text that cannot be converted. Both
 * walks visit a parent before its children, skip null children and join ids by the same rule, so a
 * reported path equals the one baked into the record.
 */
#include "framework/ui/toolkit/windows/WindowInfo.h"

#include <string_view>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

WindowInfo::WindowInfo(std::shared_ptr<QRWContainerModel> window, std::optional<std::string> origin)
    : _origin(std::move(origin)) {
    if (!window) throw Base::ArgumentNullException("window");
    // Read before the move below, which leaves window null.
    _id = window->Id;
    _model = std::move(window);
}

std::shared_ptr<QRWContainer> WindowInfo::GetCopy() const {
    std::shared_ptr<QRWElement> element = QRWFactory::Create(_model);
    auto window = std::dynamic_pointer_cast<QRWContainer>(element);
    if (!window) {
        // The failed cast leaves element holding what was built, so it can still be destroyed
        // before the throw.
        if (element) element->Destroy();
        throw Base::InvalidCastException();
    }
    window->SetRootWindow(window);
    return window;
}

namespace {

// "status" below "Sample" gives "Sample.status"; below an absent or empty parent it stays
// "status".
std::string HierarchyPath(const std::string& id, const std::optional<std::string>& parentHierarchy) {
    return !parentHierarchy || parentHierarchy->empty() ? id : *parentHierarchy + "." + id;
}

// The walk of FindBadValue; `ids` holds the records' ids from the root down to the record,
// so that only a record found bad has its hierarchy path written out.
std::optional<std::string> FindBadValueBelow(const QRWElementModel& record, std::vector<const std::string*>& ids) {
    static const std::string none;
    ids.push_back(record.Id ? &*record.Id : &none);
    std::string_view unknown;
    if (!QRWUtils::TryConvertAnchorBitField(record.Anchor, &unknown)) {
        std::optional<std::string> path;
        for (const std::string* id : ids) path = HierarchyPath(*id, path);
        std::string found = "element '" + *path + "' has an unknown anchor '" + std::string(unknown) + "'";
        // The full text is added only when the refused piece is just a part of it.
        if (unknown != *record.Anchor) found += " in '" + *record.Anchor + "'";
        return found;
    }
    if (const auto* container = dynamic_cast<const QRWContainerModel*>(&record))
        for (const std::shared_ptr<QRWElementModel>& child : container->Children)
            if (child)
                if (std::optional<std::string> bad = FindBadValueBelow(*child, ids)) return bad;
    // Without this, the path of the next sibling would run through this record.
    ids.pop_back();
    return std::nullopt;
}

}  // namespace

void WindowInfo::BakeModelHierarchy(QRWElementModel& record, const std::optional<std::string>& parentHierarchy) {
    record.hierarchyPath = HierarchyPath(record.Id.value_or(""), parentHierarchy);
    if (auto* container = dynamic_cast<QRWContainerModel*>(&record))
        for (const std::shared_ptr<QRWElementModel>& child : container->Children)
            if (child) BakeModelHierarchy(*child, record.hierarchyPath);
}

std::optional<std::string> WindowInfo::FindBadValue(const QRWElementModel& record,
                                                    const std::optional<std::string>& parentHierarchy) {
    std::vector<const std::string*> ids;
    // Entered like an ancestor's id, so the path is written with it in front.
    if (parentHierarchy) ids.push_back(&*parentHierarchy);
    return FindBadValueBelow(record, ids);
}

}  // namespace Framework::QuorWin
