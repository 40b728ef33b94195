/*
 * Runs a button whose caption is a child label: the caption properties forward to that label, and
 * without one the getters return fallbacks and the setters do nothing. Construction binds the
 * button component of the scene object, wraps the caption object in a label, then styles it from a
 * model or from another button. Many setters only store a value in the label. UpdateWidgets then
 * refreshes the label and brings the button component's colours and state in line with the
 * element.
 */
#include "framework/ui/toolkit/widgets/QRWButton.h"

#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/widgets/internal/LabelStyle.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/widgets/KitSettings.h"

namespace Framework::QuorWin {

// Label is registered without a setter, so reflection can read it but not replace it. SetText goes
// through a lambda that picks the overload with the localized flag.
void QRWButton::Reflect(TypeBuilder<QRWButton>& t) {
    t.Name("Framework.QuorWin", "QRWButton")
        .Base<QRWContainer>()
        .Constructor<>()
        .Property("Label", [](const QRWButton& b) { return b.Label(); })
        .Property(
            "Text", [](const QRWButton& b) { return b.Text(); },
            [](QRWButton& b, const std::optional<std::string>& v) { b.SetText(v); })
        .Property(
            "TextColor", [](const QRWButton& b) { return b.TextColor(); },
            [](QRWButton& b, const std::optional<std::string>& v) { b.SetTextColor(v); })
        .Property(
            "FontPath", [](const QRWButton& b) { return b.FontPath(); },
            [](QRWButton& b, const std::optional<std::string>& v) { b.SetFontPath(v); })
        .Property("TextSize", &QRWButton::TextSize, &QRWButton::SetTextSize)
        .Property("MaxLine", &QRWButton::MaxLine, &QRWButton::SetMaxLine)
        .Property("SpaceX", &QRWButton::SpaceX, &QRWButton::SetSpaceX)
        .Property("SpaceY", &QRWButton::SpaceY, &QRWButton::SetSpaceY)
        .Property("EffectX", &QRWButton::EffectX, &QRWButton::SetEffectX)
        .Property("EffectY", &QRWButton::EffectY, &QRWButton::SetEffectY)
        .Method(
            "SetText", [](QRWButton& b, const std::optional<std::string>& v, bool localized) { b.SetText(v, localized); },
            {"text", "isLocalized"})
        .Method("AssignText", &QRWButton::AssignText, {"text"});
}

// ---- Construction -------------------------------------------------------------------------

void QRWButton::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    QRWContainer::InitializeOwn(model, source);
    Engine::GameObject* o = SceneObject();
    // The handle is empty when there is no scene object or no button component; UpdateWidgets then
    // stops after the caption.
    buttonComponent = Engine::MakeHandle(o ? o->GetComponent<Widgets::Button>() : nullptr);
    // The caption must be a direct child of the button's own object. One of the same name deeper
    // down, such as that of a nested button, is not taken, and label stays null.
    if (Engine::GameObject* caption = FindSceneObjectChild(LabelObjectName); caption && caption->parent() == o) {
        auto* sourceButton = dynamic_cast<QRWButton*>(source);
        QRWElement* sourceCaption = sourceButton ? sourceButton->label.get() : nullptr;
        label = QRWElement::Make<QRWLabel>(caption, nullptr, sourceCaption);
        label->SetId(std::string(LabelName));
        label->Anchor = static_cast<AnchorBitfield>(15);
        // With a source button this lasts only until InitializeFromButton copies the source's size
        // over it.
        label->TextSize = 40;
        AddChild(label);
    }
    // A model wins over a source: when both are given, the source's caption properties are not
    // copied by InitializeFromButton.
    if (model) {
        InitializeFromButtonModel(model);
    } else if (source) {
        InitializeFromButton(*source);
    }
}

// Keeps a source button's caption from being cloned as an ordinary child, because InitializeOwn
// builds this button's caption itself and a clone would be a second one. The other children are
// cloned, as are all children of a source that is not a button.
bool QRWButton::ClonesChild(const QRWContainer& source, const QRWElement& child) const {
    const auto* button = dynamic_cast<const QRWButton*>(&source);
    return !button || &child != button->label.get();
}

