#pragma once
// An axis-aligned rectangle given by its minimum corner and its size, in single-precision
// floats; the framework's own (distinct from the engine's). Width and height may be
// negative: nothing keeps them in order.
//
// Writing an edge keeps the opposite edge (SetXMin keeps the right edge, SetXMax the left
// one); writing x, y or the position moves the rectangle and keeps its size; writing the
// centre keeps the size. Contains is half-open (the minimum edges belong to the rectangle,
// the maximum edges do not) and Overlaps is strict (sharing an edge is no overlap).
//
// `==` compares the four fields with plain float equality (NaN equals nothing); Equals
// counts a NaN equal to a NaN. The text form is "(x:{0}, y:{1}, width:{2}, height:{3})"
// with each field in "F2" under the invariant culture unless a format and a culture are
// given.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "core/util/Vector2.h"

namespace Base {
class Culture;
}

namespace Framework::Geometry {

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : m_XMin(x), m_YMin(y), m_Width(width), m_Height(height) {}
    // The minimum corner and the size.
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    // The rectangle (xmin, ymin, xmax - xmin, ymax - ymin).
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    void Set(float x, float y, float width, float height) {
        m_XMin = x;
        m_YMin = y;
        m_Width = width;
        m_Height = height;
    }

    float x() const { return m_XMin; }
    void SetX(float v) { m_XMin = v; }
    float y() const { return m_YMin; }
    void SetY(float v) { m_YMin = v; }
    float xMin() const { return m_XMin; }
    void SetXMin(float v) {
        m_Width = (m_Width + m_XMin) - v;
        m_XMin = v;
    }
    float yMin() const { return m_YMin; }
    void SetYMin(float v) {
        m_Height = (m_Height + m_YMin) - v;
        m_YMin = v;
    }
    float xMax() const { return m_Width + m_XMin; }
    void SetXMax(float v) { m_Width = v - m_XMin; }
    float yMax() const { return m_Height + m_YMin; }
    void SetYMax(float v) { m_Height = v - m_YMin; }
    float width() const { return m_Width; }
    void SetWidth(float v) { m_Width = v; }
    float height() const { return m_Height; }
    void SetHeight(float v) { m_Height = v; }
    Vector2 position() const { return {m_XMin, m_YMin}; }
    void SetPosition(Vector2 v) {
        m_XMin = v.x;
        m_YMin = v.y;
    }
    Vector2 size() const { return {m_Width, m_Height}; }
    void SetSize(Vector2 v) {
        m_Width = v.x;
        m_Height = v.y;
    }
    Vector2 min() const { return {m_XMin, m_YMin}; }
    // Keeps the maximum corner.
    void SetMin(Vector2 v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    Vector2 max() const { return {xMax(), yMax()}; }
    // Keeps the minimum corner.
    void SetMax(Vector2 v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }
    Vector2 center() const { return {m_XMin + m_Width * 0.5f, m_YMin + m_Height * 0.5f}; }
    // Keeps the size.
    void SetCenter(Vector2 v) {
        m_XMin = v.x - m_Width * 0.5f;
        m_YMin = v.y - m_Height * 0.5f;
    }

    // xMin <= x < xMax and yMin <= y < yMax (false with a NaN).
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Strict overlap: rectangles that only share an edge do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    // With `allowInverse`, both rectangles are first put in order (negative sizes turned
    // round) for the test.
    bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }

    // The four fields compared with NaN equal to NaN (and +0 equal to -0).
    bool Equals(const Rect& other) const;
    std::int32_t GetHashCode() const;

    std::string ToString(std::string_view format, const Base::Culture& culture) const;
    std::string ToString(std::string_view format) const;
    std::string ToString() const;

    friend bool operator==(const Rect& a, const Rect& b) {
        return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    static Rect OrderMinMax(Rect rect);

    float m_XMin = 0;
    float m_YMin = 0;
    float m_Width = 0;
    float m_Height = 0;
};

}  // namespace Framework::Geometry

template <>
struct Framework::TypeDescription<Framework::Geometry::Rect> {
    static void Describe(TypeBuilder<Framework::Geometry::Rect>& t);
};
