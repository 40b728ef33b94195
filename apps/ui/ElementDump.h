#pragma once
// The element tree of an opened window as text lines or as a JSON object.
//
// A text line per element, indented two spaces per tree depth:
//   id class rect=(x,y,width,height) widget=WxH depth=D visible=true|false [text="..."]
// (a missing id prints "-", an element without a widget prints "widget=none"; a label or a
// button ends with its text as a JSON string).
// The JSON element holds, in this order, "id", "class", "rect": {"x", "y", "width",
// "height"}, "widget": {"width", "height"} or null, "depth", "visible", "text" (a label or a
// button only) and "children": [...].

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace Framework::QuorWin {
class QRWElement;
}

namespace UIApp {

void DumpElementLines(Framework::QuorWin::QRWElement& element, int treeDepth, std::ostream& out);
nlohmann::ordered_json ElementJson(Framework::QuorWin::QRWElement& element);
// The text a label or a button shows; absent for any other element.
std::optional<std::string> ElementText(const Framework::QuorWin::QRWElement& element);

}  // namespace UIApp