// A model of another kind, or a button without a caption, is passed over silently, whereas
// InitializeFromButton throws on a source of the wrong type.
void QRWButton::InitializeFromButtonModel(const std::shared_ptr<QRWElementModel>& model) {
    const auto* m = dynamic_cast<const QRWButtonModel*>(model.get());
    if (m && label) Internal::CopyLabelStyle(*label, *m, m->Text, m->TextColor);
}

// Copies through the public getters, so a source without a caption hands over their fallbacks,
// such as a text size of 0 and left alignment, and an absent font path or colour arrives as an
// empty string.
void QRWButton::InitializeFromButton(QRWElement& source) {
    auto* other = dynamic_cast<QRWButton*>(&source);
    if (!other) throw Base::ArgumentException("Invalid argument, element is not a QRWButton", "element");
    SetText(other->Text());
    SetTextColor(other->TextColor());
    SetTextSize(other->TextSize());
    SetFontPath(other->FontPath());
    SetTextAlignment(other->TextAlignment());
    SetOverflow(other->Overflow());
    SetTopGradientColor(other->TopGradientColor());
    SetBottomGradientColor(other->BottomGradientColor());
    SetStrokeOrShadowColor(other->StrokeOrShadowColor());
    SetEffect(other->Effect());
    SetEffectX(other->EffectX());
    SetEffectY(other->EffectY());
    SetMaxLine(other->MaxLine());
    SetSpaceX(other->SpaceX());
    SetSpaceY(other->SpaceY());
    // Comes last, so the caption resolves its assets with the copied font path already in place.
    ResolveAsset();
}

// ---- Caption properties ---------------------------------------------------------------------

std::string QRWButton::Text() const { return label ? label->Text() : std::string(); }
void QRWButton::SetText(const std::optional<std::string>& value) {
    if (label) label->SetText(value);
}
// An absent colour and a missing caption both read as an empty string, so callers cannot tell them
// apart.
std::string QRWButton::TextColor() const { return label ? label->TextColor().value_or("") : std::string(); }
void QRWButton::SetTextColor(const std::optional<std::string>& value) {
    if (label) label->SetTextColor(value);
}
std::string QRWButton::FontPath() const { return label ? label->FontPath.value_or("") : std::string(); }
void QRWButton::SetFontPath(const std::optional<std::string>& value) {
    // Stores the path and resolves nothing here; a later ResolveAsset on the button reaches the
    // label.
    if (label) label->FontPath = value;
}
std::string QRWButton::TopGradientColor() const { return label ? label->TopGradientColor.value_or("") : std::string(); }
void QRWButton::SetTopGradientColor(const std::optional<std::string>& value) {
    if (label) label->TopGradientColor = value;
}
std::string QRWButton::BottomGradientColor() const {
    return label ? label->BottomGradientColor.value_or("") : std::string();
}
void QRWButton::SetBottomGradientColor(const std::optional<std::string>& value) {
    if (label) label->BottomGradientColor = value;
}
std::string QRWButton::StrokeOrShadowColor() const {
    return label ? label->StrokeOrShadowColor.value_or("") : std::string();
}
void QRWButton::SetStrokeOrShadowColor(const std::optional<std::string>& value) {
    if (label) label->StrokeOrShadowColor = value;
}
std::int32_t QRWButton::TextSize() const { return label ? label->TextSize : 0; }
void QRWButton::SetTextSize(std::int32_t value) {
    if (label) label->TextSize = value;
}
std::int32_t QRWButton::MaxLine() const { return label ? label->MaxLine : 0; }
void QRWButton::SetMaxLine(std::int32_t value) {
    if (label) label->MaxLine = value;
}
std::int32_t QRWButton::SpaceX() const { return label ? label->SpaceX : 0; }
void QRWButton::SetSpaceX(std::int32_t value) {
    if (label) label->SpaceX = value;
}
std::int32_t QRWButton::SpaceY() const { return label ? label->SpaceY : 0; }
void QRWButton::SetSpaceY(std::int32_t value) {
    if (label) label->SpaceY = value;
}
QRWTextAlignment QRWButton::TextAlignment() const { return label ? label->TextAlignment : QRWTextAlignment::Left; }
void QRWButton::SetTextAlignment(QRWTextAlignment value) {
    if (label) label->TextAlignment = value;
}
QRWLabelOverflow QRWButton::Overflow() const { return label ? label->Overflow : QRWLabelOverflow::ShrinkContent; }
void QRWButton::SetOverflow(QRWLabelOverflow value) {
    if (label) label->Overflow = value;
}
QRWLabelEffect QRWButton::Effect() const { return label ? label->Effect : QRWLabelEffect::None; }
void QRWButton::SetEffect(QRWLabelEffect value) {
    if (label) label->Effect = value;
}
float QRWButton::EffectX() const { return label ? label->EffectX : 0.0f; }
void QRWButton::SetEffectX(float value) {
    if (label) label->EffectX = value;
}
float QRWButton::EffectY() const { return label ? label->EffectY : 0.0f; }
void QRWButton::SetEffectY(float value) {
    if (label) label->EffectY = value;
}

