/*
 * Runs a text field by keeping its text in the element and pushing it to two widgets, the input
 * component that the user edits and an inner label that draws it. Code, records and the input's
 * notices all pass through StoreText, which pairs the text with a flag telling whether the user
 * typed it; UpdateText then picks what the label shows from that pair, the input type and the
 * placeholder. InitializeOwn must run first, since it finds the label and the input and hooks up
 * the notices; before that the label setters and UpdateText do nothing. Layout passes end in
 * UpdateWidgets, which copies the stored settings to the input again.
 */
#include "framework/ui/toolkit/widgets/QRWEditText.h"

#include <utility>

#include "core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/toolkit/elements/SelectDispatcher.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/widgets/QRWAnimation.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/base/Utf16.h"

namespace Framework::QuorWin {

namespace {

bool HasText(const std::optional<std::string>& value) {
    // An unset value and an empty one count the same: neither gives a colour or a font.
    return value && !value->empty();
}

// One mask character per character of the text.
std::string Masked(const std::string& value) {
    // The count comes from Utf16::Length and not from size(), which counts bytes and would give a
    // multi-byte letter several mask characters.
    return std::string(Base::Utf16::Length(value), QRWEditText::PasswordMask);
}

}  // namespace

void QRWEditText::Reflect(TypeBuilder<QRWEditText>& t) {
    t.Name("Framework.QuorWin", "QRWEditText")
        .Base<QRWContainer>()
        .Constructor<>()
        .Property("Label", [](const QRWEditText& e) { return e.Label(); })
        .Property(
            "Text", [](const QRWEditText& e) { return e.Text(); },
            [](QRWEditText& e, const std::optional<std::string>& v) { e.SetText(v); })
        .Property(
            "PlaceHolder", [](const QRWEditText& e) { return e.PlaceHolder(); },
            [](QRWEditText& e, const std::optional<std::string>& v) { e.SetPlaceHolder(v); })
        .Field("TextColor", &QRWEditText::TextColor)
        .Field("PlaceHolderColor", &QRWEditText::PlaceHolderColor)
        .Field("EditionColor", &QRWEditText::EditionColor)
        .Field("CaretColor", &QRWEditText::CaretColor)
        .Field("SelectionColor", &QRWEditText::SelectionColor)
        .Field("InputType", &QRWEditText::InputType)
        .Field("KeyboardType", &QRWEditText::KeyboardType)
        .Field("ValidationType", &QRWEditText::ValidationType)
        .Field("ReturnKeyBehaviour", &QRWEditText::ReturnKeyBehaviour)
        .Field("MaxLine", &QRWEditText::MaxLine)
        .Field("MaxCharacters", &QRWEditText::MaxCharacters)
        .Property("TextSize", &QRWEditText::TextSize, &QRWEditText::SetTextSize)
        .Property("TextAlignment", &QRWEditText::TextAlignment, &QRWEditText::SetTextAlignment)
        .Property("FontPath", &QRWEditText::FontPath, &QRWEditText::SetFontPath)
        .Property("TopGradientColor", &QRWEditText::TopGradientColor, &QRWEditText::SetTopGradientColor)
        .Property("BottomGradientColor", &QRWEditText::BottomGradientColor, &QRWEditText::SetBottomGradientColor)
        .Property("StrokeOrShadowColor", &QRWEditText::StrokeOrShadowColor, &QRWEditText::SetStrokeOrShadowColor)
        .Property("Effect", &QRWEditText::Effect, &QRWEditText::SetEffect)
        .Property("EffectX", &QRWEditText::EffectX, &QRWEditText::SetEffectX)
        .Property("EffectY", &QRWEditText::EffectY, &QRWEditText::SetEffectY)
        .Method(
            "SetText",
            [](QRWEditText& e, const std::optional<std::string>& v, bool isLocalized) { e.SetText(v, isLocalized); },
            {"text", "isLocalized"})
        .Method("AssignText", &QRWEditText::AssignText, {"text"})
        .Method("ClearText", &QRWEditText::ClearText)
        .Method("SetDefaultText", &QRWEditText::SetDefaultText, {"text"})
        .Method("ClearOnSubmitHook", &QRWEditText::ClearOnSubmitHook)
        .Method("DisplayError", &QRWEditText::DisplayError, {"errorMessage", "shakeDuration"})
        .Method("ClearError", &QRWEditText::ClearError)
        .Method("UpdateText", &QRWEditText::UpdateText);
}

// ---- Construction -------------------------------------------------------------------------

void QRWEditText::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    QRWContainer::InitializeOwn(model, source);
    Engine::GameObject* o = SceneObject();
    Engine::GameObject* labelObject = FindSceneObjectChild(LabelName);
    // The label must sit directly under the element's scene object. A missing child and one nested
    // deeper both end here, before any label or notice has been made.
    if (!labelObject || labelObject->parent() != o)
        throw Base::InvalidOperationException("Failed to find label game object");

