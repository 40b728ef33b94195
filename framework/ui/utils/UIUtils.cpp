// The library's description in the type registry: every overload under its script name.

#include "framework/ui/utils/UIUtils.h"

#include <type_traits>

#include "core/util/Registration.h"
#include "framework/data/Color3Data.h"
#include "framework/data/Color4Data.h"
#include "framework/ui/toolkit/model/QRWColor.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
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
    // Puts the target's own name in front of the shared trailing names and returns a new list for
    // each entry. For SetPos with rest {"x", "y"}, names("elt") gives {"elt", "x", "y"} and
    // names("obj") gives {"obj", "x", "y"}. The names must stand in the order of the C++
    // parameters, so rest has to list one name per type in A.
    auto names = [&](const char* first) {
        std::vector<std::string> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // The element and scene-object forms are registered without a null test, so a family passed to
    // this helper must have both. A function that lacks either has to be registered on its own, as
    // GetRelativePos is.
    t.StaticMethod(name, e, names("elt"));
    t.StaticMethod(name, o, names("obj"));
    // A family without a transform or widget form passes nullptr here, and the entry is left out
    // instead of a null function being registered. The margins, for instance, end up with two
    // entries per name, and SetX with four.
    if (tr) t.StaticMethod(name, tr, names("t"));
    if (w) t.StaticMethod(name, w, names("w"));
}

