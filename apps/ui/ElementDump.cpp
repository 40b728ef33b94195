#include "apps/ui/ElementDump.h"

#include <string>

#include "core/util/TypeRegistry.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/base/Demangle.h"
#include "platform/widgets/Widget.h"

namespace UIApp {

using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWElement;

namespace {

std::string ClassName(const QRWElement& element) {
    const Framework::TypeInfo* type = Framework::TypeRegistry::Instance().Find(typeid(element));
    return type ? type->Name() : Base::Demangle(typeid(element).name());
}

// The children of a container; none for any other element.
template <class Visit>
void ForEachChild(QRWElement& element, Visit&& visit) {
    auto* container = dynamic_cast<QRWContainer*>(&element);
    if (!container) return;
    for (const auto& child : container->Children())
        if (child) visit(*child);
}

}  // namespace

void DumpElementLines(QRWElement& element, int treeDepth, std::ostream& out) {
    const Framework::Geometry::Rect rect = element.GetLayoutRect();
    out << std::string(static_cast<std::size_t>(treeDepth) * 2, ' ') << element.Id().value_or("-") << ' '
        << ClassName(element) << " rect=(" << rect.x() << ',' << rect.y() << ',' << rect.width() << ','
        << rect.height() << ") widget=";
    if (const Widgets::Widget* widget = element.Widget())
        out << widget->width() << 'x' << widget->height();
    else
        out << "none";
    out << " depth=" << element.Depth << " visible=" << (element.Visible() ? "true" : "false") << '\n';
    ForEachChild(element, [&](QRWElement& child) { DumpElementLines(child, treeDepth + 1, out); });
}

nlohmann::json ElementJson(QRWElement& element) {
    const Framework::Geometry::Rect rect = element.GetLayoutRect();
    nlohmann::json node;
    node["id"] = element.Id() ? nlohmann::json(*element.Id()) : nlohmann::json(nullptr);
    node["class"] = ClassName(element);
    node["rect"] = {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
    const Widgets::Widget* widget = element.Widget();
    node["widget"] = widget ? nlohmann::json{{"width", widget->width()}, {"height", widget->height()}} : nlohmann::json(nullptr);
    node["depth"] = element.Depth;
    node["visible"] = element.Visible();
    node["children"] = nlohmann::json::array();
    ForEachChild(element, [&](QRWElement& child) { node["children"].push_back(ElementJson(child)); });
    return node;
}

}  // namespace UIApp
