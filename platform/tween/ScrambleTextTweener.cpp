/*
 * Rebuilds the text on each update before the end: StartOf turns the eased count of revealed code
 * points into a byte offset for the cut, and one random digit stands for each code point after it.
 */
#include "platform/tween/ScrambleTextTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Random.h"

namespace Tween {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

ScrambleTextTweener::ScrambleTextTweener(std::string to, float duration, Setter setter, bool ignoreTimeScale)
    : Tweener(0, duration, ignoreTimeScale), _to(std::move(to)), _setter(std::move(setter)) {
    for (const char c : _to)
        if (!IsContinuationByte(c)) ++_characters;
}

std::size_t ScrambleTextTweener::StartOf(std::size_t character) const {
    // Only lead bytes count down, since the && skips the decrement on continuation bytes.
    for (std::size_t i = 0; i < _to.size(); ++i)
        if (!IsContinuationByte(_to[i]) && character-- == 0) return i;
    return _to.size();
}

void ScrambleTextTweener::Apply(float progress) {
    if (!_setter) return;
    if (progress >= 1) {
        _setter(_to);
        return;
    }
    const std::size_t characters = _characters;
    // An ease that overshoots, such as OutBack, would otherwise give a share above 1.
    const float revealedShare = std::clamp(Eased(progress), 0.0f, 1.0f);
    // At a share of 0.37, 3 of 10 characters are revealed.
    const auto revealed = std::min(characters, static_cast<std::size_t>(std::floor(revealedShare * static_cast<float>(characters))));
    _shown.assign(_to, 0, StartOf(revealed));
    for (std::size_t i = revealed; i < characters; ++i)
        _shown.push_back(static_cast<char>('0' + Engine::Random::Range(0, 10)));
    _setter(_shown);
}

}  // namespace Tween
