#pragma once
// A text change over a duration with the numeral scramble: on every update the text shows
// the first characters of the end text (as many as the eased progress reveals, OutQuad by
// default) and, for each character not yet revealed, a random digit drawn from the engine's
// generator (Engine::Random), so the text keeps the end text's length throughout. The end
// text exactly at its end or on Complete. Characters are counted as UTF-8 code points, so
// a character of several bytes is never cut. Made by Tweens::ScrambleNumerals.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class ScrambleTextTweener final : public Tweener {
public:
    using Setter = std::function<void(const std::string&)>;

    ScrambleTextTweener(std::string to, float duration, Setter setter, bool ignoreTimeScale);

    const std::string& EndText() const { return _to; }

protected:
    void Apply(float progress) override;

private:
    // Where the code point of that number begins in the end text (its size past the last).
    std::size_t StartOf(std::size_t character) const;

    std::string _to;
    std::size_t _characters = 0;  // code points of the end text
    std::string _shown;           // the text shown, kept for its room
    Setter _setter;
};

}  // namespace Tween
