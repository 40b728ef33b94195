// Colours: the colour of elements, scene objects and widgets, text colours, text gradients
// and outlines.

#include <memory>

#include "framework/data/Color3Data.h"
#include "framework/data/Color4Data.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWColor.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/ui/utils/internal/SceneLinks.h"
#include "framework/util/ColorHelper.h"
#include "platform/engine/ColorUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

using Engine::Color;
using Internal::ObjectOf;
using Internal::WidgetOn;
using QuorWin::QRWButton;
using QuorWin::QRWLabel;

namespace {

// The record is taken by reference, so a null Color3Data has to be caught before this call. The
// Color4Data form takes a pointer and passes null on to ColorHelper.
Color Convert(const Data::Color3Data& c) { return ColorHelper::ToColor(&c); }
Color Convert(const Data::Color4Data* c) { return ColorHelper::ToColor(c); }
Color Convert(const std::string& c) { return ColorHelper::ToColor(c); }

// Runs `apply` with the engine colour of a record or a text, skipping the forms that do
// nothing (a null Color3Data, a null or empty text).
template <class Apply>
void WithColor(UIUtils::C3 color, Apply&& apply) {
    // A null record means "leave the colour as it is", so `apply` does not run.
    if (color) apply(Convert(*color));
}
template <class Apply>
void WithColor(UIUtils::C4 color, Apply&& apply) {
    // There is no null check here: `apply` runs in every case, with whatever colour ColorHelper
    // gives for a null record.
    apply(Convert(color));
}
template <class Apply>
void WithColor(const std::string& color, Apply&& apply) {
    if (!color.empty()) apply(Convert(color));
}

// A null object and a child that is not found both give null, so callers need a single check.
Engine::GameObject* ChildObject(Engine::GameObject* obj, const std::string& childName) {
    Engine::Transform* found = obj ? obj->transform()->Find(childName) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// The text is passed in separately because the callers format it differently. It is recorded on
// the element and the colour goes to the scene object, so the two stay in step. An element without
// a scene object still gets the text.
void ColorElement(QuorWin::QRWElement* elt, const Color& color, std::string text) {
    if (!elt) return;
    elt->Color = std::move(text);
    UIUtils::SetColor(elt->SceneObject(), color);
}

}  // namespace

// ---- SetColor ---------------------------------------------------------------------------------

Color UIUtils::GetColor(GameObject* obj) {
    auto* widget = WidgetOn(obj);
    // White stands for "no widget", so a caller cannot tell it from a widget that really is white.
    return widget ? widget->color() : Color::white();
}

// Every element, child, transform and widget form ends up here. Each kind of component on the
// object is handled on its own, so one object can have its widget, button and input all coloured
// in the same call.
void UIUtils::SetColor(GameObject* obj, const Color& color) {
    if (!obj) return;
    if (auto* widget = obj->GetComponent<::Widgets::Widget>()) widget->SetColor(color);
    if (auto* button = obj->GetComponent<::Widgets::Button>()) {
        // Default, hover and pressed get the same colour, so the button no longer changes colour
        // between these states.
        button->SetDefaultColor(color);
        button->SetHover(color);
        button->SetPressed(color);
        // Both ends of the tween are set, so a tween that plays later does not bring an old colour
        // back. This happens only on objects that also have a button.
        if (auto* tween = obj->GetComponent<::Widgets::TweenColor>()) {
            tween->SetFrom(color);
            tween->SetTo(color);
        }
    }
    if (auto* input = obj->GetComponent<::Widgets::Input>()) input->SetActiveTextColor(color);
}
void UIUtils::SetColor(GameObject* obj, C3 color) {
    WithColor(color, [&](const Color& c) { SetColor(obj, c); });
}
void UIUtils::SetColor(GameObject* obj, C4 color) {
    WithColor(color, [&](const Color& c) { SetColor(obj, c); });
}
void UIUtils::SetColor(GameObject* obj, const std::string& color) {
    WithColor(color, [&](const Color& c) { SetColor(obj, c); });
}

void UIUtils::SetColor(QRWElement* elt, const Color& color) {
    // The element records the RGB text, without alpha, while the scene object receives the full
    // colour.
    ColorElement(elt, color, Engine::ColorUtility::ToHtmlStringRGB(color));
}
void UIUtils::SetColor(QRWElement* elt, C3 color) {
    WithColor(color, [&](const Color& c) { SetColor(elt, c); });
}
void UIUtils::SetColor(QRWElement* elt, C4 color) {
    WithColor(color, [&](const Color& c) { SetColor(elt, c); });
}
void UIUtils::SetColor(QRWElement* elt, const std::string& color) {
    WithColor(color, [&](const Color& c) { SetColor(elt, c); });
}
void UIUtils::SetColor(QRWElement* elt, const QuorWin::QRWColor& color) {
    // The colour is converted once, so the recorded text and the scene object come from the same
    // value. The text is made by QRWUtils here, not by ColorUtility as in the Color form.
    const Color c = color;
    ColorElement(elt, c, QuorWin::QRWUtils::ColorToString(c));
}

namespace {

// The colour type is left open, so the matching SetColor overload is chosen for the child, and
// null or empty colours follow that overload's rule. A child that is not found is skipped
// silently.
template <class C>
void SetChildColor(QuorWin::QRWElement* elt, const std::string& childName, const C& color) {
    if (!elt) return;
    if (auto child = elt->FindChild(childName, true)) UIUtils::SetColor(child.get(), color);
}
// This variant searches the scene objects and not the elements, so no element's recorded Color
// changes.
template <class C>
void SetChildColor(Engine::GameObject* obj, const std::string& childName, const C& color) {
    if (Engine::GameObject* child = ChildObject(obj, childName)) UIUtils::SetColor(child, color);
}

}  // namespace

void UIUtils::SetColor(QRWElement* elt, const std::string& childName, const Color& color) {
    SetChildColor(elt, childName, color);
}
// The record pointer is passed through unconverted. A null Color3Data therefore does nothing even
// when the child exists, while a null Color4Data is still converted and applied.
void UIUtils::SetColor(QRWElement* elt, const std::string& childName, C3 color) { SetChildColor(elt, childName, color); }
void UIUtils::SetColor(QRWElement* elt, const std::string& childName, C4 color) { SetChildColor(elt, childName, color); }
void UIUtils::SetColor(QRWElement* elt, const std::string& childName, const std::string& color) {
    SetChildColor(elt, childName, color);
}
void UIUtils::SetColor(GameObject* obj, const std::string& childName, const Color& color) {
    SetChildColor(obj, childName, color);
}
void UIUtils::SetColor(GameObject* obj, const std::string& childName, C3 color) { SetChildColor(obj, childName, color); }
void UIUtils::SetColor(GameObject* obj, const std::string& childName, C4 color) { SetChildColor(obj, childName, color); }
void UIUtils::SetColor(GameObject* obj, const std::string& childName, const std::string& color) {
    SetChildColor(obj, childName, color);
}

// Transform forms colour the scene object only. An element that owns the object keeps its old
// recorded Color.
void UIUtils::SetColor(Transform* t, const Color& color) { SetColor(ObjectOf(t), color); }
void UIUtils::SetColor(Transform* t, C3 color) { SetColor(ObjectOf(t), color); }
void UIUtils::SetColor(Transform* t, C4 color) { SetColor(ObjectOf(t), color); }
void UIUtils::SetColor(Transform* t, const std::string& color) { SetColor(ObjectOf(t), color); }
// The call goes through the widget's object, so a button or an input on the same object is
// coloured too, not just the widget passed in.
void UIUtils::SetColor(Widget* w, const Color& color) { SetColor(ObjectOf(w), color); }
void UIUtils::SetColor(Widget* w, C3 color) { SetColor(ObjectOf(w), color); }
void UIUtils::SetColor(Widget* w, C4 color) { SetColor(ObjectOf(w), color); }
void UIUtils::SetColor(Widget* w, const std::string& color) { SetColor(ObjectOf(w), color); }

// ---- SetTextColor -----------------------------------------------------------------------------

void UIUtils::SetTextColor(QRWElement* elt, const Color& color) {
    if (!elt) return;
    // Labels and buttons store the colour as text, so it is converted once for both branches. The
    // stored text has no alpha.
    const std::string text = Engine::ColorUtility::ToHtmlStringRGB(color);
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) {
        // The colour is stored first and UpdateWidgets called after it, so that the refresh works
        // with the new value.
        label->SetTextColor(text);
        label->UpdateWidgets();
    } else if (auto* button = dynamic_cast<QRWButton*>(elt)) {
        button->SetTextColor(text);
        // A button may have no caption label. The colour is then stored on the button alone.
        if (QRWLabel* caption = button->Label()) caption->UpdateWidgets();
    }
    // This runs for any element, so one that is neither label nor button still has its scene
    // object's text coloured. It comes after the refresh, so the colour set directly is the last
    // one written.
    SetTextColor(elt->SceneObject(), color);
}
void UIUtils::SetTextColor(QRWElement* elt, C3 color) {
    WithColor(color, [&](const Color& c) { SetTextColor(elt, c); });
}
void UIUtils::SetTextColor(QRWElement* elt, C4 color) {
    WithColor(color, [&](const Color& c) { SetTextColor(elt, c); });
}
void UIUtils::SetTextColor(QRWElement* elt, const std::string& color) {
    WithColor(color, [&](const Color& c) { SetTextColor(elt, c); });
}

