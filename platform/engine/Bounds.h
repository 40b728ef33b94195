#pragma once
// An axis-aligned box: a centre and extents (half sizes); min = centre - extents and
// max = centre + extents.

#include <algorithm>

#include "platform/engine/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From a centre and a full size.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2; }
    void SetSize(const Vector3& value) { extents = value * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows to the smallest box holding both.
    void Encapsulate(const Vector3& point) { SetMinMax(Min(min(), point), Max(max(), point)); }
    void Encapsulate(const Bounds& other) { SetMinMax(Min(min(), other.min()), Max(max(), other.max())); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

private:
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
};

}  // namespace Engine