    // Null both when there is no record and when the record is of another type. In the second case
    // InitializeFromModel returns at once and the fields keep their defaults.
    auto editModel = std::dynamic_pointer_cast<QRWEditTextModel>(model);
    auto* sourceEdit = dynamic_cast<QRWEditText*>(source);
    label = QRWElement::Make<QRWLabel>(labelObject, editModel, sourceEdit ? sourceEdit->label.get() : nullptr);
    label->SetId(std::string(LabelName));
    // Zero margins with all four anchor bits set (15 is binary 1111) make the label fill the
    // element and stretch with it.
    label->LeftMargin = label->RightMargin = label->TopMargin = label->BottomMargin = 0;
    label->Anchor = static_cast<AnchorBitfield>(15);
    label->SetScript(nullptr);
    label->ResetDimensions();

    // The notices hold the element weakly, so the input and the dispatcher do not keep it alive,
    // and a notice that comes after its end does nothing. While a handler runs, the locked pointer
    // keeps the element in existence. The element must already be owned by a shared_ptr here, or
    // the weak pointer is empty and no notice would ever arrive.
    const std::weak_ptr<QRWElement> self = weak_from_this();
    auto notice = [self](void (QRWEditText::*handler)()) {
        return [self, handler] {
            if (auto element = std::static_pointer_cast<QRWEditText>(self.lock())) (element.get()->*handler)();
        };
    };
    // The input is optional: with no such component the handle is null, and the code that uses it
    // checks for that.
    input = Engine::MakeHandle(o ? o->GetComponent<Widgets::Input>() : nullptr);
    if (Widgets::Input* in = input.Get()) {
        in->onChange.push_back(notice(&QRWEditText::OnTextChanged));
        in->onSubmit.push_back(notice(&QRWEditText::OnSubmitDone));
        // The record has not been read yet, so this is the field's default 0, no limit;
        // UpdateWidgets hands over the record's value later.
        in->SetCharacterLimit(MaxCharacters);
        in->SetLabel(labelObject->GetComponent<Widgets::Label>());
    }

    // A record wins over a source element. Its text counts as a key and not as typed, hence false.
    if (model) {
        InitializeFromModel(editModel.get(), false);
    } else if (source) {
        InitializeFromElement(*source);
    }
    AddChild(label);

    if (Widgets::Input* in = input.Get()) {
        // These colours go to the input once, now that the record or the source has filled the
        // fields. UpdateWidgets does not repeat them, and an empty one leaves the input's own
        // colour in place.
        if (HasText(EditionColor)) in->SetActiveTextColor(QRWUtils::ColorFromString(EditionColor, 1));
        if (HasText(CaretColor)) in->SetCaretColor(QRWUtils::ColorFromString(CaretColor, 1));
        if (HasText(SelectionColor)) in->SetSelectionColor(QRWUtils::ColorFromString(SelectionColor, 1));
    }

    if (o) {
        auto* select = o->GetComponent<Events::SelectDispatcher>();
        // An existing dispatcher is reused, so other listeners on the same object keep theirs.
        if (!select) select = o->AddComponent<Events::SelectDispatcher>();
        // Adapts a plain notice to the dispatcher's handler signature by dropping both arguments,
        // so the weak pointer logic stays in one place.
        auto selectNotice = [notice](void (QRWEditText::*handler)()) {
            auto call = notice(handler);
            return Events::SelectDispatcher::SelectHandler([call](Events::SelectDispatcher*, const EventArgs&) { call(); });
        };
        select->Select.Add(selectNotice(&QRWEditText::OnSelect));
        select->Deselect.Add(selectNotice(&QRWEditText::OnDeselect));
    }
}

