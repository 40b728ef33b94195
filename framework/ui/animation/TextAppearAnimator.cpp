/*
 * Reveals text by composing it again on each tick, with a growing coloured part and a shrinking
 * hidden part. Bind registers an animator in the shared currentAnimations map and runs its first
 * Tick; Tick then reschedules itself through the Invoker until _isDone, and finally removes its
 * map entry. That entry keeps a running animator alive even if the caller drops the returned
 * pointer. End takes the same path, but jumps straight to the last tick.
 */
#include "framework/ui/animation/TextAppearAnimator.h"

#include <utility>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/ui/animation/internal/TypewriterText.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Utf16.h"

namespace Framework::UI {

namespace {

using QuorWin::QRWButton;
using QuorWin::QRWEditText;
using QuorWin::QRWLabel;

// The text colour of a label, button or edit text; none for another element.
std::optional<std::string> TextColorOf(QuorWin::QRWElement* elt) {
    // An unset colour becomes an empty string rather than nullopt, because Bind takes nullopt as a
    // refusal. A null elt fails all three casts and is refused too.
    if (auto* label = dynamic_cast<QRWLabel*>(elt)) return label->TextColor().value_or("");
    if (auto* button = dynamic_cast<QRWButton*>(elt)) return button->TextColor();
    if (auto* edit = dynamic_cast<QRWEditText*>(elt)) return edit->TextColor.value_or("");
    return std::nullopt;
}

// The colour of what is behind the element: its parent's colour text, else its parent's
// widget colour, else white.
std::string InvisibleColorOf(QuorWin::QRWElement* elt) {
    QuorWin::QRWContainer* parent = elt->Parent();
    if (parent == nullptr) return "FFFFFF";
    if (parent->Color && !parent->Color->empty()) return *parent->Color;
    if (Widgets::Widget* widget = parent->Widget()) return QuorWin::QRWUtils::ColorToString(widget->color());
    Log::WarningCategory("TextAppearAnimator", "The parent of {0} has neither a colour nor a widget: white is used",
                         elt->ToString());
    return "FFFFFF";
}

void ShowText(QuorWin::QRWElement* elt, const std::string& text) { UIUtils::SetText(elt, Any(text)); }

}  // namespace

std::unordered_map<const QuorWin::QRWElement*, std::shared_ptr<TextAppearAnimator>>&
TextAppearAnimator::currentAnimations() {
    static std::unordered_map<const QRWElement*, std::shared_ptr<TextAppearAnimator>> animations;
    return animations;
}

std::shared_ptr<TextAppearAnimator> TextAppearAnimator::Bind(QRWElement* elt, float letterDisplayDelay) {
    // Another kind of element has no text colour, and the other form refuses it.
    return Bind(elt, UIUtils::GetText(elt), letterDisplayDelay);
}

std::shared_ptr<TextAppearAnimator> TextAppearAnimator::Bind(QRWElement* elt, const std::string& text,
                                                             float letterDisplayDelay) {
    // Checked before anything is changed, so a refused element keeps its text and its map entry.
    const std::optional<std::string> textColor = TextColorOf(elt);
    if (!textColor) return nullptr;
    // A copy first: the text may be the element's own, which is cleared next.
    const std::string source = text;
    ShowText(elt, "");
    const std::string invisibleColor = InvisibleColorOf(elt);
    auto& animations = currentAnimations();
    if (auto previous = animations.find(elt); previous != animations.end()) {
        const std::shared_ptr<TextAppearAnimator> older = previous->second;
        // This writes the older animation's whole text into the element and removes its map entry,
        // so it must come before the new animator's first Tick, which overwrites that text. The
        // local `older` keeps the object alive while its entry goes.
        older->End();
        animations.erase(elt);
    }
    // The animator shares ownership of the element, so the raw pointer used as map key stays valid
    // as long as the entry exists.
    auto animator = std::make_shared<TextAppearAnimator>(elt->shared_from_this(), source, "[" + *textColor + "]",
                                                         "[" + invisibleColor + "]", letterDisplayDelay);
    // Registered before the first Tick, since an empty text finishes in that very tick and removes
    // its entry there; registering afterwards would leave a finished animator in the map.
    animations[elt] = animator;
    animator->Tick();
    return animator;
}

TextAppearAnimator::TextAppearAnimator(std::shared_ptr<QRWElement> element, const std::string& text,
                                       std::string textColor, std::string invisibleColor, float letterDisplayDelay)
    : _element(std::move(element)), _letterDisplayDelay(letterDisplayDelay), _textColor(std::move(textColor)),
      _invisibleColor(std::move(invisibleColor)), _invoker("TextAppearAnimator") {
    if (text.empty()) {
        _isDone = true;
        return;
    }
    // Both lists get one entry per word, so a single _wordIndex serves them both.
    for (const std::u16string& word : Internal::SplitWords(Internal::TidyTagSpaces(Base::Utf16::FromUtf8(text)))) {
        _coloredWords.push_back(Base::Utf16::ToUtf8(word));
        _noColorWords.push_back(Base::Utf16::ToUtf8(Internal::WithoutTags(word)));
    }
}

std::string TextAppearAnimator::NextToken() const {
    // ComputeNextToken has already moved _wordIndex on, hence the - 1: after the first tick the
    // index is 1, no word is revealed yet, and the next one is word 0.
    return _wordIndex >= 1 && _wordIndex - 1 < _noColorWords.size() ? _noColorWords[_wordIndex - 1] : std::string();
}

void TextAppearAnimator::ComputeNextToken() {
    if (_coloredWords.empty()) return;
    // Tested before the increment. Two words take three ticks, at index 0, 1 and 2, revealing
    // none, one and both; the third sets _isDone.
    _isDone = _wordIndex == _coloredWords.size();
    _text = _textColor;
    for (std::size_t i = 0; i < _wordIndex && i < _coloredWords.size(); ++i) _text += _coloredWords[i];
    _text += _invisibleColor;
    // Hidden words come from the list without tags, since a colour tag inside one would make it
    // visible too early.
    for (std::size_t i = _wordIndex; i < _noColorWords.size(); ++i) _text += _noColorWords[i];
    ++_wordIndex;
}

void TextAppearAnimator::Tick() {
    auto& animations = currentAnimations();
    // An element with no entry does not stop the tick, so End on a finished animator still shows
    // its whole text again.
    if (auto owner = animations.find(_element.get()); owner != animations.end() && owner->second.get() != this) {
        return;  // a newer animation owns the element
    }
    if (!_element->isDestroyed) {
        ComputeNextToken();
        ShowText(_element.get(), _text);
        if (!_isDone) {
            // The count includes trailing separators: "hello " has 6 characters and waits 0.06
            // seconds at the default delay.
            const float wait = _letterDisplayDelay * static_cast<float>(Base::Utf16::Length(NextToken()));
            // The callback holds a weak reference because the animator owns the Invoker; a strong
            // one would let the pending call keep its own owner alive.
            _invoker.Invoke(wait, [weak = weak_from_this()] {
                if (auto self = weak.lock()) self->Tick();
            });
            return;
        }
    }
    // Last: the entry may hold the last reference to this animator.
    if (auto owner = animations.find(_element.get()); owner != animations.end() && owner->second.get() == this) {
        animations.erase(owner);
    }
}

void TextAppearAnimator::End() {
    // The pending tick must go first. If it ran after the final one, _wordIndex would be past the
    // word count, the equality test would set _isDone back to false, and the ticking would go on.
    _invoker.KillAll();
    _wordIndex = _coloredWords.size();
    Tick();
}

void TextAppearAnimator::Reflect(TypeBuilder<TextAppearAnimator>& t) {
    using Self = TextAppearAnimator;
    // Default arguments are not part of a function pointer, so the default delay is handed over
    // explicitly for both Bind forms.
    const Any delay(defaultLetterDisplayDelay);
    t.Name("Framework.UI", "TextAppearAnimator")
        .StaticMethod("Bind", Overload<std::shared_ptr<Self>(QRWElement*, float)>(&Self::Bind),
                      {"elt", "letterDisplayDelay"}, {delay})
        .StaticMethod("Bind", Overload<std::shared_ptr<Self>(QRWElement*, const std::string&, float)>(&Self::Bind),
                      {"elt", "text", "letterDisplayDelay"}, {delay})
        .Method("End", &Self::End)
        .Property("IsDone", &Self::IsDone)
        .Property("DisplayedText", &Self::DisplayedText)
        .Property("NextToken", &Self::NextToken);
}

}  // namespace Framework::UI
