#pragma once
// An element that carries the settings of a skeletal animation for window scripts: the
// animation to play, whether it loops, its display scale, and the animation to return to
// after a one-shot one. It draws nothing itself (no runtime plays skeletons here), and takes
// its scene object from the "QuorWin_Area" template unless its record names a style.
//
// Built from a QRWSkeletonModel it takes the record's AnimationName, Loop and Scale (a record
// of another class leaves the defaults); copied from another skeleton it takes that one's.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

class QRWSkeleton : public QRWElement {
public:
    QRWSkeleton() = default;

    static void Reflect(TypeBuilder<QRWSkeleton>& t);

    std::optional<std::string> AnimationName;
    // True until a record says otherwise.
    bool Loop = true;
    float Scale = 0;
    // The animation to go back to after a one-shot animation.
    std::optional<std::string> defaultAnimation;

    // Plays `animation` once, then `idle`: AnimationName = animation, defaultAnimation = idle;
    // Loop is left as it is.
    void PlayAnimationOnce(std::optional<std::string> animation, std::optional<std::string> idle);

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    // Copies another skeleton's three settings, then resolves its assets. Any other element
    // is an ArgumentException "Invalid argument, element is not a QRWSkeleton".
    void InitializeFromSkeleton(QRWElement& source);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSkeleton)
