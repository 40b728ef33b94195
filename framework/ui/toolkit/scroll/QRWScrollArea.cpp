// The scroll area: construction, the layout pass, the anchoring of the content, the gap
// snap-back, scroll bars, endless lists and paging, the scroll view's notices, momentum and
// the child and bound-data operations routed to the content.
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/ScrollBar.h"

namespace Framework::QuorWin {

// Implements a scrolling container whose children live in one inner content element, to which the
// child and bound-data calls are passed on. Scrolling moves the area's scene object and shifts the
// panel's clip offset by the opposite amount, so the visible window stays in place while the
// content slides. A layout pass rereads that live state, sizes and recentres the content, then
// sets up scroll bars, endless lists and paging. The scroll view reports drags and movement
// through four callbacks, which become the area's own events. Initialization must create the
// content before children can be added, and momentum is cancelled whenever the content is anchored
// again.
void QRWScrollArea::Reflect(TypeBuilder<QRWScrollArea>& t) {
    t.Name("Framework.QuorWin", "QRWScrollArea").Base<QRWContainer>().Constructor<>();
}

// The four callbacks hold a raw pointer to this element, so they are detached if the view still
// exists. Their weak reference would already stop them, because it cannot be locked once the last
// owner is gone.
QRWScrollArea::~QRWScrollArea() {
    if (Widgets::ScrollView* view = _scrollView.Get()) {
        view->onDragStarted = nullptr;
        view->onDragFinished = nullptr;
        view->onStoppedMoving = nullptr;
        view->onUpdate = nullptr;
    }
}

// ---- Construction ------------------------------------------------------------------------------

void QRWScrollArea::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // Without a model the source must be a scroll area, since InitializeFromElement below
    // dereferences the cast result. With a model a source of another type is accepted; sourceArea
    // is then null and the content is made without a source.
    if (!model && source && !dynamic_cast<QRWScrollArea*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWScrollArea", "element");
    useRecursiveBoundings = true;
    // Creates nothing: AddChild gives none while there is no content, and a source area's
    // content is not cloned as a child.
    QRWContainer::InitializeOwn(model, source);
    ScrollMovement = QRWScrollMovement::Horizontal;
    auto* sourceArea = dynamic_cast<QRWScrollArea*>(source);
    // The content has to exist before the model is read, because AddChild drops elements while
    // _scrollContent is null. When cloning, it is made from the source's content, which is why
    // InitializeFromElement copies settings and no children.
    auto content = Make<QRWScrollContent>(nullptr, nullptr, sourceArea ? sourceArea->_scrollContent.get() : nullptr);
    content->SetId("ScrollContent");
    content->Width = Width;
    content->Height = Height;
    content->Anchor = AnchorBitfield::None;
    content->TopMargin = content->LeftMargin = 0;
    _scrollContent = content;
    if (model) {
        // On the first initialization _scrollView is not yet set, so the UpdateContentAnchorPoint
        // call inside stops early and just the anchor value is kept; DoUpdate later passes it to
        // the view as a pivot. A model of another type casts to null and leaves the defaults in
        // place.
        InitializeFromModel(dynamic_cast<const QRWScrollAreaModel*>(model.get()));
    } else if (source) {
        InitializeFromElement(*sourceArea);
    }
    Engine::GameObject* o = SceneObject();
    _scrollView = Engine::MakeHandle(o ? o->GetComponent<Widgets::ScrollView>() : nullptr);
    if (Widgets::ScrollView* view = _scrollView.Get()) {
        view->SetElasticEmulation(false);
        std::weak_ptr<QRWElement> self = weak_from_this();
        // Builds a callback for one member function. The weak reference guards the raw this, and
        // the locked pointer also keeps the element alive until the handler returns, even if an
        // event listener drops the last outside owner. A destroyed element gets no more notices.
        auto notice = [self, this](void (QRWScrollArea::*handler)()) {
            return [self, this, handler] {
                if (std::shared_ptr<QRWElement> alive = self.lock(); alive && !alive->IsDestroyed()) (this->*handler)();
            };
        };
        view->onDragStarted = notice(&QRWScrollArea::ScrollViewDidStartDragging);
        view->onDragFinished = notice(&QRWScrollArea::ScrollViewDidEndDragging);
        view->onStoppedMoving = notice(&QRWScrollArea::ScrollViewMoveStop);
        view->onUpdate = notice(&QRWScrollArea::ScrollViewUpdate);
    }
    _panel = Engine::MakeHandle(o ? o->GetComponent<Widgets::Panel>() : nullptr);
    QRWElement::SetScrollView(_scrollView.Get());
    if (Widgets::DragScrollComponent* drag = AddDragScrollComponent()) drag->SetScrollView(_scrollView.Get());
    if (o) _boxCollider = Engine::MakeHandle(o->AddComponent<Engine::BoxCollider>());
    // The qualified call attaches the content to the area itself. The area's own AddChild would
    // hand the content to the content.
    QRWContainer::AddChild(_scrollContent);
}

void QRWScrollArea::InitializeFromModel(const QRWScrollAreaModel* model) {
    if (!model) return;
    SoftnessX = model->SoftnessX;
    SoftnessY = model->SoftnessY;
    ScrollMovement = model->ScrollMovement;
    _contentAnchorPoint = model->ContentAnchorPoint;
    UpdateContentAnchorPoint(true, false, false);
    ScrollHorizontalId = model->ScrollHorizontalId;
    ScrollVerticalId = model->ScrollVerticalId;
    SetInfiniteScroll(model->InfiniteScroll);
    ContentOffsetX = model->ContentOffsetX;
    ContentOffsetY = model->ContentOffsetY;
    for (const auto& child : model->Children) AddChild(QRWFactory::Create(child));
    // Assigned last, so the anchor update and the child insertion above still run with the flag's
    // previous value.
    _useOptimisation = model->UseOptimisation;
}

void QRWScrollArea::InitializeFromElement(const QRWScrollArea& area) {
    SoftnessX = area.SoftnessX;
    SoftnessY = area.SoftnessY;
    ScrollMovement = area.ScrollMovement;
    ScrollHorizontalId = area.ScrollHorizontalId;
    ScrollVerticalId = area.ScrollVerticalId;
    ContentOffsetX = area.ContentOffsetX;
    ContentOffsetY = area.ContentOffsetY;
    DisableDragIfFits = area.DisableDragIfFits;
    _useOptimisation = area._useOptimisation;
}

// The content is excluded because InitializeOwn makes its own from the source; cloning it as a
// child too would give the area a second one.
bool QRWScrollArea::ClonesChild(const QRWContainer&, const QRWElement& child) const {
    return dynamic_cast<const QRWScrollContent*>(&child) == nullptr;
}

// ---- Properties --------------------------------------------------------------------------------

bool QRWScrollArea::IsHorizontal() const {
    // The live view wins over the property. A new ScrollMovement therefore shows here only after
    // ResetScroll has passed it to the view; with no view the property itself decides.
    const Widgets::ScrollView* view = _scrollView.Get();
    return view ? view->movement() == Widgets::ScrollMovement::Horizontal : ScrollMovement == QRWScrollMovement::Horizontal;
}

// The fast path is honoured only while optimisation is off. The clip offset is reset either way,
// so a call returns the content to its anchored position and loses the current scroll position.
void QRWScrollArea::SetAnchorPoint(QRWAnchorPoint newValue, bool fastPath) {
    _contentAnchorPoint = newValue;
    UpdateContentAnchorPoint(true, fastPath && !_useOptimisation, false);
}

// The flag is stored even when there is no content or scene object yet. The component is looked up
// before one is added, so repeated calls do not stack several on the content; DoUpdate sets its
// item size.
void QRWScrollArea::SetInfiniteScroll(bool value) {
    _infiniteScroll = value;
    if (!value || _wrapContent || !_scrollContent) return;
    Engine::GameObject* o = _scrollContent->SceneObject();
    if (!o) return;
    Widgets::WrapContent* wrap = o->GetComponent<Widgets::WrapContent>();
    _wrapContent = Engine::MakeHandle(wrap ? wrap : o->AddComponent<Widgets::WrapContent>());
}

// Works like SetInfiniteScroll, with the component that centres on a child; its page threshold is
// likewise set during DoUpdate.
void QRWScrollArea::SetPagingEnabled(bool value) {
    _pagingEnabled = value;
    if (!value || _centerOnChild || !_scrollContent) return;
    Engine::GameObject* o = _scrollContent->SceneObject();
    if (!o) return;
    Widgets::CenterOnChild* center = o->GetComponent<Widgets::CenterOnChild>();
    _centerOnChild = Engine::MakeHandle(center ? center : o->AddComponent<Widgets::CenterOnChild>());
}

bool QRWScrollArea::ScrollingLock() const {
    const Widgets::ScrollView* view = _scrollView.Get();
    return view && !view->enabled();
}

void QRWScrollArea::SetScrollingLock(bool value) {
    if (Widgets::ScrollView* view = _scrollView.Get()) view->SetEnabled(!value);
}

float QRWScrollArea::SpeedScale() const {
    const Widgets::ScrollView* view = _scrollView.Get();
    if (!view) return 0;
    return IsHorizontal() ? view->scale().x : view->scale().y;
}

// Both axes get the value, so SpeedScale, which reads just the scrolling axis, gives the same
// number after a change of direction. The z scale is kept.
void QRWScrollArea::SetSpeedScale(float value) {
    if (Widgets::ScrollView* view = _scrollView.Get()) view->SetScale({value, value, view->scale().z});
}

// The length of the momentum vector, so it is never negative and does not tell the direction: (3,
// -4, 0) gives 5.
float QRWScrollArea::Momentum() const {
    const Widgets::ScrollView* view = _scrollView.Get();
    if (!view) return 0;
    const Engine::Vector3& m = view->currentMomentum();
    return std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
}

float QRWScrollArea::PositionRatio() const { return _scrollContent ? _scrollContent->PositionRatio() : 0; }

Engine::Vector3 QRWScrollArea::LocalPosition() const {
    const Engine::GameObject* o = SceneObject();
    return o ? o->transform()->localPosition() : Engine::Vector3{};
}

void QRWScrollArea::SetLocalPosition(const Engine::Vector3& position) {
    if (Engine::GameObject* o = SceneObject()) o->transform()->SetLocalPosition(position);
}

Geometry::Vector2 QRWScrollArea::ClipOffset() const {
    const Widgets::Panel* panel = _panel.Get();
    return panel ? Geometry::Vector2{panel->clipOffset().x, panel->clipOffset().y} : Geometry::Vector2{};
}

void QRWScrollArea::SetClipOffset(Geometry::Vector2 offset) {
    if (Widgets::Panel* panel = _panel.Get()) panel->SetClipOffset({offset.x, offset.y});
}

// ---- Layout ------------------------------------------------------------------------------------

void QRWScrollArea::DoUpdate() {
    // RessetToLocalPosition overwrites X and Y with the scene object's live position. The values
    // held on entry are put back after the base pass, otherwise a position assigned before this
    // update would be lost.
    const float keptX = X, keptY = Y;
    RessetToLocalPosition();
    QRWContainer::DoUpdate();
    X = keptX, Y = keptY;
    SetLocalPosition({X, Y, LocalPosition().z});
    if (Widgets::Panel* panel = _panel.Get()) {
        panel->SetRect(0, 0, localWidth, localHeight);
        panel->SetClipSoftness({SoftnessX, SoftnessY});
    }
    ResetScroll();
    UpdateContentAnchorPoint(false, false, false);
    SetClipOffset(_panelClipOffset);
    SetLocalPosition({X, Y, LocalPosition().z});
    // DestroyChild requests this check. It waits until here because the content must first be
    // resized to the children that remain.
    if (_shouldPreventGap) PreventGap();
    LinkScrollBar();
    const bool hasChildren = _scrollContent && _scrollContent->QRWContainer::ChildrenCount() > 0;
    if (_infiniteScroll && hasChildren) {
        if (Widgets::WrapContent* wrap = _wrapContent.Get()) {
            const QRWElement& first = *_scrollContent->QRWContainer::Children().front();
            wrap->SetCullContent(true);
            // The first child stands for the whole list, so items are expected to share its size
            // along the scrolling axis. The fraction is cut off: a width of 100.5 with an offset
            // of 10 gives 110.
            const float size = IsHorizontal() ? first.Width + ContentOffsetX : first.Height + ContentOffsetY;
            wrap->SetItemSize(static_cast<int>(std::trunc(size)));
        }
    }
    if (_pagingEnabled && hasChildren) {
        if (Widgets::CenterOnChild* center = _centerOnChild.Get()) {
            const QRWElement& first = *_scrollContent->QRWContainer::Children().front();
            // The threshold is 80 percent of the first child's size along the scrolling axis, so a
            // child 200 wide gives 160.
            center->SetNextPageThreshold(0.8f * (IsHorizontal() ? first.Width : first.Height));
        }
    }
}

// Pulls the state that scrolling changes on the scene object back into X, Y and _panelClipOffset.
// The collider is sized to the clip region and centred on the clip offset, so it stays over the
// visible window while the object itself moves. Without a panel its size becomes zero.
void QRWScrollArea::RessetToLocalPosition() {
    const Engine::Vector3 p = LocalPosition();
    X = p.x, Y = p.y;
    _panelClipOffset = ClipOffset();
    if (Engine::BoxCollider* c = _boxCollider.Get()) {
        const Widgets::Panel* panel = _panel.Get();
        c->SetSize({panel ? panel->clipRegion().width : 0, panel ? panel->clipRegion().height : 0, 0});
        c->SetCenter({_panelClipOffset.x, _panelClipOffset.y, 0});
    }
    needLocalUpdate = true;
}

void QRWScrollArea::ResetScroll() {
    Widgets::ScrollView* view = _scrollView.Get();
    if (!view) return;
    view->SetMovement(QRWUtils::ConvertScrollMovement(ScrollMovement));
    view->UpdatePosition();
}

// Brings the content up to date, gives the view its pivot and, if resetClipOffset is set, moves
// the area to its anchored start. Without optimisation the content is measured and resized here;
// with it, the view is reset or the content updates itself. Momentum is cancelled first, so a
// running scroll does not go on from the old position.
void QRWScrollArea::UpdateContentAnchorPoint(bool resetClipOffset, bool fastPath, bool scrollContentDoUpdateSelf) {
    CancelMomentum();
    Widgets::ScrollView* view = _scrollView.Get();
    if (!view) return;
    if (!_useOptimisation) {
        UpdateScrollContent(fastPath ? UpdateScrollContentType::FAST : UpdateScrollContentType::LEGACY,
                            fastPath ? false : scrollContentDoUpdateSelf);
    } else if (resetClipOffset) {
        view->ResetPosition();
    } else {
        _scrollContent->UpdateContent();
    }
    // The value is converted by number, so QRWAnchorPoint and Widgets::Pivot must list matching
    // positions under the same numbers. Reordering one of them alone would change the pivot
    // without a compile error.
    view->SetContentPivot(static_cast<Widgets::Pivot>(static_cast<int>(_contentAnchorPoint)));
    if (resetClipOffset) {
        const float w = LocalWidth(), h = LocalHeight();
        float dx = 0, dy = 0;
        if (IsAnchoredLeft(_contentAnchorPoint)) {
            // Shifts by half the difference in size so that the anchored edges meet. An area 300
            // wide with content 500 wide gives dx = (300 - 500) * -0.5 = 100 for a left anchor and
            // -100 for a right one. An anchor that is neither leaves dx at 0, which centres the
            // content.
            dx = (w - _scrollContent->Width) * -0.5f;
        } else if (IsAnchoredRight(_contentAnchorPoint)) {
            dx = (w - _scrollContent->Width) * 0.5f;
        }
        if (IsAnchoredTop(_contentAnchorPoint)) {
            dy = (h - _scrollContent->Height) * 0.5f;
        } else if (IsAnchoredBottom(_contentAnchorPoint)) {
            dy = (h - _scrollContent->Height) * -0.5f;
        }
        Geometry::Vector2 base;
        if (Model) {
            base = {Model->X, Model->Y};
        } else {
            const Engine::Vector3 p = LocalPosition();
            const Geometry::Vector2 c = ClipOffset();
            base = {p.x - c.x, p.y - c.y};
        }
        SetLocalPosition({base.x + dx, base.y + dy, 0});
        // The clip offset is the exact opposite of the shift, so position plus clip offset is
        // again the base position: the window stays and the content moves by dx and dy.
        _originalOffset = {-dx, -dy};
        SetClipOffset(_originalOffset);
        RessetToLocalPosition();
        ResetScroll();
    } else {
        RessetToLocalPosition();
    }
    MarkUpdatedNeeded();
}

// The content offset pads both sides, so it counts twice in the size and leaves the centre where
// it was. Children from 0 to 200 with ContentOffsetX 10 give -10 to 210, a width of 220.
Geometry::Rect QRWScrollArea::ComputeChildrenBound() {
    Geometry::Rect bound;
    _scrollContent->GetLocalChildrenBounding(bound, useRecursiveBoundings);
    return Geometry::Rect::MinMaxRect(bound.xMin() - ContentOffsetX, bound.yMin() - ContentOffsetY,
                                      bound.xMax() + ContentOffsetX, bound.yMax() + ContentOffsetY);
}

// Moves the children so that their common bound is centred on the content's origin, then sizes the
// content to it. Children spanning 0 to 200 have their centre at 100, so each X drops by 100 and
// they span -100 to 100. LEGACY then runs a full update of the content unless the content's own
// self-update was asked for; the other paths refresh just the child transforms, and only if the
// children moved.
void QRWScrollArea::UpdateScrollContent(UpdateScrollContentType type, bool scrollContentDoUpdateSelf) {
    if (!_scrollContent) return;
    QRWScrollContent& content = *_scrollContent;
    Geometry::Rect bound = ComputeChildrenBound();
    const Geometry::Vector2 center = bound.center();
    const auto children = content.QRWContainer::Children();
    const bool recentred = (center.x != 0 || center.y != 0) && !children.empty();
    for (const auto& child : children) {
        UpdateScrollViewContentForElement(*child);
        child->X -= center.x;
        child->Y -= center.y;
    }
    if (recentred) bound = ComputeChildrenBound();
    content.ResizeTo(bound.width(), bound.height());
    if (scrollContentDoUpdateSelf) {
        content.DoUpdateSelf();
    } else if (type == UpdateScrollContentType::LEGACY) {
        content.Update();
        UpdateScrollViewContentForElement(content);
        return;
    }
    if (recentred)
        for (const auto& child : children) child->UpdateTransform();
    UpdateScrollViewContentForElement(content);
}

// Changes just those elements that have both a collider and a drag component; other colliders keep
// their setting.
void QRWScrollArea::UpdateScrollViewContentForElement(QRWElement& element) {
    if (Engine::BoxCollider* c = element.Collider(); c && element.GetDragScrollComponent()) c->SetIsTrigger(true);
}

void QRWScrollArea::PreventGap() {
    Engine::GameObject* o = SceneObject();
    // Cleared before the checks that may return, so one request leads to at most one attempt.
    _shouldPreventGap = false;
    if (!o || !_scrollContent) return;
    const Engine::Vector3 p = LocalPosition();
    const float w = LocalWidth(), h = LocalHeight();
    const float contentWidth = _scrollContent->Width, contentHeight = _scrollContent->Height;
    std::weak_ptr<QRWElement> self = weak_from_this();
    // The tweens can outlast the element, so each accessor checks the weak reference before
    // touching this. Once the element is gone, reads give zero and writes do nothing.
    auto getPosition = [self, this] { return self.lock() ? LocalPosition() : Engine::Vector3{}; };
    auto setPosition = [self, this](const Engine::Vector3& v) {
        if (self.lock()) SetLocalPosition(v);
    };
    auto getClip = [self, this] {
        if (!self.lock()) return Engine::Vector2{};
        const Geometry::Vector2 c = ClipOffset();
        return Engine::Vector2{c.x, c.y};
    };
    auto setClip = [self, this](const Engine::Vector2& v) {
        if (self.lock()) SetClipOffset({v.x, v.y});
    };
    auto ended = [self, this] {
        if (std::shared_ptr<QRWElement> alive = self.lock(); alive && !alive->IsDestroyed()) ScrollViewDidEndDragging();
    };
    // Tests whether the window reaches the end of the content or beyond. Content 500 high in an
    // area 200 high at y 350 ends before 350 + 200 = 550, so y is tweened to 300 and the clip
    // offset to -300. Both tweens take half a second, which keeps them in step; the completion
    // handler sits on one of them, so the pair ends the drag once.
    if (contentHeight <= p.y + h) {
        Tween::Tweens::To(getPosition, setPosition, Engine::Vector3{p.x, contentHeight - h, p.z}, 0.5f)->SetTarget(o);
        Tween::Tweens::To(getClip, setClip, Engine::Vector2{0, -(contentHeight - h)}, 0.5f)->SetTarget(o).OnComplete(ended);
    }
    if (contentWidth < p.x + w) {
        Tween::Tweens::To(getPosition, setPosition, Engine::Vector3{contentWidth - w, p.y, p.z}, 0.5f)->SetTarget(o);
        Tween::Tweens::To(getClip, setClip, Engine::Vector2{-(contentWidth - w), 0}, 0.5f)->SetTarget(o).OnComplete(ended);
    }
}

void QRWScrollArea::LinkScrollBar() {
    Widgets::ScrollView* view = _scrollView.Get();
    if (!view) return;
    std::shared_ptr<QRWContainer> root = RootWindow();
    // Has three results. No root, no id or no such element gives an empty optional, and the view
    // keeps its present bar. An element without a ScrollBar component gives an optional that holds
    // null, which is passed on to the view. Otherwise it holds the bar. The tests below check the
    // optional, not the pointer inside.
    auto barOf = [&root](const std::optional<std::string>& id) -> std::optional<Widgets::ScrollBar*> {
        if (!root || !id || id->empty()) return std::nullopt;
        std::shared_ptr<QRWElement> element = root->FindChild(*id, true);
        if (!element) return std::nullopt;
        Engine::GameObject* o = element->SceneObject();
        return o ? o->GetComponent<Widgets::ScrollBar>() : nullptr;
    };
    if (auto bar = barOf(ScrollVerticalId)) view->SetVerticalScrollBar(*bar);
    if (auto bar = barOf(ScrollHorizontalId)) view->SetHorizontalScrollBar(*bar);
    view->UpdateScrollbars();
}

void QRWScrollArea::UpdateTransform() {
    // The anchor is set aside during the base call so that anchoring does not act on a position
    // that scrolling controls, and then restored for other readers.
    const AnchorBitfield kept = Anchor;
    Anchor = AnchorBitfield::None;
    QRWContainer::UpdateTransform();
    Anchor = kept;
}

void QRWScrollArea::UpdateLocalRenderingInfoSpecialized() {
    if (!SceneObject()) return;
    const Engine::Vector3 p = LocalPosition();
    // Adds the clip offset back to the position to get the place of the visible window. With the
    // object scrolled to x 100 and the clip offset at -100 the result is 0, the same as before
    // scrolling.
    localPosX = p.x + _panelClipOffset.x;
    localPosY = p.y + _panelClipOffset.y;
}

// Takes the clip offset off again for children, the reverse of the sum in
// UpdateLocalRenderingInfoSpecialized.
void QRWScrollArea::CorrectChildPosition(float& posX, float& posY) {
    posX -= _panelClipOffset.x;
    posY -= _panelClipOffset.y;
}

void QRWScrollArea::CullWidgetsWhileDragging() {
    if (Widgets::Panel* panel = _panel.Get()) panel->SetCullWhileDragging(true);
}

void QRWScrollArea::Destroy() {
    QRWContainer::Destroy();
    CancelMomentum();
}

// ---- Notices and momentum -----------------------------------------------------------------------

void QRWScrollArea::ScrollViewDidStartDragging() {
    // A drag start also counts as the start of movement. The end of movement is reported
    // separately by ScrollViewMoveStop, since the content may still glide after the drag has
    // ended.
    _isMoving = true;
    StartDragging.Raise(this);
    StartMoving.Raise(this);
}

void QRWScrollArea::ScrollViewDidEndDragging() {
    // The view has moved the object during the drag, so X, Y, the clip offset and the collider are
    // reread before the listeners run. PreventGap also ends here when its tween completes.
    RessetToLocalPosition();
    OnStopDragging();
}

void QRWScrollArea::OnStopDragging() {
    if (_scrollContent) _scrollContent->OnEndDragging();
    StopDragging.Raise(this);
}

void QRWScrollArea::ScrollViewMoveStop() {
    _isMoving = false;
    StopMoving.Raise(this);
}

// Moving is raised just between a drag start and the stop notice. Optimised content is updated
// regardless of that flag, but not before its first display has loaded.
void QRWScrollArea::ScrollViewUpdate() {
    if (_isMoving) {
        MarkUpdatedNeeded();
        Moving.Raise(this);
    }
    if (_useOptimisation && _scrollContent && _scrollContent->HasLoadedFirstDisplay) _scrollContent->UpdateContent();
}

void QRWScrollArea::CancelMomentum() {
    if (scrollingTween) {
        // The member is emptied before Kill, so code that runs as a result of Kill finds no active
        // tween and cannot kill the same one twice.
        Tween::TweenerPtr tween = std::move(scrollingTween);
        scrollingTween.reset();
        tween->Kill();
    }
    if (Widgets::ScrollView* view = _scrollView.Get()) view->SetCurrentMomentum({0, 0, 0});
}

void QRWScrollArea::RegisterMomentum(Tween::TweenerPtr tween) {
    if (scrollingTween) scrollingTween->Kill();
    scrollingTween = tween;
    std::weak_ptr<QRWElement> self = weak_from_this();
    // Used for comparison only. If a newer tween has been registered meanwhile, the completion of
    // the old one must not clear it. Capturing the owning pointer instead would make the tween's
    // callback keep the tween itself alive.
    const Tween::Tweener* raw = tween.get();
    tween->AddOnComplete([self, this, raw] {
        if (self.lock() && scrollingTween.get() == raw) scrollingTween.reset();
    });
}

// ---- Children ----------------------------------------------------------------------------------

namespace {
// An element entering the content is lowered by 1 in local z.
void DrawInFront(QRWElement& element) {
    if (Engine::GameObject* o = element.SceneObject()) {
        Engine::Vector3 p = o->transform()->localPosition();
        p.z -= 1;
        o->transform()->SetLocalPosition(p);
    }
}
}  // namespace

// Attaches to the area itself and bypasses the content, so such a child does not scroll as part of
// it and is not counted by ChildrenCount. RemoveChild recognises it by its parent.
std::shared_ptr<QRWElement> QRWScrollArea::AddDirectChild(std::shared_ptr<QRWElement> element) {
    return QRWContainer::AddChild(std::move(element));
}

std::span<const std::shared_ptr<QRWElement>> QRWScrollArea::Children() const {
    return _scrollContent ? _scrollContent->Children() : std::span<const std::shared_ptr<QRWElement>>();
}

int QRWScrollArea::ChildrenCount() const { return _scrollContent ? _scrollContent->ChildrenCount() : 0; }

int QRWScrollArea::IndexOf(const QRWElement* child) const { return _scrollContent ? _scrollContent->IndexOf(child) : -1; }

std::shared_ptr<QRWElement> QRWScrollArea::FindChild(int index) {
    // The other lookups answer with an empty span, 0, -1 or null when there is no content; a
    // lookup by index throws instead.
    if (!_scrollContent) throw Base::ArgumentOutOfRangeException("index");
    return _scrollContent->FindChild(index);
}

std::shared_ptr<QRWElement> QRWScrollArea::FindChild(const std::string& name, bool recursive) {
    return _scrollContent ? _scrollContent->FindChild(name, recursive) : nullptr;
}

std::shared_ptr<QRWElement> QRWScrollArea::AddChild(const std::shared_ptr<QRWElementModel>& model) {
    if (!_scrollContent) return nullptr;
    return QRWContainer::AddChild(model);
}

std::shared_ptr<QRWElement> QRWScrollArea::AddChild(std::shared_ptr<QRWElement> element) {
    if (!_scrollContent || !element) return nullptr;
    DrawInFront(*element);
    _scrollContent->AddChild(element);
    return element;
}

void QRWScrollArea::InsertChild(std::shared_ptr<QRWElement> element, int index) {
    if (!_scrollContent || !element) return;
    DrawInFront(*element);
    _scrollContent->InsertChild(element, index);
    const ScrollElementInfo* info = _scrollElementInfo.get();
    // An insertion shifts its neighbours, so the children are arranged again with the spacing of
    // the bound template info. With no info the spacing is zero and element sizes are not
    // included. AddChild does not do this step.
    ReorganizeOld(_contentAnchorPoint, info ? info->BetweenSpace : Geometry::Vector2{}, info && info->IncludeElementWidth,
                  info && info->IncludeElementHeight);
    Update();
}

void QRWScrollArea::RemoveChild(QRWElement& element) {
    if (element.Parent() == this) {
        QRWContainer::RemoveChild(element);
    } else if (_scrollContent) {
        _scrollContent->RemoveChild(element);
    }
}

void QRWScrollArea::RemoveAllChild() {
    if (!_scrollContent) return;
    // Optimised content shows bound data, so it is emptied by binding neither a list nor template
    // info instead of removing elements one by one.
    if (_useOptimisation) {
        _scrollContent->SetContent(nullptr, nullptr);
    } else {
        _scrollContent->RemoveAllChild();
    }
}

void QRWScrollArea::DestroyChild(QRWElement& child) {
    if (_scrollContent) _scrollContent->DestroyChild(child);
    // Only a flag is set here; the gap is closed by the next DoUpdate, when the smaller content
    // size is known.
    _shouldPreventGap = true;
}

void QRWScrollArea::DestroyChildren() {
    if (_scrollContent) _scrollContent->DestroyChildren();
}

// ---- Bound data --------------------------------------------------------------------------------

void QRWScrollArea::AddItem(const Any& data) {
    // The item calls assume that the content exists, so they are valid only after initialization.
    // A single item is stored first and the refresh follows as a second step.
    _scrollContent->AddItemInternal(data);
    _scrollContent->OnItemsChanged();
}

void QRWScrollArea::AddItem(const std::vector<Any>& data) { _scrollContent->AddItem(data); }

void QRWScrollArea::InsertItem(int index, const Any& data) {
    _scrollContent->InsertItemInternal(index, data);
    _scrollContent->OnItemsChanged();
}

bool QRWScrollArea::RemoveItem(const Any& data) {
    const bool removed = _scrollContent->RemoveItemInternal(data);
    // An item that was not found changes nothing, so the refresh is skipped and false is returned.
    if (removed) _scrollContent->RefreshAfterRemoveItem();
    return removed;
}

void QRWScrollArea::RemoveItem(const std::vector<Any>& data) { _scrollContent->RemoveItem(data); }

int QRWScrollArea::GetItemIndex(const Any& data) const { return _scrollContent->GetItemIndex(data); }

int QRWScrollArea::GetChildIndex(const Any& data) const { return _scrollContent->GetChildIndex(data); }

void QRWScrollArea::BindData(const Any& data, const TypeInfo* type, const std::optional<std::string>& windowId) {
    // A shorthand for one template. The window id is checked before any state changes, so a null
    // or empty id leaves the earlier binding untouched.
    if (!windowId || windowId->empty()) throw Base::ArgumentNullException("windowId");
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(type, windowId);
    BindData(data, std::move(info));
}

void QRWScrollArea::BindData(const Any& data, std::shared_ptr<ScrollElementInfo> info) {
    QRWContainer::BindData(data);
    // A null info is allowed once an earlier call has stored one, so new data can be bound with
    // the same templates. The first binding must bring its own.
    if (!info && !_scrollElementInfo) throw Base::ArgumentException("Template info cannot be null", "info");
    if (info) _scrollElementInfo = std::move(info);
    _useOptimisation = true;
    QRWWindowManager* manager = QRWWindowManager::Instance();
    // Every template window is requested before the content is set. Without a window manager the
    // first entry throws, and the content keeps what it showed before.
    for (const auto& [type, window] : _scrollElementInfo->WindowsMap()) {
        if (!manager) throw Base::ArgumentException("Could not load window named '" + window + "'");
        manager->GetRegisteredWindow(window);
    }
    // A list binds its data, none binds an empty list, any other value a list of itself.
    std::vector<Any> single;
    const std::vector<Any>* list = data.TryGet<std::vector<Any>>();
    if (!list) {
        if (data.HasValue()) single.push_back(data);
        list = &single;
    }
    _scrollContent->SetContent(list, _scrollElementInfo);
    // Comes after SetContent so that the view is reset for the new content. The flag set above
    // makes this take the optimised branch, and the list starts again from its anchor.
    UpdateContentAnchorPoint(true, false, false);
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollArea)
