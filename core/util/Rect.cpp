#include "core/util/Rect.h"

#include <cmath>

#include "core/util/internal/EqualsAsValueEquality.h"
#include "core/util/internal/FloatHash.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"

namespace Framework::Geometry {

namespace {

bool SameField(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

Rect Rect::OrderMinMax(Rect rect) {
    if (rect.xMax() < rect.xMin()) {
        const float oldXMin = rect.m_XMin;
        const float oldXMax = rect.xMax();
        rect.m_XMin = oldXMax;
        rect.m_Width = oldXMin - oldXMax;
    }
    if (rect.yMax() < rect.yMin()) {
        const float oldYMin = rect.m_YMin;
        const float oldYMax = rect.yMax();
        rect.m_YMin = oldYMax;
        rect.m_Height = oldYMin - oldYMax;
    }
    return rect;
}

bool Rect::Equals(const Rect& other) const {
    return SameField(m_XMin, other.m_XMin) && SameField(m_YMin, other.m_YMin) && SameField(m_Width, other.m_Width) &&
           SameField(m_Height, other.m_Height);
}

std::int32_t Rect::GetHashCode() const {
    using Framework::Internal::FloatHash;
    // Left shift on the unsigned pattern; right shifts propagate the sign.
    const auto shiftLeft2 = [](std::int32_t v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << 2);
    };
    return FloatHash(m_XMin) ^ shiftLeft2(FloatHash(m_Width)) ^ (FloatHash(m_YMin) >> 2) ^ (FloatHash(m_Height) >> 1);
}

std::string Rect::ToString(std::string_view format, const Base::Culture& culture) const {
    if (format.empty()) format = "F2";
    const auto text = [&](float v) { return Base::FormatArg(v).ToString(format, culture); };
    return "(x:" + text(m_XMin) + ", y:" + text(m_YMin) + ", width:" + text(m_Width) + ", height:" + text(m_Height) +
           ")";
}

std::string Rect::ToString(std::string_view format) const { return ToString(format, Base::Culture::Invariant()); }

std::string Rect::ToString() const { return ToString(std::string_view(), Base::Culture::Invariant()); }

}  // namespace Framework::Geometry

namespace Framework {

void TypeDescription<Geometry::Rect>::Describe(TypeBuilder<Geometry::Rect>& t) {
    using Geometry::Rect;
    t.Name("Framework.Geometry", "Rect").ValueType();
    // The registry's value equality of a boxed rectangle is Equals (NaN equal to NaN).
    Internal::UseEqualsAsValueEquality<Rect>(t.Info());
    t.Property("x", &Rect::x, &Rect::SetX)
        .Property("y", &Rect::y, &Rect::SetY)
        .Property("xMin", &Rect::xMin, &Rect::SetXMin)
        .Property("yMin", &Rect::yMin, &Rect::SetYMin)
        .Property("xMax", &Rect::xMax, &Rect::SetXMax)
        .Property("yMax", &Rect::yMax, &Rect::SetYMax)
        .Property("width", &Rect::width, &Rect::SetWidth)
        .Property("height", &Rect::height, &Rect::SetHeight);
}

}  // namespace Framework
