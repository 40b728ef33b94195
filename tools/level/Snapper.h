#pragma once
// Snapper: rounds the local positions of its object and of every descendant active in the
// hierarchy to whole numbers (halves to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2) and
// clears their local rotations. Inactive descendants, and everything below them, are left as
// they are.

#include "platform/engine/Component.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace LevelTools {

class Snapper final : public Engine::Component {
public:
    bool snap = false;

    void Snap();

    // The editor's view: snap as the button of Snap.
    static void Reflect(Framework::TypeBuilder<Snapper>& t);
};

}  // namespace LevelTools
