#pragma once
// Pause the tweens of their element while the component is disabled: enabling resumes them,
// disabling pauses them (TweenHelper); nothing while there is no element.
// TweenPauseWhenHidden acts on the element's own tweens, TweenPauseWhenHiddenRecursive on
// those of the element and every descendant.

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class TweenPauseWhenHidden : public QuorWin::QRWAbstractBehaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TweenPauseWhenHidden>(); }
    static void Reflect(TypeBuilder<TweenPauseWhenHidden>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TweenPauseWhenHiddenRecursive : public QuorWin::QRWAbstractBehaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TweenPauseWhenHiddenRecursive>();
    }
    static void Reflect(TypeBuilder<TweenPauseWhenHiddenRecursive>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::TweenPauseWhenHidden)
CELLBLOCK_EXTERN_TYPE(::Framework::UI::TweenPauseWhenHiddenRecursive)
