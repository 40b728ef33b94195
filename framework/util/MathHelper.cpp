/*
 * Implements scalar, interpolation, vector, byte and screen helpers as static functions that
 * mostly depend on their arguments alone. The exceptions are the random draws, which advance the
 * engine's generator, the screen functions, which read the current screen size at each call, and
 * the byte functions, which share one static buffer. The simpler functions carry the others:
 * unit-range clamping underlies the ratios and interpolations, and signed turn and angle together
 * drive the rotation. Degenerate input such as equal range ends, an empty array or a null pointer
 * is answered early with a plain value, ahead of the division or access it would upset.
 */
#include "framework/util/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Exception.h"
#include "platform/base/Rounding.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace Framework {

namespace {

constexpr float kRadToDeg = 57.29578f;

// A NaN becomes 0 here, because the float Clamp returns min for whatever fails value >= min.
float Clamp01(float value) { return MathHelper::Clamp(value, 0.0f, 1.0f); }

float RandomValue() { return Engine::Random::Range(0.0f, 1.0f); }

// The function-local static is zeroed on first use and lives until the program ends, so references
// to it stay valid.
std::array<std::uint8_t, 12>& SharedBytes() {
    static std::array<std::uint8_t, 12> bytes{};
    return bytes;
}

template <class T, class Lerp>
T AlongArray(std::span<const T> array, float time, T empty, Lerp lerp) {
    // This test has to come first: with no elements, count - 1 would be -1 and the index clamp
    // would get an upper bound below its lower one.
    if (array.empty()) return empty;
    const MathHelper::LerpStep step = MathHelper::MultipleLerpStep(static_cast<int>(array.size()), time);
    return lerp(array[step.from], array[step.to], step.t);
}

}  // namespace

float MathHelper::ClampAngle(float angle, float from, float to) {
    // Just one turn is taken off, so the angle should arrive in 0..360 or already signed. With
    // limits -90..90, 200 becomes -160, is clamped to -90 and returns as 270.
    const float a = angle > 180.0f ? angle - 360.0f : angle;
    const float c = Clamp(a, from, to);
    return c < 0.0f ? c + 360.0f : c;
}

float MathHelper::Ratio(float value, float min, float max) {
    if (min == max) return 0;
    // Reversed ends work too, since both differences change sign: Ratio(2, 10, 0) is -8 / -10 =
    // 0.8.
    return (value - min) / (max - min);
}

float MathHelper::ClampedRatio(float value, float min, float max) {
    if (min == max) return 0;
    return Clamp01(Ratio(value, min, max));
}

float MathHelper::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    if (fromMin == fromMax || toMin == toMax) return toMin;
    return toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

float MathHelper::RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    if (fromMin == fromMax || toMin == toMax) return toMin;
    float low = 0, high = 0;
    // Clamp needs its bounds in ascending order, while Remap still gets the ends as given, so a
    // reversed range keeps its direction. RemapClamped(-5, 10, 0, 0, 1) clamps to 0 and gives 1.
    GetMinMax(fromMin, fromMax, low, high);
    return Remap(Clamp(value, low, high), fromMin, fromMax, toMin, toMax);
}

float MathHelper::Smooth(float current, float ratio, float previous) {
    const float r = Clamp01(ratio);
    // The ratio is the weight of the new value: Smooth(10, 0.25, 2) is 1.5 + 2.5 = 4.
    return (1.0f - r) * previous + r * current;
}

float MathHelper::Round(float value, int digits) {
    if (digits < 0 || digits > 15) throw Base::ArgumentOutOfRangeException("digits");
    const double power = std::pow(10.0, digits);
    // Round(0.125, 2) scales to 12.5, goes to the even 12 and returns 0.12.
    return static_cast<float>(Base::RoundHalfEven(static_cast<double>(value) * power) / power);
}

int MathHelper::FindIndexOfValueSuperiorTo(std::span<const float> array, float value) {
    // Scanning from the end suits ascending thresholds: for {0, 10, 20} and 15 it passes 20 and
    // stops at index 1. A result of 0 can mean that the first element was reached, that none was,
    // or that the array is empty.
    for (int i = static_cast<int>(array.size()) - 1; i >= 0; --i)
        if (value >= array[i]) return i;
    return 0;
}

float MathHelper::RandomRange(const Engine::Vector2& range) { return Engine::Random::Range(range.x, range.y); }

float MathHelper::Interpolate(const Engine::Vector2& range, float t) { return Lerp(range.x, range.y, t); }

bool MathHelper::Includes(const Engine::Vector2& range, float value) {
    return (range.x <= value && value <= range.y) || (range.y <= value && value <= range.x);
}

float MathHelper::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Engine::Vector2 MathHelper::LerpTo(const Engine::Vector2& from, const Engine::Vector2& to, float t) {
    const float k = Clamp01(t);
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
}

Engine::Vector3 MathHelper::LerpTo(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    const float k = Clamp01(t);
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k};
}

