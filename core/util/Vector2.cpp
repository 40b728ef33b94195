/*
 * Arithmetic, comparison and text output for a two-float vector, plus the description that makes
 * it known to the type registry. The operations work on the components directly and share no state
 * except one constant threshold, which the approximate == uses. Normalize is the one operation
 * here that changes its own object; the others return new values, and normalized runs it on a
 * copy. Both shorter ToString overloads end in the one that takes a format and a culture.
 */
#include "core/util/Vector2.h"

#include <cmath>
#include <limits>

#include "core/util/internal/EqualsAsValueEquality.h"
#include "core/util/internal/FloatHash.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::Geometry {

namespace {

// The threshold of ==: kEpsilon squared in single precision (9.99999944e-11).
constexpr float kEqualitySquared = Vector2::kEpsilon * Vector2::kEpsilon;

// Any NaN component of either argument wins.
float MinComponent(float a, float b) {
    // Tested first because a comparison with NaN is false: without this, a NaN in a would be
    // dropped and b returned, so the result would depend on argument order.
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    return a < b ? a : b;
}
float MaxComponent(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    return a > b ? a : b;
}

}  // namespace

Vector2 Vector2::positiveInfinity() {
    return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
}

Vector2 Vector2::negativeInfinity() {
    return {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
}

// Casting const away is sound only while the other overload just picks a component and writes
// nothing.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw Base::IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

float Vector2::magnitude() const { return std::sqrt(x * x + y * y); }

void Vector2::Normalize() {
    const float m = magnitude();
    // A NaN length fails this test too, so such a vector becomes zero, as do those no longer than
    // kEpsilon.
    if (m > kEpsilon) {
        x = x / m;
        y = y / m;
    } else {
        x = 0;
        y = 0;
    }
}

Vector2 Vector2::normalized() const {
    Vector2 copy = *this;
    copy.Normalize();
    return copy;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float s = dx * dx + dy * dy;
    // Coinciding points must leave here, whatever the sign of the step, or the division below
    // would be 0 / 0.
    if (s == 0) return target;
    // Squaring loses the sign, so a negative step is excluded first; it moves away from the
    // target. From (0, 0) to (3, 4), s is 25: a step of 5 returns the target itself, a step of 2
    // gives (1.2, 1.6).
    if (maxDistanceDelta >= 0 && s <= maxDistanceDelta * maxDistanceDelta) return target;
    const float m = std::sqrt(s);
    return {current.x + dx / m * maxDistanceDelta, current.y + dy / m * maxDistanceDelta};
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // inNormal is used as given, so a true mirror image needs unit length. For (1, -1) and normal
    // (0, 1) the dot product is -1, f is 2 and the result is (1, 1).
    const float f = -2.0f * (inDirection.x * inNormal.x + inDirection.y * inNormal.y);
    return {inDirection.x + f * inNormal.x, inDirection.y + f * inNormal.y};
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float s = vector.x * vector.x + vector.y * vector.y;
    // A zero vector never passes this test, so m is not zero in the division.
    if (s > maxLength * maxLength) {
        const float m = std::sqrt(s);
        return {vector.x / m * maxLength, vector.y / m * maxLength};
    }
    return vector;
}

Vector2 Vector2::Min(Vector2 lhs, Vector2 rhs) { return {MinComponent(lhs.x, rhs.x), MinComponent(lhs.y, rhs.y)}; }

Vector2 Vector2::Max(Vector2 lhs, Vector2 rhs) { return {MaxComponent(lhs.x, rhs.x), MaxComponent(lhs.y, rhs.y)}; }

std::int32_t Vector2::GetHashCode() const {
    const auto hx = static_cast<std::uint32_t>(Framework::Internal::FloatHash(x));
    const auto hy = static_cast<std::uint32_t>(Framework::Internal::FloatHash(y));
    // The shift makes the hash depend on component order, and unsigned arithmetic simply drops the
    // high bits.
    return static_cast<std::int32_t>(hx ^ (hy << 2));
}

std::string Vector2::ToString(std::string_view format, const Base::Culture& culture) const {
    if (format.empty()) format = "F1";
    return "(" + Base::FormatArg(x).ToString(format, culture) + ", " + Base::FormatArg(y).ToString(format, culture) +
           ")";
}

std::string Vector2::ToString(std::string_view format) const { return ToString(format, Base::Culture::Invariant()); }

std::string Vector2::ToString() const { return ToString(std::string_view(), Base::Culture::Invariant()); }

bool operator==(Vector2 lhs, Vector2 rhs) {
    const float dx = lhs.x - rhs.x;
    const float dy = lhs.y - rhs.y;
    // Closeness does not chain: x values 0, 0.000008 and 0.000016 match their neighbours, but the
    // outer two differ. A NaN or infinite component makes a vector unequal even to itself, since
    // infinity minus infinity is NaN.
    return dx * dx + dy * dy < kEqualitySquared;
}

}  // namespace Framework::Geometry

namespace Framework {

void TypeDescription<Geometry::Vector2>::Describe(TypeBuilder<Geometry::Vector2>& t) {
    using Geometry::Vector2;
    t.Name("Framework.Geometry", "Vector2").ValueType();
    // The registry's value equality of a boxed vector is Equals (exact), not ==.
    Internal::UseEqualsAsValueEquality<Vector2>(t.Info());
    t.Field("x", &Vector2::x).Field("y", &Vector2::y);
    t.Property("magnitude", &Vector2::magnitude).Property("sqrMagnitude", &Vector2::sqrMagnitude);
}

}  // namespace Framework
