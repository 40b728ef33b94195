/*
 * Drives a set of label widgets from one stored text, style and font. Construction collects the
 * widgets as handles, the text setters convert markup and set the flags isLocalized, literal and
 * textContainBBCode, and UpdateWidgets reads those flags at layout to choose the shown text and
 * the colours. Fonts take a separate path: ResolveAsset fills the font handles from assets that
 * are already loaded and gives them to widgets lacking a font of that kind. The widget list is
 * filled at the end of InitializeOwn, so anything that runs earlier stores state without reaching
 * a widget.
 */
#include "framework/ui/toolkit/widgets/QRWLabel.h"

#include <string_view>

#include "core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/internal/LabelStyle.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/base/Rounding.h"
#include "platform/engine/Resources.h"

namespace Framework::QuorWin {

namespace {

using AssetManagement::AssetManager;

// The asset of that id when the asset service holds it loaded, as a T; nullptr otherwise.
template <class T>
T* LoadedAsset(const std::string& id) {
    AssetManager* assets = AssetManager::Instance();
    // Without this test the lookup below could load the asset, which is what ChangeLabelFont uses
    // the same call for. Here an asset that is not loaded simply gives nullptr.
    if (!assets || !assets->IsLoaded(id)) return nullptr;
    return AssetManagement::AssetData::As<T>(assets->TryGetAsset(id, true));
}

Widgets::BitmapFont* LoadedBitmapFont(const std::string& id) {
    Engine::GameObject* font = LoadedAsset<Engine::GameObject>(id);
    return font ? font->GetComponent<Widgets::BitmapFont>() : nullptr;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: for "ab" and ".prefab" the unsigned 2 - 7 would wrap to a
    // huge offset and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::optional<std::string> Localized(const std::string& key) {
    // An empty result means that there is no localisation manager, which lets each caller choose
    // its own fallback.
    if (!Localization::LocalizationManager::Exists()) return std::nullopt;
    return Localization::LocalizationManager::Instance()->Get(key);
}

}  // namespace

void QRWLabel::Reflect(TypeBuilder<QRWLabel>& t) {
    t.Name("Framework.QuorWin", "QRWLabel")
        .Base<QRWContainer>()
        .Constructor<>()
        .Field("TextSize", &QRWLabel::TextSize)
        .Field("FontPath", &QRWLabel::FontPath)
        .Field("TopGradientColor", &QRWLabel::TopGradientColor)
        .Field("BottomGradientColor", &QRWLabel::BottomGradientColor)
        .Field("StrokeOrShadowColor", &QRWLabel::StrokeOrShadowColor)
        .Field("StrokeOrShadowOpacity", &QRWLabel::StrokeOrShadowOpacity)
        .Field("EffectX", &QRWLabel::EffectX)
        .Field("EffectY", &QRWLabel::EffectY)
        .Field("SpaceX", &QRWLabel::SpaceX)
        .Field("SpaceY", &QRWLabel::SpaceY)
        .Field("MaxLine", &QRWLabel::MaxLine)
        .Property(
            "Text", [](const QRWLabel& l) { return l.Text(); },
            [](QRWLabel& l, const std::optional<std::string>& v) { l.SetText(v); })
        .Property("TextColor", &QRWLabel::TextColor, &QRWLabel::SetTextColor)
        .Property("textWidth", &QRWLabel::textWidth)
        .Property("textHeight", &QRWLabel::textHeight)
        .Method(
            "SetText", [](QRWLabel& l, const std::optional<std::string>& v, bool localized) { l.SetText(v, localized); },
            {"text", "isLocalized"})
        .Method("AssignText", &QRWLabel::AssignText, {"text"})
        .Method("ChangeLabelFont", &QRWLabel::ChangeLabelFont, {"fontPath"})
        .Method("ChangeFont", &QRWLabel::ChangeFont, {"fontPath"});
}

// ---- Construction -------------------------------------------------------------------------

void QRWLabel::CreateSceneObject() {
    QRWContainer::CreateSceneObject();
    // Collected as soon as the scene object exists, to tell the template's own widgets from those
    // that child elements add before the second collection in InitializeOwn.
    CollectLabels(directLabelsComponent);
}

void QRWLabel::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    QRWContainer::InitializeOwn(model, source);
    if (model) {
        InitializeFromLabelModel(model);
    } else if (source) {
        InitializeFromLabel(*source);
    }
    // Comes after the container's initialisation so that widgets of child elements are found too.
    // If the first collection found none, the full list stands in for the direct one.
    CollectLabels(labelsComponent);
    if (directLabelsComponent.empty()) directLabelsComponent = labelsComponent;
}

