#include "platform/sim/Hit2D.h"

#include "platform/sim/internal/Collide2D.h"

namespace Lockstep {

void HitCollection2D::Sort(FPVector2 point) {
    std::stable_sort(_hits.begin(), _hits.end(), [point](const Hit2D& a, const Hit2D& b) {
        return detail::RawSquare(a.Point - point) < detail::RawSquare(b.Point - point);
    });
}

}  // namespace Lockstep
