#pragma once
// The slab test of a ray against an axis-aligned box centred at the origin, for 2 or 3 axes:
// per axis the ray's origin, direction and the box's half size.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Engine::Internal {

// False when the ray's line misses the box. Otherwise `near` and `far` are the distances
// along the direction where the line enters and leaves it (near is negative when the origin
// is inside, far negative when the box is behind), and `axis` and `side` (-1 or 1) name the
// face of the entry. An axis the direction does not move along is a slab the origin must
// lie in.
template <std::size_t N>
bool Slabs(const float (&origin)[N], const float (&direction)[N], const float (&half)[N], float& near, float& far,
           int& axis, float& side) {
    near = -std::numeric_limits<float>::infinity();
    far = std::numeric_limits<float>::infinity();
    axis = 0;
    side = -1;
    for (std::size_t i = 0; i < N; ++i) {
        const float o = origin[i], d = direction[i], h = half[i];
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > near) {
            near = t0;
            axis = static_cast<int>(i);
            side = s;
        }
        far = std::min(far, t1);
        if (near > far) return false;
    }
    return true;
}

}  // namespace Engine::Internal