void QRWLabel::InitializeFromLabelModel(const std::shared_ptr<QRWElementModel>& model) {
    // A record of another kind is accepted and leaves the style at its defaults, whereas a source
    // element of another kind throws.
    if (const auto* m = dynamic_cast<const QRWLabelModel*>(model.get()))
        Internal::CopyLabelStyle(*this, *m, m->Text, m->TextColor);
}

void QRWLabel::InitializeFromLabel(QRWElement& source) {
    auto* other = dynamic_cast<QRWLabel*>(&source);
    if (!other) throw Base::ArgumentException("Invalid argument, element is not a QRWLabel", "element");
    Internal::CopyLabelStyle(*this, *other, other->text, other->textColor);
    // labelsComponent is still empty here, so this fills the font handles only. UpdateWidgets
    // later passes the true type font to widgets that have none.
    ResolveAsset();
}

void QRWLabel::CollectLabels(std::vector<Engine::Handle<Widgets::Label>>& into) const {
    into.clear();
    // The argument true includes inactive widgets. They are kept as handles, so one destroyed
    // later drops out of the lists built by the two accessors below.
    if (Engine::GameObject* o = SceneObject())
        for (Widgets::Label* label : o->GetComponentsInChildren<Widgets::Label>(true)) into.push_back(Engine::MakeHandle(label));
}

std::vector<Widgets::Label*> QRWLabel::LabelsComponent() const {
    std::vector<Widgets::Label*> out;
    for (const auto& h : labelsComponent)
        if (Widgets::Label* l = h.Get()) out.push_back(l);
    return out;
}

std::vector<Widgets::Label*> QRWLabel::DirectLabelsComponent() const {
    std::vector<Widgets::Label*> out;
    for (const auto& h : directLabelsComponent)
        if (Widgets::Label* l = h.Get()) out.push_back(l);
    return out;
}

bool QRWLabel::IsOwnWidget(const Widgets::Label& widget) const {
    // The null test keeps a widget without an object from matching an element without a scene
    // object, where both sides would be nullptr.
    return widget.gameObject() != nullptr && widget.gameObject() == SceneObject();
}

// ---- Text ---------------------------------------------------------------------------------

void QRWLabel::ConvertText(const std::optional<std::string>& value) {
    std::optional<std::string> result;
    // The text colour takes part in the conversion, so a change of colour needs a new conversion.
    // A missing result is stored as an empty text.
    textContainBBCode = QRWUtils::ConvertBBCode(value, textColor, result);
    text = result.value_or("");
}

void QRWLabel::SetText(const std::optional<std::string>& value) {
    // Turns the widgets' markup encoding back on if a literal text had switched it off.
    SetLiteral(false);
    isLocalized = false;
    ConvertText(value);
}

void QRWLabel::SetTextColor(std::optional<std::string> value) {
    textColor = std::move(value);
    // A literal text must not gain colour markup, so only the colour is stored; UpdateWidgets
    // still applies it to the own widget.
    if (literal) return;
    const std::string current = text;
    // Calls ConvertText and not SetText, because SetText would clear isLocalized and an already
    // translated text would be looked up again as a key.
    ConvertText(current);
}

void QRWLabel::SetText(const std::optional<std::string>& value, bool localized) {
    std::optional<std::string> shown = value;
    // Without a localisation manager the text stays as given.
    if (!localized && value)
        if (std::optional<std::string> found = Localized(*value)) shown = std::move(found);
    SetText(shown);
    // Must follow SetText, which clears the flag. The text was looked up once above, and layout
    // passes now show it without another lookup.
    isLocalized = true;
}

void QRWLabel::SetLiteralText(const std::string& value) {
    SetLiteral(true);
    text = value;
    // Makes UpdateWidgets skip the lookup, so a typed word that happens to equal a key is not
    // translated.
    isLocalized = true;
    textContainBBCode = false;
}

void QRWLabel::SetLiteral(bool value) {
    // The widgets are written only when the mode changes, so repeated setters of the same kind
    // cost nothing here.
    if (literal == value) return;
    literal = value;
    for (Widgets::Label* widget : LabelsComponent()) widget->SetSupportEncoding(!value);
}

void QRWLabel::AssignText(const std::string& value) {
    // isLocalized is left alone: if it is false, the next layout pass takes this value as a key
    // and may replace what is written here.
    text = value;
    for (Widgets::Label* widget : LabelsComponent()) widget->SetText(value);
}

// ---- Fonts --------------------------------------------------------------------------------

