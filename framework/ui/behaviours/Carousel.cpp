/*
 * Watches a scroll area for the end of a drag and answers it with a selection, on the same path
 * that scripts take through SelectItem. LateUpdate compares this frame's drag state with the
 * recorded one, NearestItem turns the clip offset into a child index, and SelectItem stores the
 * index, reports it to the scripts and asks the area for a glide. The running glide is held in
 * _animationTween until it completes or KillGlide drops it. OnInit must have found a scroll area;
 * otherwise ScrollArea() gives nullptr and no selection takes place.
 */
#include "framework/ui/behaviours/Carousel.h"

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"

namespace Framework::UI {

using QuorWin::QRWScrollArea;

void Carousel::Reflect(TypeBuilder<Carousel>& t) {
    QRWAbstractBehaviour::Describe(t, "Behaviors", "Carousel")
        .Field("AnimDuration", &Carousel::AnimDuration)
        .Field("SelectedIndex", &Carousel::SelectedIndex)
        .Method("SelectItem", static_cast<void (Carousel::*)(int, float)>(&Carousel::SelectItem),
                {"newSelectedIndex", "animDuration"}, {Any(-1.0f)})
        .Method("SelectItem", static_cast<void (Carousel::*)(QRWElement*, float)>(&Carousel::SelectItem),
                {"childElement", "animDuration"}, {Any(-1.0f)});
}

// The area is held weakly, so the carousel does not keep it alive; a destroyed area that is still
// referenced elsewhere also counts as gone. Callers must expect nullptr.
std::shared_ptr<QRWScrollArea> Carousel::ScrollArea() const {
    std::shared_ptr<QRWScrollArea> area = _scrollArea.lock();
    return area && !area->IsDestroyed() ? area : nullptr;
}

void Carousel::OnInit() {
    _scrollArea = std::dynamic_pointer_cast<QRWScrollArea>(Element());
    if (_scrollArea.expired()) Log::Error("Carousel is currently only allowed on an QRWScrollArea");
}

// ---- Frames ------------------------------------------------------------------------------------

void Carousel::Update() {
    if (_started) return;
    // Set before the view is looked up, so the set-up is tried once and not repeated on later
    // frames.
    _started = true;
    const std::shared_ptr<QRWScrollArea> area = ScrollArea();
    Widgets::ScrollView* view = area ? area->ScrollView() : nullptr;
    if (!view) return;
    view->SetDragEffect(Widgets::DragEffect::None);
    view->SetRestrictWithinPanel(false);
    view->SetMomentumAmount(0);
}

void Carousel::LateUpdate() {
    const std::shared_ptr<QRWScrollArea> area = ScrollArea();
    const Widgets::ScrollView* view = area ? area->ScrollView() : nullptr;
    if (!view) return;
    const bool dragging = view->isDragging();
    if (_skipNextUpdate) {
        _skipNextUpdate = false;
    } else if (!_isDragging) {
        // A glide left running would go on moving the area against the finger.
        if (dragging) KillGlide();
    } else if (!dragging) {
        // The drag has just ended; without items the test repeats on later frames.
        if (area->ChildrenCount() == 0) return;
        SelectItem(NearestItem(*area));
    }
    _isDragging = dragging;
}

int Carousel::NearestItem(const QRWScrollArea& area) const {
    const auto children = area.Children();
    // With a single child there is no gap, and boundary(0) would read past the end of the sorted
    // list.
    if (children.size() == 1) return 0;
    const bool horizontal = area.IsHorizontal();
    std::vector<QRWElement*> sorted;
    sorted.reserve(children.size());
    for (const std::shared_ptr<QRWElement>& child : children) sorted.push_back(child.get());
    // A stable sort keeps children at equal positions in their child order, so the choice between
    // them does not vary from frame to frame.
    std::stable_sort(sorted.begin(), sorted.end(), [horizontal](const QRWElement* a, const QRWElement* b) {
        return horizontal ? a->X < b->X : a->Y < b->Y;
    });
    const Widgets::Panel* panel = area.Panel();
    const float p = panel ? (horizontal ? panel->clipOffset().x : panel->clipOffset().y) : 0.0f;
    // The middle of the gap between the sorted items k and k + 1.
    auto boundary = [&sorted, horizontal](std::size_t k) {
        // X and Y are treated as item centres. Items of width 80 at X 0, 100 and 250 have
        // boundaries at (40 + 60) / 2 = 50 and (140 + 210) / 2 = 175: offset 50 picks the first,
        // 60 the second and 175 the last.
        const QRWElement& a = *sorted[k];
        const QRWElement& b = *sorted[k + 1];
        return horizontal ? ((a.X + a.Width * 0.5f) + (b.X - b.Width * 0.5f)) * 0.5f
                          : ((a.Y + a.Height * 0.5f) + (b.Y - b.Height * 0.5f)) * 0.5f;
    };
    const std::size_t last = sorted.size() - 1;
    std::size_t chosen = 0;
    if (p <= boundary(0)) {
        chosen = 0;
    } else if (p >= boundary(last - 1)) {
        chosen = last;
    } else {
        for (std::size_t k = 1; k < last; ++k) {
            if (boundary(k - 1) <= p && p <= boundary(k)) {
                chosen = k;
                break;
            }
        }
    }
    // The chosen item's own place among the children, which need not follow their positions.
    return area.IndexOf(sorted[chosen]);
}

// ---- Selection ----------------------------------------------------------------------------------

void Carousel::SelectItem(int newSelectedIndex, float animDuration) {
    const std::shared_ptr<QRWScrollArea> area = ScrollArea();
    if (!area) return;
    // Asking again for the item being glided to does not restart the glide. Once no glide is
    // active, the same index runs through in full and both script functions are called again.
    if (_animationTween && _animationTween->IsActive() && newSelectedIndex == SelectedIndex) return;
    if (animDuration < 0) animDuration = AnimDuration;
    const int previous = SelectedIndex;
    SelectedIndex = newSelectedIndex;
    CallScript("OnCarouselSelectionStart", newSelectedIndex, previous);
    KillGlide();
    _animationTween = area->ScrollTo(SelectedIndex, animDuration);
    if (_animationTween) {
        _animationTween->SetEase(Tween::Ease::OutBack);
        // Kept for comparison alone and never dereferenced. The end script may select another
        // item, and the reset below must not drop that newer glide.
        const Tween::Tweener* glide = _animationTween.get();
        // The handle lets a completion that arrives after the carousel is gone do nothing.
        _animationTween->AddOnComplete([self = Engine::MakeHandle(this), glide, newSelectedIndex, previous] {
            Carousel* carousel = self.Get();
            if (!carousel) return;
            carousel->CallScript("OnCarouselSelectionEnd", newSelectedIndex, previous);
            if (carousel->_animationTween.get() == glide) carousel->_animationTween.reset();
        });
    } else {
        CallScript("OnCarouselSelectionEnd", newSelectedIndex, previous);
    }
    _skipNextUpdate = true;
}

void Carousel::SelectItem(QRWElement* childElement, float animDuration) {
    const std::shared_ptr<QRWScrollArea> area = ScrollArea();
    if (!childElement || !area) return;
    const int index = area->IndexOf(childElement);
    if (index < 0) {
        Log::Error("Element {0} is not a child of {1}", childElement->ToString(), area->ToString());
        return;
    }
    SelectItem(index, animDuration);
}

void Carousel::CallScript(const char* functionName, int newIndex, int previousIndex) {
    const std::shared_ptr<QRWElement> element = Element();
    if (!element) return;
    const Any args[] = {Any(this), Any(newIndex), Any(previousIndex)};
    element->TryCallFunction(functionName, args);
}

void Carousel::KillGlide() {
    if (!_animationTween) return;
    // The member is emptied before Kill, so code that Kill may run finds no glide to kill a second
    // time.
    const Tween::TweenerPtr glide = std::move(_animationTween);
    _animationTween.reset();
    glide->Kill();
}

void Carousel::OnDestroy() { KillGlide(); }

std::unique_ptr<Engine::Component> Carousel::Clone() const {
    // The copy takes the two settings; the glide, the area and the drag state start fresh, and the
    // copy finds its own area in OnInit.
    auto copy = std::make_unique<Carousel>();
    copy->AnimDuration = AnimDuration;
    copy->SelectedIndex = SelectedIndex;
    return copy;
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::Carousel)
