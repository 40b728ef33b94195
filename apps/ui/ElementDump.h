#pragma once
// The element tree of an opened window as text lines or as a JSON object.
//
// A text line per element, indented two spaces per tree depth:
//   id class rect=(x,y,width,height) widget=WxH depth=D visible=true|false
// (a missing id prints "-", an element without a widget prints "widget=none").
// The JSON element is {"id", "class", "rect": {"x", "y", "width", "height"}, "widget":
// {"width", "height"} or null, "depth", "visible", "children": [...]}.

#include <nlohmann/json.hpp>
#include <ostream>

namespace Framework::QuorWin {
class QRWElement;
}

namespace UIApp {

void DumpElementLines(Framework::QuorWin::QRWElement& element, int treeDepth, std::ostream& out);
nlohmann::json ElementJson(Framework::QuorWin::QRWElement& element);

}  // namespace UIApp
