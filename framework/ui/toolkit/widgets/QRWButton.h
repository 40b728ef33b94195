#pragma once
// A button: a container whose scene object (made from "QuorWin_Button" unless the layout
// names another template) carries the widget kit's button component and, as the child
// object "QuorWin_Label", its caption. The caption is an inner QRWLabel (id
// "QRWButton_Label", anchored to all four sides, so it stretches with the button) that the
// button adds as a child element and forwards every caption property to. A template without
// that child gives a button without caption: the caption getters answer empty values ("",
// 0, Left, ShrinkContent, None) and the setters do nothing.
//
// Each layout pass gives the button component the element's colour for all four states
// (when the element has one), enables it exactly when the element is enabled and sets its
// state at once (normal or disabled); the element's widget takes that state's colour.
//
// Assets: the caption's font is required and resolved with the button's, and released once
// (through the caption as a child), one release per acquisition.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Button.h"

namespace Framework::QuorWin {

class QRWButton : public QRWContainer {
public:
    QRWButton() = default;

    static void Reflect(TypeBuilder<QRWButton>& t);

    // The caption's element id, and the name of the template's child that holds it.
    static constexpr std::string_view LabelName = "QRWButton_Label";
    static constexpr std::string_view LabelObjectName = "QuorWin_Label";

    // The caption (nullptr without one) and the button component of the scene object.
    QRWLabel* Label() const { return label.get(); }
    Widgets::Button* ButtonComponent() const { return buttonComponent.Get(); }

    // ---- Caption properties ---------------------------------------------------------------
    // Text and TextColor go through the caption's setters (markup conversion); the others
    // store the caption's field.
    std::string Text() const;
    void SetText(const std::optional<std::string>& value);
    std::string TextColor() const;
    void SetTextColor(const std::optional<std::string>& value);
    std::string FontPath() const;
    void SetFontPath(const std::optional<std::string>& value);
    std::string TopGradientColor() const;
    void SetTopGradientColor(const std::optional<std::string>& value);
    std::string BottomGradientColor() const;
    void SetBottomGradientColor(const std::optional<std::string>& value);
    std::string StrokeOrShadowColor() const;
    void SetStrokeOrShadowColor(const std::optional<std::string>& value);
    std::int32_t TextSize() const;
    void SetTextSize(std::int32_t value);
    std::int32_t MaxLine() const;
    void SetMaxLine(std::int32_t value);
    std::int32_t SpaceX() const;
    void SetSpaceX(std::int32_t value);
    std::int32_t SpaceY() const;
    void SetSpaceY(std::int32_t value);
    QRWTextAlignment TextAlignment() const;
    void SetTextAlignment(QRWTextAlignment value);
    QRWLabelOverflow Overflow() const;
    void SetOverflow(QRWLabelOverflow value);
    QRWLabelEffect Effect() const;
    void SetEffect(QRWLabelEffect value);
    float EffectX() const;
    void SetEffectX(float value);
    float EffectY() const;
    void SetEffectY(float value);

    // The caption's SetText and AssignText; nothing without caption.
    void SetText(const std::optional<std::string>& value, bool localized);
    void AssignText(const std::string& value);

    // ---- Element operations ----------------------------------------------------------------
    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWContainer::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;
    // The element's resize, then the caption's TextSize = the record's TextSize × ratioY,
    // truncated, for a button record.
    void ResizeBy(float ratioX, float ratioY) override;
    void DoUpdate() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    // A copy makes its caption from its own template and the source's caption: that child is
    // not cloned.
    bool ClonesChild(const QRWContainer& source, const QRWElement& child) const override;

private:
    void InitializeFromButtonModel(const std::shared_ptr<QRWElementModel>& model);
    // Copies another button's caption style (through its getters). Any other element is an
    // ArgumentException "Invalid argument, element is not a QRWButton".
    void InitializeFromButton(QRWElement& source);

    std::shared_ptr<QRWLabel> label;
    Engine::Handle<Widgets::Button> buttonComponent;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWButton)
