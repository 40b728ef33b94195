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
#include <vector>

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
    std::string _to;
    // Where each code point of the end text begins, and the end of the text last.
    std::vector<std::size_t> _starts;
    Setter _setter;
};

}  // namespace Tween