void QRWLabel::ChangeLabelFont(const std::optional<std::string>& fontPath) {
    // Both handles must be cleared first, since ResolveAsset looks FontPath up only while neither
    // holds a live font.
    _labelFont = nullptr;
    _bitmapFont = nullptr;
    FontPath = fontPath;
    // Called only to get the font loaded; the result is dropped because ResolveAsset finds the
    // font again by its kind.
    if (FontPath && !FontPath->empty())
        if (AssetManager* assets = AssetManager::Instance()) assets->TryGetAsset(*FontPath, true);
    ResolveAsset();
}

void QRWLabel::SetBitmapFont(Widgets::BitmapFont* font) {
    for (Widgets::Label* widget : LabelsComponent()) {
        // The given font is not stored in _bitmapFont, so BitmapFont() goes on returning the
        // resolved one.
        widget->SetBitmapFont(font);
        UpdateEffects(*widget);
    }
}

void QRWLabel::GetRequiredAssets(std::vector<std::string>& assets) {
    QRWContainer::GetRequiredAssets(assets);
    // DefaultFontPath is not listed, so ResolveAsset can use that font only if something else has
    // loaded it.
    if (FontPath && !FontPath->empty()) assets.push_back(*FontPath);
}

void QRWLabel::ResolveAsset() {
    QRWContainer::ResolveAsset();
    if (!FontPath || FontPath->empty()) {
        if (DefaultFontPath && !DefaultFontPath->empty()) {
            _labelFont = Engine::MakeHandle(LoadedAsset<Engine::Font>(*DefaultFontPath));
            if (EndsWith(*DefaultFontPath, ".prefab")) _bitmapFont = Engine::MakeHandle(LoadedBitmapFont(*DefaultFontPath));
        } else {
            _labelFont = Engine::MakeHandle(Engine::Resources::GetBuiltinFont("Arial.ttf"));
        }
    } else if (!_labelFont.Get() && !_bitmapFont.Get()) {
        _labelFont = Engine::MakeHandle(LoadedAsset<Engine::Font>(*FontPath));
        if (!_labelFont.Get()) _bitmapFont = Engine::MakeHandle(LoadedBitmapFont(*FontPath));
        if (!_labelFont.Get() && !_bitmapFont.Get()) Log::ErrorCategory("QRWLabel", "Font not found: " + *FontPath);
    }
    Engine::Font* font = _labelFont.Get();
    Widgets::BitmapFont* bitmap = _bitmapFont.Get();
    if (!font && !bitmap) return;
    for (Widgets::Label* widget : LabelsComponent()) {
        if (font && !widget->trueTypeFont()) widget->SetTrueTypeFont(font);
        if (bitmap && !widget->bitmapFont()) {
            widget->SetBitmapFont(bitmap);
            UpdateEffects(*widget);
        }
    }
}

void QRWLabel::ReleaseAsset() {
    QRWContainer::ReleaseAsset();
    // The default font is not given back here, in line with GetRequiredAssets, which does not
    // request it.
    if (!FontPath || FontPath->empty()) return;
    if (AssetManager* assets = AssetManager::Instance()) assets->Release(*FontPath);
}

// ---- Widgets ------------------------------------------------------------------------------

void QRWLabel::QualityOperation() {
    if (!noShadow) return;
    const std::vector<Widgets::Label*> widgets = LabelsComponent();
    if (widgets.size() <= 1) return;
    // Widgets of child elements are switched off as well. Clearing noShadow later does not bring
    // them back through this method.
    for (Widgets::Label* widget : widgets)
        if (!IsOwnWidget(*widget)) widget->gameObject()->SetActive(false);
}

std::int32_t QRWLabel::textWidth() const {
    std::int32_t sum = 0;
    // A text widget and its shadow copy, each 100 wide, give 200, so this is not the visible width
    // of the text.
    for (Widgets::Label* widget : LabelsComponent()) sum += widget->width();
    return sum;
}

std::int32_t QRWLabel::textHeight() const {
    std::int32_t sum = 0;
    for (Widgets::Label* widget : LabelsComponent()) sum += widget->height();
    return sum;
}

