// The library's description in the type registry: every overload under its script name.

#include "framework/ui/utils/UIUtils.h"

#include <type_traits>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

namespace {

using E = QuorWin::QRWElement*;
using O = Engine::GameObject*;
using T = Engine::Transform*;
using W = ::Widgets::Widget*;
using V2 = const Engine::Vector2&;
using V3 = const Engine::Vector3&;

// One function over the four target kinds, each with the same trailing arguments.
// The argument types are given explicitly (a missing kind is nullptr).
template <class... A>
void OnEveryTarget(TypeBuilder<UIUtils>& t, const char* name, std::vector<std::string> rest,
                   void (*e)(E, std::type_identity_t<A>...), void (*o)(O, std::type_identity_t<A>...),
                   void (*tr)(T, std::type_identity_t<A>...), void (*w)(W, std::type_identity_t<A>...)) {
    auto names = [&](const char* first) {
        std::vector<std::string> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    t.StaticMethod(name, e, names("elt"));
    t.StaticMethod(name, o, names("obj"));
    if (tr) t.StaticMethod(name, tr, names("t"));
    if (w) t.StaticMethod(name, w, names("w"));
}

void DescribeGeometry(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    OnEveryTarget<bool>(t, "SetVisible", {"visible"}, &U::SetVisible, &U::SetVisible, &U::SetVisible, &U::SetVisible);
    OnEveryTarget<bool>(t, "SetEnabled", {"enabled"}, &U::SetEnabled, &U::SetEnabled, &U::SetEnabled, &U::SetEnabled);
    OnEveryTarget<float>(t, "SetX", {"val"}, &U::SetX, &U::SetX, &U::SetX, &U::SetX);
    OnEveryTarget<float>(t, "SetY", {"val"}, &U::SetY, &U::SetY, &U::SetY, &U::SetY);
    OnEveryTarget<float, float>(t, "SetPos", {"x", "y"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    OnEveryTarget<V3>(t, "SetPos", {"pos"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    OnEveryTarget<V2>(t, "SetPos", {"pos"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    t.StaticMethod("GetRelativePos", &U::GetRelativePos, {"item", "from"});
    OnEveryTarget<float>(t, "SetWidth", {"val"}, &U::SetWidth, &U::SetWidth, &U::SetWidth, &U::SetWidth);
    OnEveryTarget<float>(t, "SetHeight", {"val"}, &U::SetHeight, &U::SetHeight, &U::SetHeight, &U::SetHeight);
    OnEveryTarget<float, float>(t, "SetSize", {"w", "h"}, &U::SetSize, &U::SetSize, &U::SetSize, &U::SetSize);
    OnEveryTarget<float>(t, "SetLeftMargin", {"val"}, &U::SetLeftMargin, &U::SetLeftMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetRightMargin", {"val"}, &U::SetRightMargin, &U::SetRightMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetTopMargin", {"val"}, &U::SetTopMargin, &U::SetTopMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetBottomMargin", {"val"}, &U::SetBottomMargin, &U::SetBottomMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetScale", {"val"}, &U::SetScale, &U::SetScale, &U::SetScale, &U::SetScale);
    t.StaticMethod("SetScale", Overload<void(E, V3)>(&U::SetScale), {"elt", "val"});
    OnEveryTarget<float>(t, "SetRotation", {"val"}, &U::SetRotation, &U::SetRotation, &U::SetRotation, nullptr);
    OnEveryTarget<float, float, float>(t, "SetRotationXYZ", {"x", "y", "z"}, &U::SetRotationXYZ, &U::SetRotationXYZ,
                                       &U::SetRotationXYZ, nullptr);
    OnEveryTarget<float>(t, "SetRotationX", {"val"}, &U::SetRotationX, &U::SetRotationX, &U::SetRotationX, nullptr);
    OnEveryTarget<float>(t, "SetRotationY", {"val"}, &U::SetRotationY, &U::SetRotationY, &U::SetRotationY, nullptr);
    OnEveryTarget<float>(t, "SetRotationZ", {"val"}, &U::SetRotationZ, &U::SetRotationZ, &U::SetRotationZ, nullptr);
    OnEveryTarget<float>(t, "SetOpacity", {"opacity"}, &U::SetOpacity, &U::SetOpacity, &U::SetOpacity, &U::SetOpacity);
    t.StaticMethod("BringToFront", &U::BringToFront, {"elt"});
    t.StaticMethod("RecalculateDepthRec", &U::RecalculateDepthRec, {"elt"});
    t.StaticMethod("SetName", &U::SetName, {"elt", "newName"});
    t.StaticMethod("GetRealWidth", &U::GetRealWidth, {"elt"});
}

}  // namespace

void UIUtils::Reflect(TypeBuilder<UIUtils>& t) {
    t.Name("Framework.UI", "UIUtils").Static();
    DescribeGeometry(t);
}

}  // namespace Framework::UI
