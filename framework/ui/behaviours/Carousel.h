#pragma once
// Turns a scroll area into a carousel of items: the list no longer drifts or bounces after a
// drag (once, at its first frame update, the area's scroll view gets no drag effect, no
// restriction within the panel and no momentum); when the finger lets go, the item nearest
// to the scroll position is chosen and the area glides to centre it with an overshooting ease
// (OutBack). Scripts choose items by index or by element (SelectItem).
//
// Every selection calls two script functions of the carousel's element, each with (carousel,
// new selected index, previous selected index): "OnCarouselSelectionStart" when it begins and
// "OnCarouselSelectionEnd" when its glide has finished, or at once when there is nothing to
// glide. A drag that begins during a glide kills it: that glide never reports its end.
//
// The drag state is watched in the late update, after the frame's drags and tweens: a drag
// that began kills the glide, a drag that ended selects the nearest item. The frame after any
// selection only records the drag state.
//
// The nearest item: the children sorted by position along the scrolling axis; the cell of an
// item runs from the middle of the gap before it to the middle of the gap after it, both ends
// included, the first cell open downwards and the last upwards; the item whose cell holds the
// panel's clip offset wins (the lower one on a shared boundary, the last one on the last
// boundary). It is selected by its own index among the area's children.
//
// On an element that is not a scroll area the carousel logs an error at its OnInit and stays
// inert. Main thread only.

#include <memory>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/tween/Tweener.h"

namespace Framework::QuorWin {
class QRWElement;
class QRWScrollArea;
}  // namespace Framework::QuorWin

namespace Framework::UI {

class Carousel : public QuorWin::QRWAbstractBehaviour {
public:
    using QRWElement = QuorWin::QRWElement;

    // The default duration of a selection glide, in seconds.
    float AnimDuration = 0.3f;
    int SelectedIndex = 0;

    static void Reflect(TypeBuilder<Carousel>& t);

    // Takes the element as its scroll area, or logs that it cannot.
    void OnInit() override;

    // Selects the child at newSelectedIndex and glides to it over animDuration seconds (a
    // negative one: AnimDuration). Nothing without a scroll area, or while a glide runs and
    // the index is the selected one.
    void SelectItem(int newSelectedIndex, float animDuration = -1);
    // Selects the child's index; a child of another container is logged and selects nothing.
    void SelectItem(QRWElement* childElement, float animDuration = -1);

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<QuorWin::QRWScrollArea> ScrollArea() const;
    // The index among the area's children of the item nearest to the scroll position; the
    // area has at least one child.
    int NearestItem(const QuorWin::QRWScrollArea& area) const;
    void CallScript(const char* functionName, int newIndex, int previousIndex);
    void KillGlide();

    Tween::TweenerPtr _animationTween;
    std::weak_ptr<QuorWin::QRWScrollArea> _scrollArea;
    bool _isDragging = false;
    bool _skipNextUpdate = false;
    bool _started = false;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::Carousel)