MathHelper::LerpStep MathHelper::MultipleLerpStep(int count, float time) {
    const float scaled = Clamp01(time) * static_cast<float>(count - 1);
    // Four elements at time 0.75 scale to 2.25, giving elements 2 and 3 with t 0.25. At time 1,
    // from is already the last index, so to must be capped to stay inside the array and t is 0.
    const int from = std::clamp(static_cast<int>(std::floor(scaled)), 0, count - 1);
    return {from, std::min(from + 1, count - 1), scaled - static_cast<float>(from)};
}

float MathHelper::MultipleLerp(std::span<const float> array, float time) {
    return AlongArray<float>(array, time, 0.0f, [](float a, float b, float t) { return Lerp(a, b, t); });
}

Engine::Vector2 MathHelper::MultipleLerp(std::span<const Engine::Vector2> array, float time) {
    return AlongArray<Engine::Vector2>(array, time, Engine::Vector2::zero(),
                                       [](const auto& a, const auto& b, float t) { return LerpTo(a, b, t); });
}

Engine::Vector3 MathHelper::MultipleLerp(std::span<const Engine::Vector3> array, float time) {
    return AlongArray<Engine::Vector3>(array, time, Engine::Vector3::zero(),
                                       [](const auto& a, const auto& b, float t) { return LerpTo(a, b, t); });
}

Engine::Vector3 MathHelper::MultipleLerp(std::span<const Engine::Transform* const> array, float time) {
    if (array.empty()) return Engine::Vector3::zero();
    // A null entry still takes its place in the spacing and pulls the path towards the origin.
    const auto position = [](const Engine::Transform* t) { return t != nullptr ? t->position() : Engine::Vector3::zero(); };
    const LerpStep step = MultipleLerpStep(static_cast<int>(array.size()), time);
    return LerpTo(position(array[step.from]), position(array[step.to]), step.t);
}

Engine::Vector3 MathHelper::Round(const Engine::Vector3& v, float step) {
    // The step must not be zero. With step 0.5, 1.3 becomes 2.6, rounds to 3 and returns 1.5.
    const auto round = [step](float c) { return static_cast<float>(Base::RoundHalfEven(c / step)) * step; };
    return {round(v.x), round(v.y), round(v.z)};
}

Engine::Vector3 MathHelper::Ceil(const Engine::Vector3& v, float step) {
    // Up means towards positive infinity, also for negatives: -1.3 with step 0.5 gives -1.
    const auto ceil = [step](float c) { return std::ceil(c / step) * step; };
    return {ceil(v.x), ceil(v.y), ceil(v.z)};
}

Engine::Vector3 MathHelper::Clamp(const Engine::Vector3& v) {
    const float squared = v.sqrMagnitude();
    // Short vectors leave before the square root, which also keeps the zero vector away from the
    // division.
    if (squared <= 1.0f) return v;
    return v / std::sqrt(squared);
}

Engine::Vector3 MathHelper::Clamp(const Engine::Vector3& v, const Engine::Vector3& min, const Engine::Vector3& max) {
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}

