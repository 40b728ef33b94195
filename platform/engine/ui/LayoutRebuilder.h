#pragma once
// Layout rebuilds of the rectangle-based UI on demand: the layout groups of a rect layout's
// object and of every object below it are arranged at once, the deepest first, so a group
// sees its children's rows already placed.

namespace Engine {
class RectLayout;
}

namespace Engine::UI {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectLayout& root);
};

}  // namespace Engine::UI
