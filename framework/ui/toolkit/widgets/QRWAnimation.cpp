/*
 * Gives the wait animation its step, an interval as long as its duration; the element plays no
 * part.
 */
#include "framework/ui/toolkit/widgets/QRWAnimation.h"

namespace Framework::QuorWin {

void QRWWaitAnimation::AddToSequence(QRWElement& element, Tween::Sequence& sequence) {
    (void)element;
    sequence.AppendInterval(animDuration);
}

}  // namespace Framework::QuorWin
