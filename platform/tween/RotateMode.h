#pragma once
// How a rotation tween goes from its start to its end angles (Euler angles in degrees). The
// values are fixed: scripts pass them as whole numbers.

namespace Tween {

enum class RotateMode {
    // Each angle takes the shorter way round to its end, never more than half a turn.
    ShortestWay = 0,
    // Each angle moves by end − start as given, so 720 turns twice.
    BeyondFullTurn = 1,
    // The end angles are added to the start rotation about the parent's axes.
    AddWorldAxes = 2,
    // The end angles are added to the start rotation about the object's own axes.
    AddLocalAxes = 3,
};

}  // namespace Tween