// Each &U::Name stands for a whole overload set, and the types in angle brackets choose from it:
// with <float>, the four slots accept only (E, float), (O, float), (T, float) and (W, float).
// Because std::type_identity_t keeps A out of deduction, the list must be written out; a type that
// matches no overload fails to compile.
void DescribeGeometry(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    OnEveryTarget<bool>(t, "SetVisible", {"visible"}, &U::SetVisible, &U::SetVisible, &U::SetVisible, &U::SetVisible);
    OnEveryTarget<bool>(t, "SetEnabled", {"enabled"}, &U::SetEnabled, &U::SetEnabled, &U::SetEnabled, &U::SetEnabled);
    OnEveryTarget<float>(t, "SetX", {"val"}, &U::SetX, &U::SetX, &U::SetX, &U::SetX);
    OnEveryTarget<float>(t, "SetY", {"val"}, &U::SetY, &U::SetY, &U::SetY, &U::SetY);
    // SetPos goes in as three families under one script name, three targets each, so nine entries.
    // The number form has two trailing arguments; the two vector forms have the same count and the
    // same names and differ only in the argument's type. Widgets have no SetPos, hence the null
    // last slot.
    OnEveryTarget<float, float>(t, "SetPos", {"x", "y"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    OnEveryTarget<V3>(t, "SetPos", {"pos"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    OnEveryTarget<V2>(t, "SetPos", {"pos"}, &U::SetPos, &U::SetPos, &U::SetPos, nullptr);
    // This function has a single form, so its address is unambiguous and needs neither the family
    // helper nor Overload.
    t.StaticMethod("GetRelativePos", &U::GetRelativePos, {"item", "from"});
    OnEveryTarget<float>(t, "SetWidth", {"val"}, &U::SetWidth, &U::SetWidth, &U::SetWidth, &U::SetWidth);
    OnEveryTarget<float>(t, "SetHeight", {"val"}, &U::SetHeight, &U::SetHeight, &U::SetHeight, &U::SetHeight);
    OnEveryTarget<float, float>(t, "SetSize", {"w", "h"}, &U::SetSize, &U::SetSize, &U::SetSize, &U::SetSize);
    // Margins are declared for elements and scene objects only, so both optional slots are null in
    // the four margin families.
    OnEveryTarget<float>(t, "SetLeftMargin", {"val"}, &U::SetLeftMargin, &U::SetLeftMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetRightMargin", {"val"}, &U::SetRightMargin, &U::SetRightMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetTopMargin", {"val"}, &U::SetTopMargin, &U::SetTopMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetBottomMargin", {"val"}, &U::SetBottomMargin, &U::SetBottomMargin, nullptr, nullptr);
    OnEveryTarget<float>(t, "SetScale", {"val"}, &U::SetScale, &U::SetScale, &U::SetScale, &U::SetScale);
    // The vector form exists for elements alone and so cannot go through OnEveryTarget.
    // Overload<...> names the exact signature, which is needed to pick it from the five SetScale
    // functions; this is the fifth entry of that name.
    t.StaticMethod("SetScale", Overload<void(E, V3)>(&U::SetScale), {"elt", "val"});
    // Rotation has no widget form, so the last slot is null here and in the four rotation families
    // that follow.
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

using C = const Engine::Color&;
using C3 = UIUtils::C3;
using C4 = UIUtils::C4;
using S = const std::string&;

// One function over the four colour forms, each after the same leading arguments.
template <class... A>
void OnEveryColor(TypeBuilder<UIUtils>& t, const char* name, const std::vector<std::string>& names,
                  void (*c)(std::type_identity_t<A>..., C), void (*c3)(std::type_identity_t<A>..., C3),
                  void (*c4)(std::type_identity_t<A>..., C4), void (*s)(std::type_identity_t<A>..., S)) {
    // Unlike OnEveryTarget, this helper takes the complete name list, leading arguments and colour
    // together, and uses it unchanged for all four entries. With A = E, S the text form is void(E,
    // S, S), matching {"elt", "childName", "color"}. None of the four pointers is tested, so a
    // function that lacks one of the colour forms must be registered separately.
    t.StaticMethod(name, c, names);
    t.StaticMethod(name, c3, names);
    t.StaticMethod(name, c4, names);
    t.StaticMethod(name, s, names);
}

// The bracketed types are the arguments that come before the colour, and they select the
// overloads. SetColor gets six families of four plus the QRWColor form, 25 entries in all. The
// const char* overloads in the header match none of the four slots and get no entry; texts arrive
// through the std::string form.
void DescribeColors(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    t.StaticMethod("GetColor", &U::GetColor, {"obj"});
    OnEveryColor<E>(t, "SetColor", {"elt", "color"}, &U::SetColor, &U::SetColor, &U::SetColor, &U::SetColor);
    // Only elements accept a QRWColor, so this form stands outside the four-colour helper.
    t.StaticMethod("SetColor", Overload<void(E, const QuorWin::QRWColor&)>(&U::SetColor), {"elt", "color"});
    // The forms with childName exist for elements and scene objects only. Their text variant takes
    // two strings after the target, so it differs from the plain text form by its argument count,
    // three against two.
    OnEveryColor<E, S>(t, "SetColor", {"elt", "childName", "color"}, &U::SetColor, &U::SetColor, &U::SetColor,
                       &U::SetColor);
    OnEveryColor<O>(t, "SetColor", {"obj", "color"}, &U::SetColor, &U::SetColor, &U::SetColor, &U::SetColor);
    OnEveryColor<T>(t, "SetColor", {"t", "color"}, &U::SetColor, &U::SetColor, &U::SetColor, &U::SetColor);
    OnEveryColor<O, S>(t, "SetColor", {"obj", "childName", "color"}, &U::SetColor, &U::SetColor, &U::SetColor,
                       &U::SetColor);
    OnEveryColor<W>(t, "SetColor", {"w", "color"}, &U::SetColor, &U::SetColor, &U::SetColor, &U::SetColor);
    OnEveryColor<E>(t, "SetTextColor", {"elt", "color"}, &U::SetTextColor, &U::SetTextColor, &U::SetTextColor,
                    &U::SetTextColor);
    OnEveryColor<O>(t, "SetTextColor", {"obj", "color"}, &U::SetTextColor, &U::SetTextColor, &U::SetTextColor,
                    &U::SetTextColor);
    OnEveryColor<T>(t, "SetTextColor", {"t", "color"}, &U::SetTextColor, &U::SetTextColor, &U::SetTextColor,
                    &U::SetTextColor);
    OnEveryColor<W>(t, "SetTextColor", {"w", "color"}, &U::SetTextColor, &U::SetTextColor, &U::SetTextColor,
                    &U::SetTextColor);
    // The gradient has no four-colour family: the element form takes two texts and the
    // scene-object form two engine colours, so each is picked by its full signature.
    t.StaticMethod("SetGradientColor", Overload<void(E, S, S)>(&U::SetGradientColor),
                   {"elt", "topColor", "bottomColor"});
    t.StaticMethod("SetGradientColor", Overload<void(O, C, C)>(&U::SetGradientColor),
                   {"obj", "colorTop", "colorBottom"});
    OnEveryColor<E>(t, "SetStrokeColor", {"elt", "color"}, &U::SetStrokeColor, &U::SetStrokeColor,
                    &U::SetStrokeColor, &U::SetStrokeColor);
}

// A view of the array's elements, not a copy, so it must not outlive the array. The lambdas below
// use it only within the call they forward; an empty array gives an empty span.
std::span<const Any> Span(const Array<Any>& a) { return {a.begin(), a.Length()}; }

// The variadic functions take a std::span, while their registered forms receive an Array<Any>, so
// a small lambda converts the last argument with Span and forwards the rest unchanged. Each entry
// that ends in "args" is followed directly by ParamArray(); keep the two together when inserting
// or moving entries in the chain. A lambda has one signature, so these entries need no Overload.
void DescribeTexts(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using Rest = const Array<Any>&;
    t.StaticMethod("SetText", Overload<void(E, const Any&)>(&U::SetText), {"elt", "obj"})
        .StaticMethod("SetText", [](E elt, S text, Rest args) { U::SetText(elt, text, Span(args)); },
                      {"elt", "text", "args"})
        .ParamArray()
        .StaticMethod("SetTextImpl",
                      [](E elt, bool localized, S text, Rest args) { U::SetTextImpl(elt, localized, text, Span(args)); },
                      {"elt", "isAlreadyLocalized", "text", "args"})
        .ParamArray()
        .StaticMethod("SetTextSimple", &U::SetTextSimple, {"elt", "text"})
        .StaticMethod("GetText", &U::GetText, {"elt"})
        .StaticMethod("SetFontStyle", &U::SetFontStyle, {"elt", "style"})
        .StaticMethod("TextLooksEmpty", &U::TextLooksEmpty, {"str"})
        .StaticMethod("SetDefaultText", Overload<void(E, const Any&)>(&U::SetDefaultText), {"elt", "obj"})
        .StaticMethod("SetDefaultText", [](E elt, S text, Rest args) { U::SetDefaultText(elt, text, Span(args)); },
                      {"elt", "text", "args"})
        .ParamArray()
        .StaticMethod("SetDefaultText",
                      [](E elt, bool localized, S text, Rest args) {
                          // The four arguments select the overload with the flag; the entry before
                          // it forwards three and reaches the one without.
                          U::SetDefaultText(elt, localized, text, Span(args));
                      },
                      {"elt", "isAlreadyLocalized", "text", "args"})
        .ParamArray()
        .StaticMethod("SetLocalizationFromKeys",
                      [](E elt, S text, Rest args) { U::SetLocalizationFromKeys(elt, text, Span(args)); },
                      {"elt", "text", "args"})
        .ParamArray()
        .StaticMethod("GetLocalizationFromKeys",
                      [](S text, Rest args) { return U::GetLocalizationFromKeys(text, Span(args)); }, {"text", "args"})
        .ParamArray()
        .StaticMethod("SetLocalizationFromIndexes",
                      [](E elt, S text, Rest args) { U::SetLocalizationFromIndexes(elt, text, Span(args)); },
                      {"elt", "text", "args"})
        .ParamArray();
}

void DescribeImages(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    // The two shader properties are given as getter functions, so no shader is looked up during
    // registration. SetAdditive repeats its default, true for isX2, because a C++ default argument
    // is not part of a function pointer. The signatures in Overload include the return type:
    // SetTexture returns bool for an element but void for a scene object or transform, and
    // changing one in the header means changing it here.
    t.StaticProperty("UnlitTransparentGreyscale", &U::UnlitTransparentGreyscale)
        .StaticProperty("UnlitTransparentColored", &U::UnlitTransparentColored)
        .StaticMethod("SetSprite", Overload<void(E, S, S)>(&U::SetSprite), {"elt", "atlasPath", "spriteName"})
        .StaticMethod("SetSprite", Overload<void(O, S, S)>(&U::SetSprite), {"obj", "atlasPath", "spriteName"})
        .StaticMethod("SetSprite", Overload<void(T, S, S)>(&U::SetSprite), {"t", "atlasPath", "spriteName"})
        .StaticMethod("FitImageAspect", &U::FitImageAspect, {"elt"})
        .StaticMethod("SetImage", Overload<bool(E, S)>(&U::SetImage), {"elt", "imagePath"})
        .StaticMethod("SetTexture", Overload<bool(E, Engine::Texture2D*)>(&U::SetTexture), {"elt", "texture"})
        .StaticMethod("SetMaterial", Overload<void(E, S)>(&U::SetMaterial), {"elt", "matPath"})
        .StaticMethod("SetMaterial", Overload<void(E, Engine::Material*)>(&U::SetMaterial), {"elt", "mat"})
        .StaticMethod("SetMaterial", Overload<void(O, Engine::Material*)>(&U::SetMaterial), {"obj", "mat"})
        .StaticMethod("SetGrayscale", Overload<void(E, bool)>(&U::SetGrayscale), {"imageElt", "enabled"})
        .StaticMethod("SetGrayscale", Overload<void(E, float)>(&U::SetGrayscale), {"imageElt", "grayscale"})
        .StaticMethod("SetAdditive", &U::SetAdditive, {"imageElt", "enabled", "isX2"}, {Any(true)})
        .StaticMethod("SetShader", &U::SetShader, {"imageElt", "shaderPath"})
        .StaticMethod("SetFilledType", &U::SetFilledType, {"sender", "fillType"})
        .StaticMethod("SetFillAmount", &U::SetFillAmount, {"sender", "percentage"})
        .StaticMethod("MakePixelPerfectWithRatio", &U::MakePixelPerfectWithRatio, {"image", "Ratio"})
        .StaticMethod("SetImage", Overload<bool(O, S)>(&U::SetImage), {"t", "imagePath"})
        .StaticMethod("SetImage", Overload<bool(T, S)>(&U::SetImage), {"t", "imagePath"})
        .StaticMethod("SetTexture", Overload<void(O, Engine::Texture2D*)>(&U::SetTexture), {"t", "texture"})
        .StaticMethod("SetTexture", Overload<void(T, Engine::Texture2D*)>(&U::SetTexture), {"t", "texture"})
        .StaticMethod("SetProgress", Overload<void(E, float)>(&U::SetProgress), {"elt", "ratio"})
        .StaticMethod("SetProgress", Overload<void(E, float, float)>(&U::SetProgress), {"elt", "value", "target"})
        .StaticMethod("SetProgress", Overload<void(O, float)>(&U::SetProgress), {"obj", "ratio"})
        .StaticMethod("SetProgress", Overload<void(O, float, float)>(&U::SetProgress), {"obj", "current", "target"})
        .StaticMethod("SetProgressionColor", &U::SetProgressionColor, {"elt", "color"});
}

}  // namespace

// Fills a single type entry: every helper called here adds to the same builder, so overloads of
// one name may come from different helpers.
void UIUtils::Reflect(TypeBuilder<UIUtils>& t) {
    t.Name("Framework.UI", "UIUtils").Static();
    DescribeGeometry(t);
    DescribeTexts(t);
    DescribeColors(t);
    DescribeImages(t);
    // These five are static members declared in the header, not local helpers, because functions
    // in this file's unnamed namespace cannot be reached from another source file, nor the other
    // way round. A new family of that kind needs its declaration there and its call here, or its
    // entries are not added by this function.
    ReflectConversions(t);
    ReflectCreation(t);
    ReflectArrangement(t);
    ReflectBindings(t);
    ReflectSceneObjects(t);
}

}  // namespace Framework::UI
