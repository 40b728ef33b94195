// Tween-driven calls of program and element functions (see ScriptUtils.h).
#include <memory>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/tween/Tweens.h"

namespace QuorScript::Host {

using Framework::Any;

namespace {

// [value, parameters...], made once for the whole tween.
std::shared_ptr<std::vector<Any>> ValueFirst(ScriptUtils::Arguments parameters) {
    // One slot more than the parameters: [a, b] becomes [empty, a, b], and the first slot is
    // filled at each step before the function is called.
    auto args = std::make_shared<std::vector<Any>>(parameters.size() + 1);
    std::copy(parameters.begin(), parameters.end(), args->begin() + 1);
    return args;
}

}  // namespace

Tween::TweenerPtr ScriptUtils::CallTween(const Program& program, std::string_view function, float from, float to,
                                         float duration, Arguments parameters) {
    // The function is looked for once, before the tween is made. Callers must expect null, which
    // means that no tween exists.
    if (!program || !program->IsMethodDefined(function)) return nullptr;
    return Tween::Tweens::To(from, to, duration,
                             [program, function = std::string(function), args = ValueFirst(parameters)](float v) {
                                 (*args)[0] = Any(v);
                                 // A tween from 0 to 10 with the parameter "x" calls the function
                                 // with (5, "x") when it reaches 5.
                                 program->CallMethod(function, *args);
                             });
}

Tween::TweenerPtr ScriptUtils::CallTween(const Element& element, std::string_view function, float from, float to,
                                         float duration, Arguments parameters) {
    // Unlike the program form, this does not test whether the function is defined.
    if (!element) return nullptr;
    return Tween::Tweens::To(from, to, duration,
                             [element, function = std::string(function), args = ValueFirst(parameters)](float v) {
                                 // Destroying the element does not stop the tween here; its
                                 // remaining steps just do nothing.
                                 if (element->isDestroyed) return;
                                 (*args)[0] = Any(v);
                                 element->CallFunction(function, *args);
                             });
}

Tween::TweenerPtr ScriptUtils::CallUpdate(const Program& program, std::string_view function, float duration,
                                          Arguments parameters) {
    if (!program || !program->IsMethodDefined(function)) return nullptr;
    // The range 0 to 1 serves as a mere clock: the value is ignored and the function gets the
    // parameters alone, so the same list can be passed at each step unchanged.
    return Tween::Tweens::To(
        0, 1, duration,
        [program, function = std::string(function), args = std::vector<Any>(parameters.begin(), parameters.end())](
            float) { program->CallMethod(function, args); });
}

Tween::TweenerPtr ScriptUtils::CallUpdate(const Element& element, std::string_view function, float duration,
                                          Arguments parameters) {
    if (!element) return nullptr;
    return Tween::Tweens::To(
        0, 1, duration,
        [element, function = std::string(function), args = std::vector<Any>(parameters.begin(), parameters.end())](
            float) {
            // Tested at each step, because the element can be destroyed while the tween is still
            // running.
            if (!element->isDestroyed) element->CallFunction(function, args);
        });
}

}  // namespace QuorScript::Host
