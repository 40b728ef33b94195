// Conversions and formatting: padded and grouped numbers, vector texts, screen, viewport and
// layout coordinates, the degree factor, the script wrapper and tweens' debug ids.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Parse.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweener.h"

namespace Framework::UI {

namespace {

// The invariant conventions with one space between digit groups.
const Base::Culture& SpaceGroupedCulture() {
    // The local static is built on the first call and shared by later ones, so callers get a
    // reference that stays valid. Only the group separator differs from the invariant number
    // format; the group sizes and the date format are taken over as they are.
    static const Base::Culture culture = [] {
        Base::Culture::NumberFormat numbers = Base::Culture::Invariant().Numbers();
        numbers.groupSeparator = " ";
        return Base::Culture("", numbers, Base::Culture::Invariant().Dates());
    }();
    return culture;
}

// The window manager's layout size, (0, 0) without one.
Engine::Vector2 LayoutSize() {
    const auto* manager = QuorWin::QRWWindowManager::Instance();
    // With a zero size the conversions below don't fail: each x and y they compute comes out as 0.
    if (!manager) return {};
    const auto size = manager->LayoutSize();
    return {size.x, size.y};
}

// a / b, 0 for a zero b.
float ConversionRatio(float a, float b) { return b != 0 ? a / b : 0.0f; }

}  // namespace

// Pads with zeros between the sign and the digits. The sign takes one of the places asked for:
// with "-" as the sign, (-7, 4) has 4 - 1 - 1 = 2 places left and gives "-007". A number already
// longer than digitsCount is returned whole.
std::string UIUtils::FormatNumberWithZeros(int i, int digitsCount) {
    // Widened to 64 bits first, because negating the smallest int would overflow in 32.
    const std::int64_t value = i;
    std::string digits = Base::FormatArg(value < 0 ? -value : value).ToString();
    const std::string sign = value < 0 ? Base::Culture::Current().NegativeSign() : std::string();
    const std::int64_t room = static_cast<std::int64_t>(digitsCount) - static_cast<std::int64_t>(sign.size()) -
                              static_cast<std::int64_t>(digits.size());
    if (room > 0) digits.insert(0, static_cast<std::size_t>(room), '0');
    return sign + digits;
}

// Rounds by way of text: 123456789 is written as 1.234568E+008, read back as 123456800 and grouped
// as "123 456 800". The value is read back as a double, so turning it into a float again can't
// bring other digits in.
std::string UIUtils::FormatBigNumber(float number) {
    // A float carries seven significant digits; the digits past them are written as zeros.
    const std::string seven = Base::FormatWith(Base::Culture::Invariant(), "{0:E6}", {number});
    const double rounded = Base::ParseDouble(seven, Base::Culture::Invariant());
    return Base::FormatWith(SpaceGroupedCulture(), "{0:N0}", {rounded});
}

// Reads "1,2,3" or "(1,2,3)"; the parentheses are dropped only when both are there. The result is
// empty, with a warning logged, when a part is missing or isn't a number, so callers must check it
// before use.
std::optional<Engine::Vector3> UIUtils::StringToVector3(const std::string& sVector) {
    std::string_view text = sVector;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    float parts[3] = {};
    std::size_t start = 0;
    for (float& part : parts) {
        // Start passes the end of the text only after a part that had no comma behind it. For
        // "1,2" it becomes 4 after the second part, with a length of 3, and the third round stops
        // here. For "1,2," it equals the length, and an empty third part goes to the parser.
        if (start > text.size()) {
            Log::WarningCategory("UIUtils", "StringToVector3: fewer than three parts in \"{0}\"", sVector);
            return std::nullopt;
        }
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::optional<float> value = Base::TryParseFloat(text.substr(start, end - start));
        if (!value) {
            Log::WarningCategory("UIUtils", "StringToVector3: \"{0}\" is not three numbers", sVector);
            return std::nullopt;
        }
        part = *value;
        start = end + 1;
    }
    // The third part ends at the next comma, if there is one, and nothing behind that comma is
    // read.
    return Engine::Vector3(parts[0], parts[1], parts[2]);
}

// Viewport coordinates run from 0 to 1, while the layout has its origin in the centre. In a layout
// of 1000 by 600, (0.75, 0.25) becomes (250, -150). With origineTop, v.y is measured downwards
// from the top edge and the same input gives (250, 150). z passes through.
Engine::Vector3 UIUtils::ConvertViewportToUI(const Engine::Vector3& v, bool origineTop) {
    const Engine::Vector2 l = LayoutSize();
    const float y = origineTop ? l.y / 2 - l.y * v.y : l.y * v.y - l.y / 2;
    return {l.x * v.x - l.x / 2, y, v.z};
}

Engine::Vector2 UIUtils::ConvertScreenToUI(const Engine::Vector2& v) {
    const Engine::Vector2 l = LayoutSize();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The pixel position becomes a fraction of the screen, is stretched to the layout and shifted
    // by half of it: x = 1500 on a screen 2000 wide with a layout 1000 wide gives 750 - 500 = 250.
    // An axis whose screen size is 0 answers 0 instead of dividing by it.
    return {w != 0 ? v.x / w * l.x - l.x / 2 : 0.0f, h != 0 ? v.y / h * l.y - l.y / 2 : 0.0f};
}

Engine::Vector3 UIUtils::ConvertScreenToUI(const Engine::Vector3& v) {
    const Engine::Vector2 ui = ConvertScreenToUI(Engine::Vector2(v.x, v.y));
    return {ui.x, ui.y, v.z};
}

Engine::Vector2 UIUtils::ConvertUIToScreen(const Engine::Vector2& v) {
    const Engine::Vector2 l = LayoutSize();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The reverse of ConvertScreenToUI: 250 in a layout 1000 wide is (250 + 500) / 1000 = 0.75, or
    // pixel 1500 of 2000. The half is added before dividing, since the fraction counts from the
    // edge and not from the centre.
    return {ConversionRatio(v.x + l.x / 2, l.x) * w, ConversionRatio(v.y + l.y / 2, l.y) * h};
}

Engine::Vector3 UIUtils::ConvertUIToScreen(const Engine::Vector3& v) {
    const Engine::Vector2 screen = ConvertUIToScreen(Engine::Vector2(v.x, v.y));
    return {screen.x, screen.y, v.z};
}

// The line break before the closing brace matters: without it, an input ending in a line comment
// would swallow the brace.
std::string UIUtils::GetRunScript(const std::string& input) { return "void runScript(){\n" + input + "\n}"; }

std::string UIUtils::FormatWithArgs(const std::string& text, Args args) {
    // Without arguments the text isn't treated as a format at all, so braces in it stay as they
    // are and can't raise a format error.
    if (args.empty()) return text;
    std::vector<Base::FormatArg> values;
    values.reserve(args.size());
    // Each argument is turned into text first, so a placeholder formats a string and not the
    // original value.
    for (const Any& a : args) values.emplace_back(a.ToString());
    return Base::Format(text, values);
}

bool UIUtils::SetDebugId(const std::shared_ptr<Tween::Tweener>& tween, const std::string& text, Args args) {
    if (!tween) return false;
    try {
        // The text is formatted before SetTextId is called, so a text that doesn't fit its
        // arguments leaves the tween's id unchanged. Only format errors end in false here; other
        // exceptions reach the caller.
        tween->SetTextId(FormatWithArgs(text, args));
    } catch (const Base::FormatException& e) {
        Log::ErrorCategory("UIUtils", "SetDebugId: \"{0}\" does not fit its arguments ({1})", text, e.what());
        return false;
    }
    return true;
}

void UIUtils::ReflectConversions(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using V2 = const Engine::Vector2&;
    using V3 = const Engine::Vector3&;
    // Overloaded methods need Overload to pick one signature, as a bare member name would be
    // ambiguous. The names in braces follow the parameter order, and the trailing Any values are
    // defaults for the last parameters.
    t.StaticMethod("FormatNumberWithZeros", &U::FormatNumberWithZeros, {"i", "digitsCount"})
        .StaticMethod("FormatBigNumber", &U::FormatBigNumber, {"number"})
        .StaticMethod("StringToVector3", &U::StringToVector3, {"sVector"})
        .StaticMethod("ConvertViewportToUI", &U::ConvertViewportToUI, {"v", "origineTop"}, {Any(false)})
        .StaticMethod("ConvertScreenToUI", Overload<Engine::Vector2(V2)>(&U::ConvertScreenToUI), {"v"})
        .StaticMethod("ConvertScreenToUI", Overload<Engine::Vector3(V3)>(&U::ConvertScreenToUI), {"v"})
        .StaticMethod("ConvertUIToScreen", Overload<Engine::Vector2(V2)>(&U::ConvertUIToScreen), {"v"})
        .StaticMethod("ConvertUIToScreen", Overload<Engine::Vector3(V3)>(&U::ConvertUIToScreen), {"v"})
        .StaticMethod("Deg2Rad", &U::Deg2Rad)
        .StaticMethod("GetRunScript", &U::GetRunScript, {"input"})
        .StaticMethod("SetDebugId",
                      [](const std::shared_ptr<Tween::Tweener>& tween, const std::string& text,
                         const Array<Any>& args) {
                          // The script side passes an array, so the lambda builds Args from its
                          // start and length. The array outlives the call, which keeps that range
                          // valid.
                          return U::SetDebugId(tween, text, Args(args.begin(), args.Length()));
                      },
                      {"tween", "text", "args"})
        .ParamArray();
}

}  // namespace Framework::UI