bool QRWEditText::ClonesChild(const QRWContainer& source, const QRWElement& child) const {
    const auto* edit = dynamic_cast<const QRWEditText*>(&source);
    // InitializeOwn already gives the copy a label of its own; cloning the source's as well would
    // leave two labels drawing over each other. Other children are cloned as usual.
    return !edit || &child != edit->label.get();
}

// Shared by records and copies, so both fill the element in the same way. The input type,
// keyboard, validation, return key and limits are only stored here and reach the input in
// UpdateWidgets.
void QRWEditText::InitializeFromModel(const QRWEditTextModel* m, bool typedText) {
    if (!m) return;
    StoreText(m->Text.value_or(""), typedText);
    UpdateText();
    TextColor = m->TextColor;
    EditionColor = m->EditionColor;
    CaretColor = m->CaretColor;
    SelectionColor = m->SelectionColor;
    SetTextSize(m->TextSize);
    SetTextAlignment(m->TextAlignment);
    SetFontPath(m->FontPath);
    MaxLine = m->MaxLine;
    MaxCharacters = m->MaxCharacters;
    SetPlaceHolder(m->PlaceHolder);
    PlaceHolderColor = m->PlaceHolderColor;
    InputType = m->InputType;
    ValidationType = m->ValidationType;
    KeyboardType = m->KeyboardType;
    ReturnKeyBehaviour = m->ReturnKeyBehaviour;
    SetTopGradientColor(m->TopGradientColor);
    SetBottomGradientColor(m->BottomGradientColor);
    SetStrokeOrShadowColor(m->StrokeOrShadowColor);
    SetEffect(m->Effect);
    SetEffectX(m->EffectX);
    SetEffectY(m->EffectY);
}

void QRWEditText::InitializeFromElement(QRWElement& source) {
    // The caller makes this choice only when no record was given, so a source of the wrong type
    // stops the construction with an exception.
    auto* other = dynamic_cast<QRWEditText*>(&source);
    if (!other) throw Base::ArgumentException("Invalid argument, element is not a QRWEditText", "element");
    // The other element's values in a record's form, read in the record's order.
    QRWEditTextModel values;
    // The raw stored text is copied, not what the label shows, which may be a mask or a
    // translation.
    values.Text = other->text;
    values.TextColor = other->TextColor;
    values.EditionColor = other->EditionColor;
    values.CaretColor = other->CaretColor;
    values.SelectionColor = other->SelectionColor;
    // The style values come through the getters, which answer defaults such as size 0 and centred
    // alignment when the source has no label.
    values.TextSize = other->TextSize();
    values.TextAlignment = other->TextAlignment();
    values.FontPath = other->FontPath();
    values.MaxLine = other->MaxLine;
    values.MaxCharacters = other->MaxCharacters;
    values.PlaceHolder = other->placeHolder;
    values.PlaceHolderColor = other->PlaceHolderColor;
    values.InputType = other->InputType;
    values.ValidationType = other->ValidationType;
    values.KeyboardType = other->KeyboardType;
    values.ReturnKeyBehaviour = other->ReturnKeyBehaviour;
    values.TopGradientColor = other->TopGradientColor();
    values.BottomGradientColor = other->BottomGradientColor();
    values.StrokeOrShadowColor = other->StrokeOrShadowColor();
    values.Effect = other->Effect();
    values.EffectX = other->EffectX();
    values.EffectY = other->EffectY();
    // The typed flag travels with the text. If a user typed "menu.title", the copy shows those
    // letters too instead of looking them up as a key.
    InitializeFromModel(&values, other->typed);
    // A copy acquires its assets at once, the label's font included, so that its later release is
    // matched by an acquisition of its own.
    ResolveAsset();
}

// ---- Text -----------------------------------------------------------------------------------

void QRWEditText::StoreText(std::string value, bool typedByUser) {
    // Text and flag change together; a new text with the old flag would be looked up when it
    // should be literal, or the reverse.
    text = std::move(value);
    typed = typedByUser;
}

void QRWEditText::SetText(const std::optional<std::string>& value) {
    // No value is stored as an empty text, which brings the placeholder back if there is one.
    StoreText(value.value_or(""), false);
    UpdateText();
}