void QRWLabel::UpdateEffects(Widgets::Label& widget) {
    const bool hasTop = TopGradientColor && !TopGradientColor->empty();
    const bool hasBottom = BottomGradientColor && !BottomGradientColor->empty();
    widget.SetApplyGradient(hasTop || hasBottom);
    // In UpdateWidgets this runs after the text colour was set, so a gradient replaces that colour
    // with white. When just one end is given, the other keeps the widget's value.
    if (hasTop || hasBottom) widget.SetColor(Engine::Color::white());
    if (hasTop) widget.SetGradientTop(QRWUtils::ColorFromString(TopGradientColor, Opacity()));
    if (hasBottom) widget.SetGradientBottom(QRWUtils::ColorFromString(BottomGradientColor, Opacity()));
    if (StrokeOrShadowColor && !StrokeOrShadowColor->empty()) {
        const Engine::Color effect = QRWUtils::ColorFromString(StrokeOrShadowColor, StrokeOrShadowOpacity);
        // Goes to all direct widgets whichever one was passed in, so a shadow copy gets the effect
        // colour although UpdateWidgets calls this for the own widget only.
        for (Widgets::Label* direct : DirectLabelsComponent()) direct->SetEffectColor(effect);
    }
    // None leaves the widget's effect style and distance as they are, so an effect set in the
    // template or by an earlier call remains.
    if (Effect == QRWLabelEffect::None) return;
    widget.SetEffectDistance({EffectX, EffectY});
    widget.SetEffectStyle(Effect == QRWLabelEffect::Outline ? Widgets::LabelEffect::Outline : Widgets::LabelEffect::Shadow);
}

// ---- Element operations ---------------------------------------------------------------------

void QRWLabel::ResizeBy(float ratioX, float ratioY) {
    QRWContainer::ResizeBy(ratioX, ratioY);
    // Scales from the record and not from the current TextSize: a record size of 15 with ratioY
    // 1.5 gives 22.5, cut to 22, and the same call again gives 22. Without a label record TextSize
    // is unchanged.
    if (const auto* m = dynamic_cast<const QRWLabelModel*>(Model.get()))
        TextSize = static_cast<std::int32_t>(static_cast<float>(m->TextSize) * ratioY);
}

void QRWLabel::DoUpdate() {
    if (isDestroyed) return;
    for (Widgets::Label* widget : LabelsComponent()) widget->SetPivot(Widgets::Pivot::Center);
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWLabel::UpdateTransform() {
    const std::vector<Widgets::Label*> widgets = LabelsComponent();
    // The container works out the transform with the widgets pivoted at the centre, whatever
    // VerticalAlign says; the pivot for the alignment is set only afterwards.
    for (Widgets::Label* widget : widgets) widget->SetPivot(Widgets::Pivot::Center);
    QRWContainer::UpdateTransform();
    const Widgets::Pivot pivot = QRWUtils::ConvertLabelVerticalAlign(VerticalAlign);
    for (Widgets::Label* widget : widgets) widget->SetPivot(pivot);
}

void QRWLabel::UpdateWidgets() {
    // During an animation the whole step is skipped, the container's part included, so stored
    // style changes wait for a later pass.
    if (IsAnimating()) return;
    QRWContainer::UpdateWidgets();
    std::string shown;
    if (isLocalized) {
        shown = text;
    } else if (std::optional<std::string> found = Localized(text)) {
        shown = std::move(*found);
    }
    const Widgets::Pivot pivot = QRWUtils::ConvertLabelVerticalAlign(VerticalAlign);
    const Widgets::TextAlignment alignment = QRWUtils::ConvertTextAlignment(TextAlignment);
    const Widgets::LabelOverflow overflow = QRWUtils::ConvertOverflow(Overflow);
    const float width = LocalWidth();
    const float height = LocalHeight();
    const bool hasTextColor = textColor && !textColor->empty();
    Engine::Font* font = _labelFont.Get();
    for (Widgets::Label* widget : LabelsComponent()) {
        const bool own = IsOwnWidget(*widget);
        // Anchored widgets keep the size their anchors give them. For the others the fraction is
        // cut off, so 99.9 becomes 99.
        if (!widget->isAnchoredHorizontally()) widget->SetWidth(Base::TruncateToInt(width));
        if (!widget->isAnchoredVertically()) widget->SetHeight(Base::TruncateToInt(height));
        widget->SetPivot(pivot);
        widget->SetText(shown);
        // Markup brings its own colours, so every widget is set to white. Otherwise only the own
        // widget takes the text colour, and a shadow copy keeps its own.
        if (textContainBBCode) {
            widget->SetColor(Engine::Color::white());
        } else if (hasTextColor && own) {
            widget->SetColor(QRWUtils::ColorFromString(textColor, Opacity()));
        }
        if (TextSize > 0) widget->SetFontSize(TextSize);
        widget->SetAlignment(alignment);
        widget->SetOverflowMethod(overflow);
        widget->SetAlpha(Opacity());
        if (font && !widget->trueTypeFont()) widget->SetTrueTypeFont(font);
        widget->SetSpacingX(SpaceX);
        widget->SetSpacingY(SpaceY);
        widget->SetMaxLineCount(MaxLine);
        // Comes last because a gradient has to override the colour set above.
        if (own) UpdateEffects(*widget);
    }
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWLabel)
