#pragma once
// The element function library that window scripts call by name. This part holds the depth
// functions.

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class UIUtils {
public:
    // The element's RecalculateDepth, then, for a container, the same for each child in the
    // order of its children: a parent is recomputed before its children, depth first.
    static void RecalculateDepthRec(QuorWin::QRWElement* elt);
};

}  // namespace Framework::UI
