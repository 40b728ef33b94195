#pragma once
// Utils: small deterministic geometry and random functions shared by the match's systems
// and bot nodes. Everything is fixed point; every random number comes from a generator the
// caller passes in.
//
// Angles are radians except for Rotate, which takes degrees. The rectangle tests turn the
// offset from the rectangle's centre in opposite senses: CheckCollisionCircleRect by
// +angle, CheckPointInRectangle by -angle.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/RNGSession.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;

// The values of an enumeration in ascending order of their numbers, for the enumeration
// form of RandomElement: specialise with `static constexpr std::array Values{...}`.
template <class E>
struct EnumValues;

class Utils {
public:
    // 2 pi / 360, truncated: raw 1143.
    static FP Deg2Rad();
    // v turned counter-clockwise by the angle in degrees.
    static FPVector2 Rotate(FPVector2 v, FP degrees);
    // The direction an entity of that rotation (radians) faces: (-sin r, cos r).
    static FPVector2 Facing(FP rotation);
    // Whether the circles overlap; touching circles do not.
    static bool CheckCollisionCircles(FPVector2 center1, FP radius1, FPVector2 center2, FP radius2);
    // Whether the circle overlaps the rectangle of the given centre, full width and height
    // turned by angle (radians). Rejects early when the circle misses the circle of radius
    // max(width, height) around the rectangle's centre.
    static bool CheckCollisionCircleRect(FPVector2 circleCenter, FP circleRadius, FPVector2 rectCenter, FP width, FP height,
                                         FP angle);
    // Whether the point lies in the rectangle of the given centre and half extents turned by
    // angle (radians), edges included.
    static bool CheckPointInRectangle(FPVector2 point, FPVector2 rectCenter, FPVector2 halfExtents, FP angle);
    // The point of the segment nearest to the point. Start and end must differ (the
    // assertion fails otherwise).
    static FPVector2 ClosestPointOnLine(FPVector2 start, FPVector2 end, FPVector2 point);
    // value mapped linearly from [fromMin, fromMax] to [toMin, toMax], clamped to the range;
    // toMin when either range is empty (equal bounds).
    static FP RemapClamped(FP value, FP fromMin, FP fromMax, FP toMin, FP toMax);

    // Whether the two enumeration values share a bit.
    template <class E>
    static bool IncludedIn(E value, E flags) {
        static_assert(std::is_enum_v<E>, "IncludedIn takes enumeration values");
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flags)) != 0;
    }

    // Fisher-Yates from the end, in place: for i from the length down to 2, j = Next(0, i)
    // and the elements at j and i - 1 swap. n - 1 draws for n elements; none for 0 or 1.
    template <class T>
    static std::span<T> Shuffle(std::span<T> items, Lockstep::RNGSession& rng) {
        for (size_t i = items.size(); i >= 2; --i) {
            const int32_t j = rng.Next(0, static_cast<int32_t>(i));
            std::swap(items[static_cast<size_t>(j)], items[i - 1]);
        }
        return items;
    }

    // An enumeration value drawn with Next(0, count) over EnumValues<E>::Values. The
    // generator is taken by value: the caller's does not advance.
    template <class E>
    static E RandomElement(Lockstep::RNGSession rng) {
        constexpr auto& values = EnumValues<E>::Values;
        return values[static_cast<size_t>(rng.Next(0, static_cast<int32_t>(values.size())))];
    }
    // An element drawn with Next(0, count); a default value and no draw for an empty list.
    // The generator is taken by value: the caller's does not advance.
    template <class T>
    static T RandomElement(std::span<const T> items, Lockstep::RNGSession rng) {
        if (items.empty()) {
            return T{};
        }
        return items[static_cast<size_t>(rng.Next(0, static_cast<int32_t>(items.size())))];
    }
};

}  // namespace Match
