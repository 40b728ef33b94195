/*
 * Walks an element tree depth first, parent before children, and prints it in one of two shapes.
 * Both walkers take class names, texts and children from the same three helpers, so lines and JSON
 * agree on them. Nothing is cached: the values are read from the elements at the moment of the
 * call.
 */
#include "apps/ui/ElementDump.h"

#include <string>

#include "core/util/TypeRegistry.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/base/Demangle.h"
#include "platform/widgets/Widget.h"

namespace UIApp {

using Framework::QuorWin::QRWButton;
using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWLabel;

namespace {

std::string ClassName(const QRWElement& element) {
    // typeid on the reference gives the element's run-time class; a class the registry lacks falls
    // back to its demangled C++ name.
    const Framework::TypeInfo* type = Framework::TypeRegistry::Instance().Find(typeid(element));
    return type ? type->Name() : Base::Demangle(typeid(element).name());
}

// The children of a container; none for any other element.
template <class Visit>
void ForEachChild(QRWElement& element, Visit&& visit) {
    // Classes derived from QRWContainer pass this cast too, and null entries in the list are
    // skipped below.
    auto* container = dynamic_cast<QRWContainer*>(&element);
    if (!container) return;
    for (const auto& child : container->Children())
        if (child) visit(*child);
}

}  // namespace

std::optional<std::string> ElementText(const QRWElement& element) {
    if (const auto* label = dynamic_cast<const QRWLabel*>(&element)) return label->Text();
    if (const auto* button = dynamic_cast<const QRWButton*>(&element)) return button->Text();
    return std::nullopt;
}

void DumpElementLines(QRWElement& element, int treeDepth, std::ostream& out) {
    const Framework::Geometry::Rect rect = element.GetLayoutRect();
    // The indent follows the recursion, two spaces a level (treeDepth 2 gives four), and has no
    // tie to the element's own Depth printed further on.
    out << std::string(static_cast<std::size_t>(treeDepth) * 2, ' ') << element.Id().value_or("-") << ' '
        << ClassName(element) << " rect=(" << rect.x() << ',' << rect.y() << ',' << rect.width() << ','
        << rect.height() << ") widget=";
    if (const Widgets::Widget* widget = element.Widget())
        out << widget->width() << 'x' << widget->height();
    else
        out << "none";
    out << " depth=" << element.Depth << " visible=" << (element.Visible() ? "true" : "false");
    // The JSON dump quotes the text and escapes line breaks, which keeps an element on one line.
    if (const std::optional<std::string> text = ElementText(element)) out << " text=" << nlohmann::json(*text).dump();
    out << '\n';
    ForEachChild(element, [&](QRWElement& child) { DumpElementLines(child, treeDepth + 1, out); });
}

nlohmann::ordered_json ElementJson(QRWElement& element) {
    using Json = nlohmann::ordered_json;
    const Framework::Geometry::Rect rect = element.GetLayoutRect();
    Json node;
    node["id"] = element.Id() ? Json(*element.Id()) : Json(nullptr);
    node["class"] = ClassName(element);
    node["rect"] = {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
    const Widgets::Widget* widget = element.Widget();
    node["widget"] = widget ? Json{{"width", widget->width()}, {"height", widget->height()}} : Json(nullptr);
    node["depth"] = element.Depth;
    node["visible"] = element.Visible();
    if (const std::optional<std::string> text = ElementText(element)) node["text"] = *text;
    // Set before the walk so that an element without children still gets an empty array.
    node["children"] = Json::array();
    ForEachChild(element, [&](QRWElement& child) { node["children"].push_back(ElementJson(child)); });
    return node;
}

}  // namespace UIApp
