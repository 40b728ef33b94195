#pragma once
// Window animations: small values that say how a window (or any element) enters, leaves or
// draws attention (slide or zoom in, slide or zoom out, shake, or wait), with an ease of the
// tween library and a duration in seconds. The window manager takes them when it opens and
// closes windows and hands them to the element's AnimateElement, which plays nothing in this
// toolkit (QRWElement.h): the values are made, kept and passed on.
//
// AddToSequence adds an animation's steps for an element to a tween sequence. Only the wait
// has one (an interval of its duration); the slides, zooms and shake are named here but have
// no motion.

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Framework::QuorWin {

class QRWElement;

enum class QRWOpenAnimationType {
    SlideFromLeft = 0,
    SlideFromTop = 1,
    SlideFromBottom = 2,
    SlideFromRight = 3,
    ZoomIn = 4,
};
enum class QRWCloseAnimationType {
    SlideToLeft = 0,
    SlideToTop = 1,
    SlideToBottom = 2,
    SlideToRight = 3,
    ZoomOut = 4,
};
enum class QRWStaticAnimationType { Shake = 0 };

// Called with the animated element when its animations have ended.
using QRWAnimationEnd = std::function<void(QRWElement& element)>;

class QRWAnimation {
public:
    QRWAnimation() = default;
    virtual ~QRWAnimation() = default;

    Tween::Ease AnimEaseType() const { return easeType; }
    void SetAnimEaseType(Tween::Ease value) { easeType = value; }
    float Duration() const { return animDuration; }
    void SetDuration(float value) { animDuration = value; }

    // Adds nothing.
    virtual void AddToSequence(QRWElement& element, Tween::Sequence& sequence) { (void)element, (void)sequence; }

protected:
    QRWAnimation(float duration, Tween::Ease ease) : easeType(ease), animDuration(duration) {}

    Tween::Ease easeType = Tween::Ease::Linear;
    float animDuration = 0;
};

class QRWOpenAnimation : public QRWAnimation {
public:
    QRWOpenAnimation(QRWOpenAnimationType animType, float animDuration, Tween::Ease animEaseType = Tween::Ease::Linear)
        : QRWAnimation(animDuration, animEaseType), openAnimType(animType) {}

    QRWOpenAnimationType OpenAnimationType() const { return openAnimType; }
    void SetOpenAnimationType(QRWOpenAnimationType value) { openAnimType = value; }

protected:
    QRWOpenAnimationType openAnimType;
};

class QRWCloseAnimation : public QRWAnimation {
public:
    QRWCloseAnimation(QRWCloseAnimationType animType, float animDuration,
                      Tween::Ease animEaseType = Tween::Ease::Linear)
        : QRWAnimation(animDuration, animEaseType), closeAnimType(animType) {}

    QRWCloseAnimationType CloseAnimationType() const { return closeAnimType; }
    void SetCloseAnimationType(QRWCloseAnimationType value) { closeAnimType = value; }

protected:
    QRWCloseAnimationType closeAnimType;
};

class QRWStaticAnimation : public QRWAnimation {
public:
    QRWStaticAnimation(QRWStaticAnimationType animType, float duration)
        : QRWAnimation(duration, Tween::Ease::Linear), animType(animType) {}

    QRWStaticAnimationType AnimType() const { return animType; }
    void SetAnimType(QRWStaticAnimationType value) { animType = value; }

protected:
    QRWStaticAnimationType animType;
};

// A pause of its duration.
class QRWWaitAnimation : public QRWAnimation {
public:
    explicit QRWWaitAnimation(float waitDuration) : QRWAnimation(waitDuration, Tween::Ease::Linear) {}

    // Appends an interval of the wait's duration.
    void AddToSequence(QRWElement& element, Tween::Sequence& sequence) override;
};

}  // namespace Framework::QuorWin
