#pragma once
// The text element: a container that draws its text through the label widgets its scene
// object carries (made from "QuorWin_Label" unless the layout names another template). The
// template may hold more than one label widget (a second copy as a drop shadow, say); the
// label drives them all, and only the widget on its own scene object takes the text colour,
// the gradient and the effect style. The widgets are collected once, at construction.
//
// Texts are localisation keys unless set as already localised (SetText): the shown text is
// looked up at every layout pass. Style properties are only stored when written; the widgets
// follow at the next layout pass (UpdateWidgets), except AssignText and SetBitmapFont, which
// act at once.
//
// Fonts are resolved by the asset pass (ResolveAsset) from FontPath: a loaded font asset, or
// else a loaded object template whose bitmap-font component is taken (looked up by kind, so
// a template path is no error). A widget that already has a font of that kind keeps it.
// Without a FontPath the class-wide DefaultFontPath is used, or the engine's built-in
// "Arial.ttf". A path that gives neither is logged ("Font not found: <path>", category
// "QRWLabel") and the widgets keep their template's fonts.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Font.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/Label.h"

namespace Framework::QuorWin {

class QRWLabel : public QRWContainer {
public:
    QRWLabel() = default;

    static void Reflect(TypeBuilder<QRWLabel>& t);

    // ---- Class-wide ---------------------------------------------------------------------
    // The font of labels without a font path (set at UI start-up from the configuration).
    static inline std::optional<std::string> DefaultFontPath;
    // Asks QualityOperation to switch shadow copies off.
    static inline bool noShadow = false;

    // ---- Style (stored; the widgets follow at the next layout pass) ------------------------
    // 0 or less leaves the widgets' font size alone.
    std::int32_t TextSize = 12;
    std::optional<std::string> FontPath;
    QRWTextAlignment TextAlignment = QRWTextAlignment::Center;
    // Either one switches the gradient on.
    std::optional<std::string> TopGradientColor;
    std::optional<std::string> BottomGradientColor;
    std::optional<std::string> StrokeOrShadowColor;
    float StrokeOrShadowOpacity = 1;
    QRWLabelEffect Effect = QRWLabelEffect::None;
    QRWLabelVerticalAlign VerticalAlign = QRWLabelVerticalAlign::Center;
    QRWLabelOverflow Overflow = QRWLabelOverflow::ShrinkContent;
    float EffectX = 0;
    float EffectY = 0;
    std::int32_t SpaceX = 0;
    std::int32_t SpaceY = 0;
    // 0: no limit.
    std::int32_t MaxLine = 0;

    // The resolved fonts (nullptr for none).
    Engine::Font* LabelFont() const { return _labelFont.Get(); }
    Widgets::BitmapFont* BitmapFont() const { return _bitmapFont.Get(); }

    // ---- Text ----------------------------------------------------------------------------
    // The text or key, after the markup conversion.
    const std::string& Text() const { return text; }
    // Stores the value as a key (not localised) and reruns the markup conversion with the
    // text colour.
    void SetText(const std::optional<std::string>& value);
    const std::optional<std::string>& TextColor() const { return textColor; }
    void SetTextColor(std::optional<std::string> value);
    // Looks the text up first unless it is already localised, stores it through the Text
    // setter and marks it localised.
    void SetText(const std::optional<std::string>& value, bool localized);
    // Writes the text as it is into every widget at once (no markup conversion, no lookup,
    // flags unchanged).
    void AssignText(const std::string& value);
    bool IsLocalized() const { return isLocalized; }
    // Shows the value exactly as given, for text a user typed: no lookup, no colour markup
    // added, and the widgets read no markup in it (their markup encoding is off until a Text
    // setter or SetText stores a text again, which switches it back on). The text colour
    // still colours the own widget.
    void SetLiteralText(const std::string& value);
    bool IsLiteral() const { return literal; }
    // The text carries its own colour markup (result of the last conversion).
    bool TextContainBBCode() const { return textContainBBCode; }

    // ---- Fonts ---------------------------------------------------------------------------
    // Forgets the resolved fonts, stores the path and resolves it (loading it now when it is
    // not loaded; it does not join the required assets, and the old font is not released).
    void ChangeLabelFont(const std::optional<std::string>& fontPath);
    // Does nothing.
    void ChangeFont(const std::optional<std::string>& fontPath) { (void)fontPath; }
    // Sets the bitmap font of every widget at once and reapplies the effects to each.
    void SetBitmapFont(Widgets::BitmapFont* font);

    // ---- Widgets -------------------------------------------------------------------------
    // Every label widget under the scene object at construction (inactive ones and those of
    // child elements included), and those of the element's own template.
    std::vector<Widgets::Label*> LabelsComponent() const;
    std::vector<Widgets::Label*> DirectLabelsComponent() const;
    // With noShadow and more than one widget: disables every widget but the one on the
    // element's own scene object.
    void QualityOperation();
    // The sums of the widths and heights of all widgets as they hold them.
    std::int32_t textWidth() const;
    std::int32_t textHeight() const;
    // Gradient, effect colour (to the template's widgets) and effect style of one widget.
    void UpdateEffects(Widgets::Label& widget);

    // ---- Element operations ----------------------------------------------------------------
    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWContainer::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;
    // The element's resize, then TextSize = the record's TextSize × ratioY, truncated, for a
    // label record (so repeated resizes do not accumulate).
    void ResizeBy(float ratioX, float ratioY) override;
    void DoUpdate() override;
    void UpdateTransform() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    void CreateSceneObject() override;

private:
    void InitializeFromLabelModel(const std::shared_ptr<QRWElementModel>& model);
    // Copies another label's style. Any other element is an ArgumentException "Invalid
    // argument, element is not a QRWLabel".
    void InitializeFromLabel(QRWElement& source);
    void ConvertText(const std::optional<std::string>& value);
    bool IsOwnWidget(const Widgets::Label& widget) const;
    void CollectLabels(std::vector<Engine::Handle<Widgets::Label>>& into) const;
    void SetLiteral(bool value);

    std::string text;
    bool isLocalized = false;
    bool literal = false;
    std::optional<std::string> textColor;
    bool textContainBBCode = false;
    std::vector<Engine::Handle<Widgets::Label>> labelsComponent;
    std::vector<Engine::Handle<Widgets::Label>> directLabelsComponent;
    Engine::Handle<Engine::Font> _labelFont;
    Engine::Handle<Widgets::BitmapFont> _bitmapFont;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWLabel)
