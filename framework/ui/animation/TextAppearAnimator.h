#pragma once
// Typewriter text: reveals the text of a label, button or edit text word by word while the
// whole text stays laid out from the start. The words not shown yet are drawn in the colour of
// the element's background (its parent's colour), so nothing moves when a word appears.
//
// Bind clears the element's text, ends an animation the element already has, and shows the
// whole text in the invisible colour at once (the first tick). Each later tick, after
// letterDisplayDelay seconds per character of the next word (tags not counted), shows one more
// word in the text colour; the tick that shows the last word ends the animation. At most one
// animation owns an element (currentAnimations); an older one that lost it does nothing more.
//
// Before splitting, spaces are tidied around colour tags: those right before a closing tag
// "[-]" and those right after an opening tag of six characters ("[FF0000]") go. A word ends
// after a separator (blank, line break, or one of the kit's twelve punctuation separators)
// that the next character is not, or at the end; it keeps its trailing separators, and the
// first character never ends a word.
//
// The ticks run on the animator's own Invoker (scaled game time). Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/Invoker.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class TextAppearAnimator : public std::enable_shared_from_this<TextAppearAnimator> {
public:
    using QRWElement = QuorWin::QRWElement;

    // The default wait per character of the next word, in seconds.
    static constexpr float defaultLetterDisplayDelay = 0.01f;

    // Animates the element's current text (a label's or button's Text, an edit text's text);
    // none for another element or none.
    static std::shared_ptr<TextAppearAnimator> Bind(QRWElement* elt, float letterDisplayDelay = defaultLetterDisplayDelay);
    // Animates `text` in the element; none for an element that is not a label, button or edit
    // text.
    static std::shared_ptr<TextAppearAnimator> Bind(QRWElement* elt, const std::string& text,
                                                    float letterDisplayDelay = defaultLetterDisplayDelay);

    // The animation that owns each element.
    static std::unordered_map<const QRWElement*, std::shared_ptr<TextAppearAnimator>>& currentAnimations();

    // Made by Bind; an empty text is done at once.
    TextAppearAnimator(std::shared_ptr<QRWElement> element, const std::string& text, std::string textColor,
                       std::string invisibleColor, float letterDisplayDelay);

    // Shows the whole text at once and ends the animation.
    void End();
    // Every word is shown (or the text was empty).
    bool IsDone() const { return _isDone; }
    // The text last composed; empty before the first composition.
    const std::string& DisplayedText() const { return _text; }
    // The word (without tags) that the next tick shows; empty when none is left.
    std::string NextToken() const;
    // The words with their tags, and without.
    const std::vector<std::string>& ColoredWords() const { return _coloredWords; }
    const std::vector<std::string>& NoColorWords() const { return _noColorWords; }

    static void Reflect(TypeBuilder<TextAppearAnimator>& t);

private:
    void Tick();
    void ComputeNextToken();

    std::shared_ptr<QRWElement> _element;
    float _letterDisplayDelay;
    std::string _textColor;
    std::string _invisibleColor;
    std::vector<std::string> _coloredWords;
    std::vector<std::string> _noColorWords;
    std::size_t _wordIndex = 0;
    bool _isDone = false;
    std::string _text;
    Game::Invoker _invoker;
};

}  // namespace Framework::UI