void QRWButton::SetText(const std::optional<std::string>& value, bool localized) {
    if (label) label->SetText(value, localized);
}

void QRWButton::AssignText(const std::string& value) {
    if (label) label->AssignText(value);
}

// ---- Element operations ---------------------------------------------------------------------

void QRWButton::GetRequiredAssets(std::vector<std::string>& assets) {
    QRWContainer::GetRequiredAssets(assets);
    // An empty path counts as no font, which matters because InitializeFromButton turns an absent
    // path into an empty one.
    if (label && label->FontPath && !label->FontPath->empty()) assets.push_back(*label->FontPath);
}

void QRWButton::ResolveAsset() {
    QRWContainer::ResolveAsset();
    if (label) label->ResolveAsset();
}

void QRWButton::ReleaseAsset() {
    // The caption is a child: the container's release reaches it, and its font is released
    // there once. A second release would take a reference held by another label.
    QRWContainer::ReleaseAsset();
}

// The caption size is worked out from the model's TextSize, not the current one, so repeated calls
// do not compound and a size given to SetTextSize is overwritten. Only ratioY counts, and the
// fraction is dropped: 25 in the model at a ratio of 1.5 gives 37.5, stored as 37. Without a
// button model the size stays as it is.
void QRWButton::ResizeBy(float ratioX, float ratioY) {
    QRWContainer::ResizeBy(ratioX, ratioY);
    if (!label) return;
    if (const auto* m = dynamic_cast<const QRWButtonModel*>(Model.get()))
        label->TextSize = static_cast<std::int32_t>(static_cast<float>(m->TextSize) * ratioY);
}

void QRWButton::DoUpdate() {
    // The caption's raw flags follow the button's (SetEnabled sets both and nothing else).
    if (label) label->SetEnabled(Enabled());
    // Follows the flag copy above, so the label's own UpdateWidgets, called from here, already
    // sees the new enabled state.
    UpdateWidgets();
    QRWContainer::DoUpdate();
}

void QRWButton::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    if (label) {
        // Setting the caption's text and colour to what they already are runs the label's setters
        // again. The values are held in locals first, so the arguments stay intact whatever the
        // setters write.
        const std::string captionText = label->Text();
        label->SetText(captionText);
        const std::optional<std::string> captionColor = label->TextColor();
        label->SetTextColor(captionColor);
        label->UpdateWidgets();
        // Effects need the caption's scene object and its label component, and are applied after
        // the label's own update.
        if (Engine::GameObject* captionObject = label->SceneObject())
            if (auto* widget = captionObject->GetComponent<Widgets::Label>()) label->UpdateEffects(*widget);
    }
    Widgets::Button* button = buttonComponent.Get();
    if (!button) return;
    // One colour, with the element's opacity worked in, serves all four button states, so a button
    // with Color set does not change tint when hovered, pressed or disabled. An absent or empty
    // Color leaves the component's own colours alone.
    if (Color && !Color->empty()) {
        const Engine::Color color = QRWUtils::ColorFromString(Color, Opacity());
        button->SetDefaultColor(color);
        button->SetPressed(color);
        button->SetHover(color);
        button->SetDisabledColor(color);
    }
    const bool enabled = Enabled();
    button->SetEnabled(enabled);
    button->SetState(enabled ? Widgets::ButtonState::Normal : Widgets::ButtonState::Disabled, true);
    // Reads the colours back from the component, so it has to follow the block that sets them.
    // With no Color set, this is where the component's own default or disabled colour reaches the
    // widget.
    if (Widgets::Widget* widget = Widget()) widget->SetColor(enabled ? button->defaultColor() : button->disabledColor());
}

}  // namespace Framework::QuorWin

// The name is fully qualified because this line stands outside the namespace.
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWButton)
