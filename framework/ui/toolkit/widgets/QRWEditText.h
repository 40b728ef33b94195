#pragma once
// A text input: a container whose scene object (made from "QuorWin_EditText" unless the
// layout names another template) carries the widget kit's input and, as the child object
// "QRWEdit_Label", the label that shows the text or the placeholder. That label is an inner
// QRWLabel (id "QRWEdit_Label", anchored to all four sides) built from the same record; the
// label style properties below read and write its fields.
//
// The element keeps the text and the placeholder itself: the label shows the text, or the
// placeholder in its colour while the text is empty (or keeps what it shows when both are
// empty). Texts set from code and from the record are localisation keys like any label's;
// what the user typed (the input's change and submit notices) is shown exactly as typed, with
// no lookup and no colour markup read in it. With the Password input type the label shows
// one '*' per character (the platform's character count) instead of the text, whatever set it.
//
// The label's colour follows the focus: EditionColor while selected, TextColor after
// deselection or submission. Selection, deselection and submission call the host handlers
// (OnSelected, OnDeselected, OnSubmit; submission only while the element is enabled) and the
// script functions "OnEditTextSelected", "OnEditTextUnselected" and "OnEditTextValidated"
// (the last also while disabled), each with the element alone.
//
// DisplayError adds one red error line (id "Error") over the input, replacing an earlier one.
//
// Assets: the label's font is required and resolved with the element's, and released once
// (through the label as a child), one release per acquisition.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/HandlerList.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Input.h"

namespace Framework::QuorWin {

class QRWEditTextModel;

class QRWEditText : public QRWContainer {
public:
    QRWEditText() = default;

    static void Reflect(TypeBuilder<QRWEditText>& t);

    // The inner label's element id and the name of the template's child that holds it.
    static constexpr std::string_view LabelName = "QRWEdit_Label";
    static constexpr std::string_view ErrorName = "Error";
    static constexpr std::string_view OnSelectedFunctionName = "OnEditTextSelected";
    static constexpr std::string_view OnUnselectedFunctionName = "OnEditTextUnselected";
    static constexpr std::string_view OnValidatedFunctionName = "OnEditTextValidated";
    // What a password shows for each character.
    static constexpr char PasswordMask = '*';

    QRWLabel* Label() const { return label.get(); }
    Widgets::Input* InputComponent() const { return input.Get(); }

    // ---- Own properties ---------------------------------------------------------------------
    std::optional<std::string> TextColor;
    std::optional<std::string> PlaceHolderColor;
    std::optional<std::string> EditionColor;
    std::optional<std::string> CaretColor;
    std::optional<std::string> SelectionColor;
    QRWInputType InputType = QRWInputType::Standard;
    QRWKeyboardType KeyboardType = QRWKeyboardType::Default;
    QRWValidationType ValidationType = QRWValidationType::None;
    QRWReturnKeyBehaviour ReturnKeyBehaviour = QRWReturnKeyBehaviour::Default;
    std::int32_t MaxLine = 0;
    // 0: no limit.
    std::int32_t MaxCharacters = 0;

    // Host handlers, each called with this element.
    HandlerList<QRWEditText*> OnSelected;
    HandlerList<QRWEditText*> OnDeselected;
    HandlerList<QRWEditText*> OnSubmit;

    // ---- Text -------------------------------------------------------------------------------
    const std::string& Text() const { return text; }
    // Stores the text (a key) and shows it.
    void SetText(const std::optional<std::string>& value);
    void AssignText(const std::optional<std::string>& value) { SetText(value); }
    // Looks the text up first unless it is already localised (without a localisation
    // manager it stays as given).
    void SetText(const std::optional<std::string>& value, bool isLocalized);
    void ClearText() { SetText(std::string()); }
    const std::string& PlaceHolder() const { return placeHolder; }
    // Stores it, gives it to the input as its default text and shows the text again.
    void SetPlaceHolder(const std::optional<std::string>& value);
    void SetDefaultText(const std::optional<std::string>& value) { SetPlaceHolder(value); }
    void ClearOnSubmitHook() { OnSubmit.Clear(); }

    // ---- Label style (the inner label's fields) -------------------------------------------
    std::int32_t TextSize() const { return label ? label->TextSize : 0; }
    void SetTextSize(std::int32_t value);
    QRWTextAlignment TextAlignment() const { return label ? label->TextAlignment : QRWTextAlignment::Center; }
    void SetTextAlignment(QRWTextAlignment value);
    std::optional<std::string> FontPath() const { return label ? label->FontPath : std::nullopt; }
    void SetFontPath(const std::optional<std::string>& value);
    std::optional<std::string> TopGradientColor() const { return label ? label->TopGradientColor : std::nullopt; }
    void SetTopGradientColor(const std::optional<std::string>& value);
    std::optional<std::string> BottomGradientColor() const { return label ? label->BottomGradientColor : std::nullopt; }
    void SetBottomGradientColor(const std::optional<std::string>& value);
    std::optional<std::string> StrokeOrShadowColor() const { return label ? label->StrokeOrShadowColor : std::nullopt; }
    void SetStrokeOrShadowColor(const std::optional<std::string>& value);
    QRWLabelEffect Effect() const { return label ? label->Effect : QRWLabelEffect::None; }
    void SetEffect(QRWLabelEffect value);
    float EffectX() const { return label ? label->EffectX : 0.0f; }
    void SetEffectX(float value);
    float EffectY() const { return label ? label->EffectY : 0.0f; }
    void SetEffectY(float value);

    // ---- Error line ---------------------------------------------------------------------------
    // Replaces any error line with a red label (id "Error", the element's size, the input
    // label's font size and the inner label's alignment) showing the message (a key), laid
    // out at once. A shake duration above 0 also asks for a shake animation.
    void DisplayError(const std::optional<std::string>& errorMessage, float shakeDuration);
    // Removes and destroys the "Error" label anywhere under the element.
    void ClearError();

    // ---- Element operations ----------------------------------------------------------------
    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWContainer::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;
    void DoUpdate() override;
    void UpdateWidgets() override;

    // Shows the text or the placeholder in the label and its colour, then the label's pass.
    void UpdateText();

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    // A copy makes its label from its own template and the source's label: that child is not
    // cloned.
    bool ClonesChild(const QRWContainer& source, const QRWElement& child) const override;

private:
    // typedText: the record's text is what a user typed (a copy of a typed text).
    void InitializeFromModel(const QRWEditTextModel* model, bool typedText);
    // Any other element than an edit text is an ArgumentException "Invalid argument, element
    // is not a QRWEditText".
    void InitializeFromElement(QRWElement& source);
    void StoreText(std::string value, bool typedByUser);
    // The inner label's colour at once (nothing for an empty colour text).
    void SetLabelColorNow(const std::optional<std::string>& color);

    void OnTextChanged();
    void OnSubmitDone();
    void OnSelect();
    void OnDeselect();

    std::shared_ptr<QRWLabel> label;
    Engine::Handle<Widgets::Input> input;
    std::string text;
    std::string placeHolder;
    // The text came from the input (typed), not from code or the record.
    bool typed = false;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWEditText)