void QRWEditText::SetText(const std::optional<std::string>& value, bool isLocalized) {
    // With no value there is nothing to look up, and the unset value passes on and empties the
    // text.
    std::optional<std::string> shown = value;
    if (!isLocalized && value && Localization::LocalizationManager::Exists())
        shown = Localization::LocalizationManager::Instance()->Get(*value);
    SetText(shown);
}

void QRWEditText::SetPlaceHolder(const std::optional<std::string>& value) {
    placeHolder = value.value_or("");
    // The input gets the placeholder as its default text, while the label's copy is drawn by
    // UpdateText and stays hidden as long as there is a text.
    if (Widgets::Input* in = input.Get()) in->SetDefaultText(placeHolder);
    UpdateText();
}

// Text comes before placeholder, and each brings its own colour. With text "abc" and the Password
// type the label gets "***" and TextColor; with an empty text and placeholder "Name" it gets
// "Name" and PlaceHolderColor.
void QRWEditText::UpdateText() {
    if (!label) return;
    Widgets::Input* in = input.Get();
    if (!text.empty()) {
        // The input is written only when it differs. After OnTextChanged both are equal, so the
        // input is not written to in the middle of its own change notice.
        if (in && in->value() != text) in->SetValue(text);
        // A password never shows in the clear, and what the user typed shows as typed.
        if (InputType == QRWInputType::Password)
            label->SetLiteralText(Masked(text));
        else if (typed)
            label->SetLiteralText(text);
        else
            label->SetText(text);
        label->SetTextColor(TextColor);
    } else if (!placeHolder.empty()) {
        if (in) in->SetValue(std::string());
        label->SetText(placeHolder);
        label->SetTextColor(PlaceHolderColor);
    }
    // The label's pass runs in all cases, even when neither text nor placeholder was set, so style
    // fields changed since the last pass are taken along.
    label->UpdateWidgets();
}

// ---- Label style ----------------------------------------------------------------------------

void QRWEditText::SetTextSize(std::int32_t value) {
    // Like the style setters below, this only stores the label's field and starts no label pass;
    // without a label the value is dropped.
    if (label) label->TextSize = value;
}
void QRWEditText::SetTextAlignment(QRWTextAlignment value) {
    if (label) label->TextAlignment = value;
}
void QRWEditText::SetFontPath(const std::optional<std::string>& value) {
    // Stores the path only; getting the font is left to ResolveAsset.
    if (label) label->FontPath = value;
}
void QRWEditText::SetTopGradientColor(const std::optional<std::string>& value) {
    if (label) label->TopGradientColor = value;
}
void QRWEditText::SetBottomGradientColor(const std::optional<std::string>& value) {
    if (label) label->BottomGradientColor = value;
}
void QRWEditText::SetStrokeOrShadowColor(const std::optional<std::string>& value) {
    if (label) label->StrokeOrShadowColor = value;
}
void QRWEditText::SetEffect(QRWLabelEffect value) {
    if (label) label->Effect = value;
}
void QRWEditText::SetEffectX(float value) {
    if (label) label->EffectX = value;
}
void QRWEditText::SetEffectY(float value) {
    if (label) label->EffectY = value;
}

// ---- Input notices --------------------------------------------------------------------------

void QRWEditText::SetLabelColorNow(const std::optional<std::string>& color) {
    // An empty colour keeps the current one: with no EditionColor, selecting the field does not
    // recolour the label.
    if (!label || !HasText(color)) return;
    label->SetTextColor(color);
    label->UpdateWidgets();
}

void QRWEditText::OnTextChanged() {
    // A destroyed element may still be referenced elsewhere, so the weak pointer can lock; the
    // flag is what stops late notices, here and in the other handlers.
    if (isDestroyed) return;
    Widgets::Input* in = input.Get();
    // Marked as typed, so UpdateText shows it literally, with no lookup even if it happens to
    // match a key.
    StoreText(in ? in->value() : std::string(), true);
    UpdateText();
}

void QRWEditText::OnSubmitDone() {
    if (isDestroyed) return;
    SetLabelColorNow(TextColor);
    // Runs after the colour change so that an empty field returns to the placeholder's colour
    // instead of keeping TextColor.
    UpdateText();
    if (OnSubmit.HasHandlers() && Enabled()) OnSubmit.Raise(this);
    TryCallFunction(OnValidatedFunctionName, std::span<const Any>());
}