// Unlike SetColor, this leaves button states, tweens and widgets other than labels alone. Only
// components on the object itself are looked up, so a caption on a child object is not reached
// from here.
void UIUtils::SetTextColor(GameObject* obj, const Color& color) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<::Widgets::Label>()) label->SetColor(color);
    if (auto* input = obj->GetComponent<::Widgets::Input>()) input->SetActiveTextColor(color);
}
void UIUtils::SetTextColor(GameObject* obj, C3 color) {
    WithColor(color, [&](const Color& c) { SetTextColor(obj, c); });
}
void UIUtils::SetTextColor(GameObject* obj, C4 color) {
    WithColor(color, [&](const Color& c) { SetTextColor(obj, c); });
}
void UIUtils::SetTextColor(GameObject* obj, const std::string& color) {
    WithColor(color, [&](const Color& c) { SetTextColor(obj, c); });
}
void UIUtils::SetTextColor(Transform* t, const Color& color) { SetTextColor(ObjectOf(t), color); }
void UIUtils::SetTextColor(Transform* t, C3 color) { SetTextColor(ObjectOf(t), color); }
void UIUtils::SetTextColor(Transform* t, C4 color) { SetTextColor(ObjectOf(t), color); }
void UIUtils::SetTextColor(Transform* t, const std::string& color) { SetTextColor(ObjectOf(t), color); }
// The label or input is looked up on the widget's object, so the widget passed in need not be the
// label itself.
void UIUtils::SetTextColor(Widget* w, const Color& color) { SetTextColor(ObjectOf(w), color); }
void UIUtils::SetTextColor(Widget* w, C3 color) { SetTextColor(ObjectOf(w), color); }
void UIUtils::SetTextColor(Widget* w, C4 color) { SetTextColor(ObjectOf(w), color); }
void UIUtils::SetTextColor(Widget* w, const std::string& color) { SetTextColor(ObjectOf(w), color); }

