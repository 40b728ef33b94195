#pragma once
// Small numeric functions for the client code, in single-precision floats on the engine's
// vectors: remapping and ratios, angle and vector tweaks, piecewise interpolation along
// arrays, rounding to steps, frame-time conversions and screen coordinates. Never used by
// the match simulation, which stays fixed point.
//
// Interpolations clamp their t to 0..1, as the engine's do. Random draws use the engine's
// generator (main thread only) unless a generator is passed. A range vector is a 2D vector
// whose x and y are the two ends of a range.
//
//   MathHelper::Remap(5, 0, 10, 100, 200);              // 150
//   MathHelper::MultipleLerp(levels, 0.75f);            // three quarters along the array
//   MathHelper::ToScreenPos(Engine::Vector3(960, 540, 0)); // (0, 0, 0): -1..1 on both axes

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/engine/Screen.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Framework {

// A source of doubles in [0, 1), such as a seeded generator object.
template <class G>
concept DoubleGenerator = requires(G& g) {
    { g.NextDouble() } -> std::convertible_to<double>;
};

class MathHelper {
public:
    static constexpr float GoldenRatio = 1.618034f;
    // The largest float on each axis.
    static constexpr Engine::Vector3 vectPositiveMaxValue{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
    static constexpr Engine::Vector3 MinusOne{-1, -1, -1};
    static constexpr Engine::Vector3 OneLeft{-1, 1, 1};
    static constexpr Engine::Vector3 OneDown{1, -1, 1};
    static constexpr Engine::Vector3 OneBack{1, 1, -1};
    static constexpr Engine::Vector3 OneLeftDown{-1, -1, 1};
    static constexpr Engine::Vector3 OneDownBack{1, -1, -1};
    static constexpr Engine::Vector3 OneLeftBack{-1, 1, -1};
    static constexpr Engine::Vector3 OneLeftDownBack{-1, -1, -1};
    static constexpr Engine::Vector3 RightForward{1, 0, 1};

    // ---- Scalars ----

    // min when the value is below min or not a number, max when it is above max, otherwise
    // the value.
    static float Clamp(float value, float min, float max) {
        if (!(value >= min)) return min;
        if (value > max) return max;
        return value;
    }
    // min when the value compares below min, the value when it compares at most max, else
    // max.
    template <std::totally_ordered T>
    static T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) return min;
        if (value <= max) return value;
        return max;
    }
    template <std::totally_ordered T>
    static void GetMinMax(const T& first, const T& second, T& min, T& max) {
        if (first <= second) {
            min = first;
            max = second;
        } else {
            min = second;
            max = first;
        }
    }
    // Whether two enumeration values share a bit (both names say the same).
    template <class E>
        requires std::is_enum_v<E>
    static bool Contains(E flags, E flags2) {
        return (static_cast<int>(flags) & static_cast<int>(flags2)) != 0;
    }
    template <class E>
        requires std::is_enum_v<E>
    static bool IncludedIn(E flags, E flags2) {
        return Contains(flags, flags2);
    }

    // An angle in degrees read as -180..180, clamped to from..to, and given back in 0..360
    // when negative: ClampAngle(350, -30, 30) is 350, ClampAngle(300, -30, 30) is 330.
    static float ClampAngle(float angle, float from, float to);
    // (value - min) / (max - min); 0 when min == max.
    static float Ratio(float value, float min, float max);
    // The ratio clamped to 0..1.
    static float ClampedRatio(float value, float min, float max);
    // The value moved from one range to the other, not clamped; toMin when either range has
    // equal ends.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
    // The same with the value first clamped to the first range.
    static float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax);
    // (1 - r) * previous + r * current, r the ratio clamped to 0..1.
    static float Smooth(float current, float ratio, float previous);
    // Rounded to `digits` decimals (0..15, else Base::ArgumentOutOfRangeException) in double
    // precision, a half going to the even neighbour.
    static float Round(float value, int digits);

    // Ticks of 100 ns to milliseconds and to frames per second; milliseconds to frames per
    // second. The 64-bit forms divide in double precision.
    static float TicksToMS(float ticks) { return ticks / 10000.0f; }
    static float TicksToMS(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) / 10000.0); }
    static float TicksToFPS(float ticks) { return 1000.0f / (ticks / 10000.0f); }
    static float TicksToFPS(std::int64_t ticks) {
        return static_cast<float>(1000.0 / (static_cast<double>(ticks) / 10000.0));
    }
    static float MSToFPS(float ms) { return 1000.0f / ms; }
    static float MSToFPS(std::int64_t ms) { return static_cast<float>(1000.0 / static_cast<double>(ms)); }

    // Walking down from the last index, the first index whose element the value reaches; 0
    // when there is none.
    static int FindIndexOfValueSuperiorTo(std::span<const float> array, float value);

    // The engine's random float between the range's ends.
    static float RandomRange(const Engine::Vector2& range);
    // From x to y at t.
    static float Interpolate(const Engine::Vector2& range, float t);
    // Whether the value lies between the range's ends, in either order, ends included.
    static bool Includes(const Engine::Vector2& range, float value);
    static bool Includes(const Engine::Vector2& range, int value) { return Includes(range, static_cast<float>(value)); }

    // min + (max - min) * the generator's next double, in double precision.
    template <DoubleGenerator G>
    static double NextDouble(G& generator, double min, double max) {
        return min + (max - min) * static_cast<double>(generator.NextDouble());
    }
    template <DoubleGenerator G>
    static float NextFloat(G& generator, float min, float max) {
        return static_cast<float>(NextDouble(generator, min, max));
    }

    // ---- Interpolation along arrays ----
    //
    // With n elements and t = time clamped to 0..1: from element i = floor(t (n - 1)) to the
    // next one (the last stays the last) at t (n - 1) - i. An empty array gives zero.

    static float Lerp(float a, float b, float t);
    static Engine::Vector2 LerpTo(const Engine::Vector2& from, const Engine::Vector2& to, float t);
    static Engine::Vector3 LerpTo(const Engine::Vector3& from, const Engine::Vector3& to, float t);

    static float MultipleLerp(std::span<const float> array, float time);
    static Engine::Vector2 MultipleLerp(std::span<const Engine::Vector2> array, float time);
    static Engine::Vector3 MultipleLerp(std::span<const Engine::Vector3> array, float time);
    // Along the transforms' world positions (an absent transform is at zero).
    static Engine::Vector3 MultipleLerp(std::span<const Engine::Transform* const> array, float time);

    // The element pair and the fraction between them for an array of `count` elements
    // (count > 0): the rule above, shared by every element type.
    struct LerpStep {
        int from;
        int to;
        float t;
    };
    static LerpStep MultipleLerpStep(int count, float time);

    // ---- Vectors ----

    // Each component to the nearest multiple of `step` (halves to the even multiple), or up
    // to the next one.
    static Engine::Vector3 Round(const Engine::Vector3& v, float step);
    static Engine::Vector3 Ceil(const Engine::Vector3& v, float step);
    // The vector shortened to length 1 when longer.
    static Engine::Vector3 Clamp(const Engine::Vector3& v);
    // Each component between the matching components of min and max.
    static Engine::Vector3 Clamp(const Engine::Vector3& v, const Engine::Vector3& min, const Engine::Vector3& max);
    static Engine::Vector3 Abs(const Engine::Vector3& v);
    static Engine::Vector2 Abs(const Engine::Vector2& v);
    // (r1 ratio.x, r2 ratio.y, r3 ratio.z), three engine draws in 0..1 in that order.
    static Engine::Vector3 RandomVector(const Engine::Vector3& ratio);

    static Engine::Vector3 SetX(const Engine::Vector3& v, float value) { return {value, v.y, v.z}; }
    static Engine::Vector3 SetY(const Engine::Vector3& v, float value) { return {v.x, value, v.z}; }
    static Engine::Vector3 SetZ(const Engine::Vector3& v, float value) { return {v.x, v.y, value}; }
    static Engine::Vector3 SetX(const Engine::Vector2& v, float value) { return {value, v.y, 0}; }
    static Engine::Vector3 SetY(const Engine::Vector2& v, float value) { return {v.x, value, 0}; }
    static Engine::Vector3 IgnoreX(const Engine::Vector3& v) { return {0, v.y, v.z}; }
    static Engine::Vector3 IgnoreY(const Engine::Vector3& v) { return {v.x, 0, v.z}; }
    static Engine::Vector3 IgnoreZ(const Engine::Vector3& v) { return {v.x, v.y, 0}; }
    static Engine::Vector2 AsVector2(const Engine::Vector3& v) { return {v.x, v.y}; }
    static Engine::Vector3 AsVector3(const Engine::Vector2& v) { return {v.x, v.y, 0}; }

    static Engine::Vector3 FromTo(const Engine::Vector3& from, const Engine::Vector3& to) { return to - from; }
    // Towards the transform's world position (zero for an absent transform).
    static Engine::Vector3 FromTo(const Engine::Vector3& from, const Engine::Transform* to);

    // dot(cross(forward, targetDir), up): positive when the target turns to the right of
    // forward seen from above `up`.
    static float AngleDirReel(const Engine::Vector3& forward, const Engine::Vector3& targetDir,
                              const Engine::Vector3& up);
    // The sign of AngleDirReel: 1, -1 or 0.
    static float AngleDir(const Engine::Vector3& forward, const Engine::Vector3& targetDir, const Engine::Vector3& up);
    // The unsigned angle in degrees between two vectors (0 when either is zero).
    static float Angle(const Engine::Vector3& from, const Engine::Vector3& to);
    // `from` turned about the vertical axis by t times its horizontal angle to `to`, towards
    // it; its height is kept.
    static Engine::Vector3 RotateTowardsIgnoreY(const Engine::Vector3& from, const Engine::Vector3& to, float t);
    // The point of the segment nearest to `position` (start for a segment of no length).
    static Engine::Vector3 ClosestPointOnLine(const Engine::Vector3& start, const Engine::Vector3& end,
                                              const Engine::Vector3& position);
    // The point of the ellipse in the XZ plane with semi-axes a along X and b along Z nearest
    // to `point` (three rounds of an iterative fit), at the point's height.
    static Engine::Vector3 ClosestPointEllipse(const Engine::Vector3& point, float a, float b);

    // x, y and z as little-endian 4-byte floats at offsets 0, 4 and 8 of one shared buffer,
    // which is returned: every call overwrites the last one's result.
    static const std::array<std::uint8_t, 12>& GetBytes(const Engine::Vector3& v);
    static const std::array<std::uint8_t, 12>& memVector3();
    // The floats at offsets 0, 4 and 8 (Base::ArgumentException for fewer than 12 bytes).
    static Engine::Vector3 ToVector3(std::span<const std::uint8_t> bytes);

    // ---- Screen and camera ----

    // A position in pixels mapped to -1..1 on both axes.
    static Engine::Vector3 ToScreenPos(const Engine::Vector3& pos);
    // A position in pixels divided on both axes by the screen width, so that distances keep
    // their proportions (drag distances and speeds are measured this way).
    static Engine::Vector2 ToScreenPos(const Engine::Vector2& pos) {
        const float width = static_cast<float>(Engine::Screen::width());
        return {pos.x / width, pos.y / width};
    }
    // A position in pixels divided by the screen's width and height.
    static Engine::Vector2 ToUnscaledScreenPos(const Engine::Vector2& pos);
    // In front of the camera and inside its viewport rectangle (minimum edges included,
    // maximum edges excluded); false without a camera.
    static bool IsVisibleByCamera(const Engine::Vector3& position, const Engine::Camera* camera);
};

}  // namespace Framework
