#pragma once
// Pauses and resumes the tweens of an element: those whose target or id is the element, its
// widget, its scene object or that object's transform (every target the UI animations set).
// The recursive forms take the same four objects of every descendant element too (depth
// first) and act on the playing (or paused) tweens whose target is one of them. Each does
// nothing for a null element.

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class TweenHelper {
public:
    static void PauseTweens(const QuorWin::QRWElement* elt);
    static void ResumeTweens(const QuorWin::QRWElement* elt);
    static void PauseTweensRecursive(const QuorWin::QRWElement* elt);
    static void ResumeTweensRecursive(const QuorWin::QRWElement* elt);
};

}  // namespace Framework::UI