// ---- Gradients and outlines -------------------------------------------------------------------

void UIUtils::SetGradientColor(QRWElement* elt, const std::string& topColor, const std::string& bottomColor) {
    if (!elt) return;
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) {
        // The texts are only stored here. What appears on the scene label comes from the direct
        // call at the end of the method.
        label->TopGradientColor = topColor;
        label->BottomGradientColor = bottomColor;
    } else if (auto* button = dynamic_cast<QRWButton*>(elt)) {
        button->SetTopGradientColor(topColor);
        button->SetBottomGradientColor(bottomColor);
        if (QRWLabel* caption = button->Label()) caption->UpdateWidgets();
    }
    // Both texts are converted without the check for empty text that SetColor makes, so a call
    // always sets both ends of the gradient.
    SetGradientColor(elt->SceneObject(), ColorHelper::ToColor(topColor), ColorHelper::ToColor(bottomColor));
}

void UIUtils::SetGradientColor(GameObject* obj, const Color& colorTop, const Color& colorBottom) {
    auto* label = obj ? obj->GetComponent<::Widgets::Label>() : nullptr;
    if (!label) return;
    label->SetGradientTop(colorTop);
    label->SetGradientBottom(colorBottom);
    // The label's own colour is replaced by white, which discards an earlier SetTextColor. Calling
    // SetTextColor afterwards changes this colour again but leaves the gradient switched on.
    label->SetColor(Color::white());
    label->SetApplyGradient(true);
}

void UIUtils::SetStrokeColor(QRWElement* elt, const std::string& color) {
    // A dynamic_cast of a null pointer gives null, so a null element fails all three tests and
    // leaves through the final else. No separate check is needed.
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) {
        label->StrokeOrShadowColor = color;
    } else if (auto* button = dynamic_cast<QRWButton*>(elt)) {
        button->SetStrokeOrShadowColor(color);
    } else if (auto* edit = dynamic_cast<QuorWin::QRWEditText*>(elt)) {
        edit->SetStrokeOrShadowColor(color);
    } else {
        return;
    }
    // The outline colour is only stored on the element above and never written to the scene object
    // here, so Update is needed after it. The line is reached only when one of the casts matched,
    // so `elt` is not null.
    elt->Update();
}
void UIUtils::SetStrokeColor(QRWElement* elt, const Color& color) {
    // The colour passes through RGB text, so its alpha is lost on the way to the outline.
    SetStrokeColor(elt, Engine::ColorUtility::ToHtmlStringRGB(color));
}
void UIUtils::SetStrokeColor(QRWElement* elt, C3 color) {
    // A null Color3Data leaves the outline as it is, the same rule as in WithColor.
    if (color) SetStrokeColor(elt, Convert(*color));
}
// A null Color4Data is not skipped: it is converted, and the outline is set to the result.
void UIUtils::SetStrokeColor(QRWElement* elt, C4 color) { SetStrokeColor(elt, Convert(color)); }

}  // namespace Framework::UI