Engine::Vector3 MathHelper::Abs(const Engine::Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Engine::Vector2 MathHelper::Abs(const Engine::Vector2& v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Engine::Vector3 MathHelper::RandomVector(const Engine::Vector3& ratio) {
    // Three values are drawn even when a ratio component is zero, so each call advances the
    // generator equally.
    const float r1 = RandomValue();
    const float r2 = RandomValue();
    const float r3 = RandomValue();
    return {r1 * ratio.x, r2 * ratio.y, r3 * ratio.z};
}

Engine::Vector3 MathHelper::FromTo(const Engine::Vector3& from, const Engine::Transform* to) {
    if (to == nullptr) return Engine::Vector3::zero();
    return to->position() - from;
}

float MathHelper::AngleDirReel(const Engine::Vector3& forward, const Engine::Vector3& targetDir,
                               const Engine::Vector3& up) {
    // The inputs are not normalised, so the size of the result grows with their lengths; the sign
    // alone tells the side. Forward (0, 0, 1) and target (1, 0, 0) with up (0, 1, 0) give 1.
    return Engine::Vector3::Dot(Engine::Vector3::Cross(forward, targetDir), up);
}

float MathHelper::AngleDir(const Engine::Vector3& forward, const Engine::Vector3& targetDir, const Engine::Vector3& up) {
    const float dir = AngleDirReel(forward, targetDir, up);
    if (dir > 0.0f) return 1.0f;
    if (dir < 0.0f) return -1.0f;
    return 0.0f;
}

float MathHelper::Angle(const Engine::Vector3& from, const Engine::Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = Clamp(Engine::Vector3::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

Engine::Vector3 MathHelper::RotateTowardsIgnoreY(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    const Engine::Vector3 up(0, 1, 0);
    const float angle = Angle(IgnoreY(from), IgnoreY(to));
    // AngleDir can take the unflattened vectors because, with this up, the dot product keeps just
    // the Y part of the cross product, which depends on X and Z alone. Parallel or exactly
    // opposite directions give a sign of 0 and leave from unturned. t is not clamped, so values
    // above 1 turn past the target.
    return Engine::Quaternion::AngleAxis(angle * t * AngleDir(from, to, up), up) * from;
}

Engine::Vector3 MathHelper::ClosestPointOnLine(const Engine::Vector3& start, const Engine::Vector3& end,
                                               const Engine::Vector3& position) {
    const Engine::Vector3 line = end - start;
    const float squared = line.sqrMagnitude();
    if (squared == 0.0f) return start;
    // p is the projection's fraction along the segment: from (0, 0, 0) to (10, 0, 0), position (3,
    // 4, 0) gives 30 / 100 = 0.3, hence (3, 0, 0).
    const float p = Engine::Vector3::Dot(line, position - start) / squared;
    if (p <= 0.0f) return start;
    if (p >= 1.0f) return end;
    return start + line * p;
}

Engine::Vector3 MathHelper::ClosestPointEllipse(const Engine::Vector3& point, float a, float b) {
    // The ellipse is symmetric, so the fit runs in the positive quadrant and the signs are put
    // back at the end.
    const float px = std::fabs(point.x);
    const float pz = std::fabs(point.z);
    float tx = 0.70710677f;
    float ty = 0.70710677f;
    for (int round = 0; round < 3; ++round) {
        // ex and ez are the centre of curvature at the current guess. The point is projected onto
        // the circle of radius r around it, then divided by the semi-axes to give the next guess.
        const float ex = (a * a - b * b) * tx * tx * tx / a;
        const float ez = (b * b - a * a) * ty * ty * ty / b;
        const float rx = a * tx - ex;
        const float rz = b * ty - ez;
        const float r = std::sqrt(rx * rx + rz * rz);
        const float qx = px - ex;
        const float qz = pz - ez;
        const float q = std::sqrt(qx * qx + qz * qz);
        tx = Clamp((ex + qx * r / q) / a, 0.0f, 1.0f);
        ty = Clamp((ez + qz * r / q) / b, 0.0f, 1.0f);
        // Normalising puts the guess back on the ellipse, as (tx, ty) act as a cosine and sine.
        // For a = b = 2 and a point at x 3, z 4, the first round already gives (0.6, 0.8), hence x
        // 1.2, z 1.6.
        const float length = std::sqrt(tx * tx + ty * ty);
        tx /= length;
        ty /= length;
    }
    return {std::copysign(a * tx, point.x), point.y, std::copysign(b * ty, point.z)};
}

// Gives the bytes of the latest GetBytes call without writing, or zeros before the first one.
const std::array<std::uint8_t, 12>& MathHelper::memVector3() { return SharedBytes(); }

const std::array<std::uint8_t, 12>& MathHelper::GetBytes(const Engine::Vector3& v) {
    std::array<std::uint8_t, 12>& bytes = SharedBytes();
    std::memcpy(bytes.data(), &v.x, 4);
    std::memcpy(bytes.data() + 4, &v.y, 4);
    std::memcpy(bytes.data() + 8, &v.z, 4);
    return bytes;
}

Engine::Vector3 MathHelper::ToVector3(std::span<const std::uint8_t> bytes) {
    // Longer input is accepted and the bytes after the twelfth are ignored.
    if (bytes.size() < 12) throw Base::ArgumentException("A vector needs 12 bytes.");
    Engine::Vector3 v;
    std::memcpy(&v.x, bytes.data(), 4);
    std::memcpy(&v.y, bytes.data() + 4, 4);
    std::memcpy(&v.z, bytes.data() + 8, 4);
    return v;
}

Engine::Vector3 MathHelper::ToScreenPos(const Engine::Vector3& pos) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // On a 1920 pixel wide screen, x 1440 gives (0.75 - 0.5) * 2 = 0.5. The incoming z is dropped.
    return {(pos.x / width - 0.5f) * 2.0f, (pos.y / height - 0.5f) * 2.0f, 0.0f};
}

Engine::Vector2 MathHelper::ToUnscaledScreenPos(const Engine::Vector2& pos) {
    return {pos.x / static_cast<float>(Engine::Screen::width()), pos.y / static_cast<float>(Engine::Screen::height())};
}

bool MathHelper::IsVisibleByCamera(const Engine::Vector3& position, const Engine::Camera* camera) {
    if (camera == nullptr) return false;
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    const Engine::Rect& rect = camera->rect();
    // The depth test is needed because a point behind the camera can still project inside the
    // rectangle. Objects standing in between are not considered.
    return viewport.z > 0.0f && viewport.x >= rect.x && viewport.x < rect.xMax() && viewport.y >= rect.y &&
           viewport.y < rect.yMax();
}

}  // namespace Framework
