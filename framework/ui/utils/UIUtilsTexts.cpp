// Texts and localisation: the texts of labels, buttons and edit texts, placeholders filled
// by position or by name, and the empty-looking test.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextProcessor.h"

namespace Framework::UI {

using Localization::LocalizationManager;
using QuorWin::QRWButton;
using QuorWin::QRWEditText;
using QuorWin::QRWLabel;

namespace {

// Without a manager the key itself is returned, so the user sees the key rather than a blank. A
// null values pointer selects the lookup without placeholders.
std::string Localized(const std::string& key, const LocalizationManager::Values* values) {
    LocalizationManager* l10n = LocalizationManager::Instance();
    if (!l10n) return key;
    return values ? l10n->Get(key, *values) : l10n->Get(key);
}

}  // namespace

void UIUtils::SetText(QRWElement* elt, const Any& obj) {
    // A string is taken as a key still to be localised, whereas another type is shown as it is:
    // the number 42 becomes the finished text "42".
    const bool isKey = obj.Is<std::string>();
    SetTextImpl(elt, !isKey, obj.ToString());
}

void UIUtils::SetText(QRWElement* elt, const std::string& text, Args args) { SetTextImpl(elt, false, text, args); }

// Fills the placeholders, then hands the text to the first matching kind of element. If the
// element already reports that text, the method returns before Update, which spares a needless
// refresh when a window sets the same text repeatedly.
void UIUtils::SetTextImpl(QRWElement* elt, bool isAlreadyLocalized, const std::string& text, Args args) {
    const std::string value = FormatWithArgs(text, args);
    if (!elt) return;
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) {
        if (value == label->Text()) return;
        label->SetText(value, isAlreadyLocalized);
    } else if (auto* button = dynamic_cast<QRWButton*>(elt)) {
        if (value == button->Text()) return;
        button->SetText(value, isAlreadyLocalized);
    } else if (auto* edit = dynamic_cast<QRWEditText*>(elt)) {
        if (value == edit->Text()) return;
        edit->SetText(value, isAlreadyLocalized);
    } else {
        // Other kinds of element have no text to set, so they are not updated either.
        return;
    }
    elt->Update();
}

// Stores the text directly: no placeholders are filled, no comparison is made and Update is not
// called.
void UIUtils::SetTextSimple(QRWElement* elt, const std::string& text) {
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) {
        label->AssignText(text);
    } else if (auto* button = dynamic_cast<QRWButton*>(elt)) {
        button->AssignText(text);
    } else if (auto* edit = dynamic_cast<QRWEditText*>(elt)) {
        edit->AssignText(text);
    }
}

std::string UIUtils::GetText(QRWElement* elt) {
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) return label->Text();
    if (auto* button = dynamic_cast<QRWButton*>(elt)) return button->Text();
    if (auto* edit = dynamic_cast<QRWEditText*>(elt)) return edit->Text();
    // An element without text and a null one both give an empty string, the same as a text that is
    // empty.
    return {};
}

void UIUtils::SetFontStyle(QRWElement* elt, ::Widgets::FontStyle style) {
    auto* label = dynamic_cast<QRWLabel*>(elt);
    if (!label) return;
    Engine::GameObject* o = label->SceneObject();
    // The style is set on the widget in the scene, not on the element, so nothing is kept when the
    // label has no widget yet.
    if (auto* widget = o ? o->GetComponent<::Widgets::Label>() : nullptr) widget->SetFontStyle(style);
    label->Update();
}

bool UIUtils::TextLooksEmpty(const std::string& str) {
    // An empty string passes as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text
    // can have.
    const bool blank = std::all_of(str.begin(), str.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return true;
    const ::Widgets::TextMetrics metrics;
    std::string wrapped;
    // 1048576, large enough that ordinary text is not broken or cut by the wrapping, so the
    // measured width depends on the content alone.
    constexpr int unbounded = 1 << 20;
    ::Widgets::TextProcessor::WrapText(str, metrics, unbounded, unbounded, 0, wrapped);
    // Catches text that has characters but prints with no width.
    return ::Widgets::TextProcessor::CalculatePrintedSize(wrapped, metrics).x == 0;
}

void UIUtils::SetDefaultText(QRWElement* elt, const Any& obj) { SetDefaultText(elt, false, obj.ToString(), {}); }

void UIUtils::SetDefaultText(QRWElement* elt, const std::string& text, Args args) {
    SetDefaultText(elt, false, text, args);
}

// isAlreadyLocalized has no effect. Only edit texts have a placeholder; no layout pass.
void UIUtils::SetDefaultText(QRWElement* elt, bool, const std::string& text, Args args) {
    const std::string value = FormatWithArgs(text, args);
    auto* edit = dynamic_cast<QRWEditText*>(elt);
    if (edit && value != edit->Text()) edit->SetDefaultText(value);
}

std::string UIUtils::GetLocalizationFromKeys(const std::string& text, Args args) {
    LocalizationManager::Values values;
    // Arguments are read as name and value pairs: "count", 3, "max", 10 gives count=3 and max=10.
    // A last name without a value is ignored, a pair whose name is not a string is skipped, and a
    // repeated name keeps its last value. Writing i + 1 avoids the wrap-around of size() - 1 on an
    // empty list.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const auto* name = args[i].TryGet<std::string>();
        if (!name) continue;
        values[*name] = args[i + 1].ToString();
    }
    return Localized(text, &values);
}

void UIUtils::SetLocalizationFromKeys(QRWElement* elt, const std::string& text, Args args) {
    const std::string shown = args.empty() ? Localized(text, nullptr) : GetLocalizationFromKeys(text, args);
    // Passed on as already localised, so that the finished text is not looked up as a key again.
    SetTextImpl(elt, true, shown);
}

void UIUtils::SetLocalizationFromIndexes(QRWElement* elt, const std::string& text, Args args) {
    std::string shown;
    if (args.empty()) {
        shown = Localized(text, nullptr);
    } else {
        LocalizationManager::Values values;
        // The position becomes the placeholder's name: arguments 7 and 9 are stored under "0" and
        // "1".
        for (std::size_t i = 0; i < args.size(); ++i) values[std::to_string(i)] = args[i].ToString();
        shown = Localized(text, &values);
    }
    SetTextImpl(elt, true, shown);
}

}  // namespace Framework::UI