void QRWEditText::OnSelect() {
    if (isDestroyed) return;
    SetLabelColorNow(EditionColor);
    // Host handlers run before the script function, in the same order as for deselection and
    // submission.
    OnSelected.Raise(this);
    TryCallFunction(OnSelectedFunctionName, std::span<const Any>());
}

void QRWEditText::OnDeselect() {
    if (isDestroyed) return;
    SetLabelColorNow(TextColor);
    OnDeselected.Raise(this);
    TryCallFunction(OnUnselectedFunctionName, std::span<const Any>());
}

// ---- Error line -----------------------------------------------------------------------------

void QRWEditText::DisplayError(const std::optional<std::string>& errorMessage, float shakeDuration) {
    if (isDestroyed) return;
    // Comes before the new line is built, so repeated calls leave one error line, not a stack of
    // them.
    ClearError();
    auto error = QRWElement::Make<QRWLabel>(nullptr, nullptr, nullptr);
    error->SetId(std::string(ErrorName));
    error->SetTextColor(std::string("FF0000"));
    error->SetText(errorMessage);
    // Size, font size and alignment are copied once; a later resize of this element does not pass
    // through here. Without an input label the font size stays the new label's default.
    error->Width = Width;
    error->Height = Height;
    if (Widgets::Input* in = input.Get())
        if (Widgets::Label* inputLabel = in->label()) error->TextSize = inputLabel->fontSize();
    if (label) error->TextAlignment = label->TextAlignment;
    AddChild(error);
    error->Update();
    // Zero or a negative duration shows the message without a shake. The animation is started on
    // this element, not on the error line alone.
    if (shakeDuration > 0)
        AnimateElement(std::make_shared<QRWStaticAnimation>(QRWStaticAnimationType::Shake, shakeDuration));
}

void QRWEditText::ClearError() {
    std::shared_ptr<QRWElement> found = FindChild(std::string(ErrorName), true);
    if (!found) return;
    auto error = std::dynamic_pointer_cast<QRWLabel>(found);
    // The id "Error" is taken by the error line: another kind of element with that id under this
    // one makes ClearError throw, and DisplayError with it, before anything is removed or added.
    if (!error) throw Base::InvalidCastException("The element \"Error\" is not a QRWLabel");
    // The search also goes below the direct children, so the line is taken out of its actual
    // parent. The local pointer keeps it alive between the removal and Destroy.
    if (QRWContainer* parent = error->Parent()) parent->RemoveChild(*error);
    error->Destroy();
}

// ---- Element operations ---------------------------------------------------------------------

void QRWEditText::GetRequiredAssets(std::vector<std::string>& assets) {
    QRWContainer::GetRequiredAssets(assets);
    // An unset or empty path adds nothing to the list.
    if (label && HasText(label->FontPath)) assets.push_back(*label->FontPath);
}

void QRWEditText::ResolveAsset() {
    QRWContainer::ResolveAsset();
    if (label) label->ResolveAsset();
}

void QRWEditText::ReleaseAsset() {
    // The label is a child: the container's release reaches it and releases its font once. A
    // second release would take a reference held by another label.
    QRWContainer::ReleaseAsset();
}

void QRWEditText::DoUpdate() {
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWEditText::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    // Comes before the check for the input, so the label is refreshed even on an element without
    // one.
    UpdateText();
    Widgets::Input* in = input.Get();
    if (!in) return;
    // The settings are public fields without setters, so a change made from code shows up in the
    // input only when this pass copies it.
    in->SetKeyboardType(QRWUtils::ConvertKeyboardType(KeyboardType));
    in->SetValidation(QRWUtils::ConvertValidationType(ValidationType));
    in->SetInputType(QRWUtils::ConvertInputType(InputType));
    in->SetOnReturnKey(QRWUtils::ConvertKeyboardButtonType(ReturnKeyBehaviour));
    in->SetCharacterLimit(MaxCharacters);
    if (Widgets::Label* inputLabel = in->label()) {
        inputLabel->SetMaxLineCount(MaxLine);
        // The default return key forces a single line whatever MaxLine says about the count; with
        // the other behaviours the label's multi-line setting is left as it is.
        if (ReturnKeyBehaviour == QRWReturnKeyBehaviour::Default) inputLabel->SetMultiLine(false);
    }
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWEditText)
