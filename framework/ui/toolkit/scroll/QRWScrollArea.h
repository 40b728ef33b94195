#pragma once
// A scroll area: the container element that scrolls. What it shows hangs under its one inner
// container, the scroll content (QRWScrollContent), which it makes and owns; its scene object
// (template "QuorWin_ScrollArea") carries the widget kit's panel (clip rectangle, softness,
// clip offset) and scroll view (drags, momentum, the spring back), which it sets up every
// layout pass, listens to, and moves itself when code asks for a position.
//
// Scrolling moves the scene object's local position p by −d and the panel's clip offset c by
// +d, so p + c stays: X and Y follow p, and the element's rendering position (and that of
// every descendant, through CorrectChildPosition) is p + c.
//
// Modes: children mode (UseOptimisation false) sizes the content to its children's bounds
// plus ContentOffsetX / ContentOffsetY on every side, centred on the content's origin; bound
// mode (BindData, or the layout record) shows a bound data list and builds item windows only
// for the items in view.
//
// Child operations go to the content (AddChild, InsertChild, RemoveChild, RemoveAllChild,
// DestroyChild, DestroyChildren, Children, ChildrenCount, FindChild, IndexOf); the area's own
// only direct child is the content. Positioning (ScrollTo, edges, ratios, offsets, saved
// positions, centring, Reorganize) is in QRWScrollAreaPositioning.cpp.
//
// Where the design leaves it open: DisableDragIfFits is only stored and copied; InsertChild
// without binding settings re-lays out with zero spacing and no include flags; binding none
// binds an empty list; RemoveItem(list) removes each datum; the template scale is not
// applied; UpdateScrollViewContentForElement only makes the collider a trigger.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/util/Vector2.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/ui/toolkit/scroll/ScrollElementInfo.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/CenterOnChild.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WrapContent.h"

namespace Framework::QuorWin {

class QRWScrollAreaModel;

class QRWScrollArea : public QRWContainer {
public:
    enum class UpdateScrollContentType { LEGACY = 0, FAST = 1 };
    // A position measured from the top of the content.
    struct ScrollPosition {
        float yFromTop = 0;
    };

    QRWScrollArea() = default;
    ~QRWScrollArea() override;

    static void Reflect(TypeBuilder<QRWScrollArea>& t);
    bool IsScroller() const override { return true; }

    // ---- Properties ----------------------------------------------------------------------
    QRWScrollContent* Content() const { return _scrollContent.get(); }
    Widgets::ScrollView* ScrollView() const { return _scrollView.Get(); }
    Widgets::Panel* Panel() const { return _panel.Get(); }
    bool IsHorizontal() const;
    bool IsMoving() const { return _isMoving; }
    bool UseOptimisation() const { return _useOptimisation; }
    const std::shared_ptr<ScrollElementInfo>& Info() const { return _scrollElementInfo; }
    QRWAnchorPoint ContentAnchorPoint() const { return _contentAnchorPoint; }
    void SetAnchorPoint(QRWAnchorPoint newValue, bool fastPath);
    Geometry::Vector2 OriginalOffset() const { return _originalOffset; }
    bool InfiniteScroll() const { return _infiniteScroll; }
    void SetInfiniteScroll(bool value);
    bool PagingEnabled() const { return _pagingEnabled; }
    void SetPagingEnabled(bool value);
    bool ScrollingLock() const;
    void SetScrollingLock(bool value);
    float SpeedScale() const;
    void SetSpeedScale(float value);
    float Momentum() const;
    float PositionRatio() const;
    Widgets::WrapContent* WrapContent() const { return _wrapContent.Get(); }
    Widgets::CenterOnChild* CenterOnChild() const { return _centerOnChild.Get(); }
    Engine::BoxCollider* DragCollider() const { return _boxCollider.Get(); }
    Geometry::Vector2 PanelClipOffset() const { return _panelClipOffset; }
    const Tween::TweenerPtr& ScrollingTween() const { return scrollingTween; }

    float SoftnessX = 0, SoftnessY = 0;
    float ContentOffsetX = 0, ContentOffsetY = 0;
    std::optional<std::string> ScrollHorizontalId, ScrollVerticalId;
    QRWScrollMovement ScrollMovement = QRWScrollMovement::Horizontal;
    bool DisableDragIfFits = false;
    bool useRecursiveBoundings = true;

    HandlerList<QRWScrollArea*> StartDragging, StopDragging, StartMoving, StopMoving, Moving;

    // ---- Layout ----------------------------------------------------------------------------
    void DoUpdate() override;
    void UpdateTransform() override;
    void Destroy() override;
    // An area keeps its panel when it leaves a parent.
    void DestroyPanel() override {}
    // An area never joins an enclosing scroll view.
    void SetScrollView(Widgets::ScrollView* scrollView) override { (void)scrollView; }
    void UpdateContentAnchorPoint(bool resetClipOffset, bool fastPath, bool scrollContentDoUpdateSelf);
    void UpdateScrollContent(UpdateScrollContentType type, bool scrollContentDoUpdateSelf);
    void UpdateScrollViewContentForElement(QRWElement& element);
    void CancelMomentum();
    void CullWidgetsWhileDragging();
    void CorrectChildPosition(float& posX, float& posY) override;
    // The container's own AddChild, bypassing the content (toolkit only).
    std::shared_ptr<QRWElement> AddDirectChild(std::shared_ptr<QRWElement> element);

    // ---- Children, routed to the content ---------------------------------------------------
    std::span<const std::shared_ptr<QRWElement>> Children() const override;
    int ChildrenCount() const override;
    int IndexOf(const QRWElement* child) const override;
    std::shared_ptr<QRWElement> FindChild(int index) override;
    std::shared_ptr<QRWElement> FindChild(const std::string& name, bool recursive) override;
    using QRWContainer::AddChild;
    std::shared_ptr<QRWElement> AddChild(const std::shared_ptr<QRWElementModel>& model) override;
    std::shared_ptr<QRWElement> AddChild(std::shared_ptr<QRWElement> element) override;
    void InsertChild(std::shared_ptr<QRWElement> element, int index) override;
    void RemoveAllChild() override;
    void RemoveChild(QRWElement& element) override;
    void DestroyChild(QRWElement& child) override;
    void DestroyChildren() override;

    // ---- Bound data ------------------------------------------------------------------------
    void AddItem(const Any& data);
    void AddItem(const std::vector<Any>& data);
    void InsertItem(int index, const Any& data);
    bool RemoveItem(const Any& data);
    void RemoveItem(const std::vector<Any>& data);
    int GetItemIndex(const Any& data) const;
    int GetChildIndex(const Any& data) const;
    // An absent or empty window is an ArgumentNullException for "windowId".
    void BindData(const Any& data, const TypeInfo* type, const std::optional<std::string>& windowId);
    // Without settings, those of the previous binding (none ever: ArgumentException "Template
    // info cannot be null"). Every template window must be registered.
    void BindData(const Any& data, std::shared_ptr<ScrollElementInfo> info);
    using QRWContainer::BindData;

    // ---- Positioning (QRWScrollAreaPositioning.cpp) ---------------------------------------
    Tween::TweenerPtr ScrollTo(int childIndex, float duration);
    Tween::TweenerPtr ScrollTo(const QRWElement* childElement, float duration);
    void ScrollTo(float nbTurn, float duration, Tween::Tweener::Callback callBack, Tween::Ease ease);
    std::shared_ptr<QRWElement> RetrieveCenteredElement();
    void ScrollToOffsetH(float offset);
    void ScrollToOffsetV(float offset);
    void ScrollToRatioH(float ratio);
    void ScrollToRatioV(float ratio);
    float ScrollRatio();
    float GetScrollOffsetFromTop();
    float GetScrollRatioFromTop();
    ScrollPosition SaveScrollPosition();
    void RestoreScrollPosition(ScrollPosition position);
    void ScrollToLeft(bool fastPath = false);
    void ScrollToRight(bool fastPath = false);
    void ScrollToTop(bool fastPath = false);
    void ScrollToBottom(bool fastPath = false);
    void ScrollToLeftFast() { ScrollToLeft(true); }
    void ScrollToRightFast() { ScrollToRight(true); }
    void ScrollToTopFast() { ScrollToTop(true); }
    void ScrollToBottomFast() { ScrollToBottom(true); }
    void RefreshScrollZoneFast() { UpdateScrollContent(UpdateScrollContentType::FAST, false); }
    void CenterOnContent();
    void CenterOnElement(QRWElement* element, float diffToAdd = 0, float animationTime = 0);
    void CenterFinished() {}
    void Reorganize(Geometry::Vector2 spaceBetweenElements = {});
    void Reorganize(Geometry::Vector2 spaceBetweenElements, QRWAnchorPoint listStartingPoint);
    void ReorganizeOld(QRWAnchorPoint listStartingPoint, Geometry::Vector2 spaceBetweenElements,
                       bool includeElementWidth, bool includeElementHeight);

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    void UpdateLocalRenderingInfoSpecialized() override;
    // The content is made by the area itself, never cloned as a child.
    bool ClonesChild(const QRWContainer& source, const QRWElement& child) const override;

private:
    void InitializeFromModel(const QRWScrollAreaModel* model);
    void InitializeFromElement(const QRWScrollArea& area);
    void RessetToLocalPosition();
    void ResetScroll();
    void PreventGap();
    void LinkScrollBar();
    void ScrollViewDidStartDragging();
    void ScrollViewDidEndDragging();
    void ScrollViewMoveStop();
    void ScrollViewUpdate();
    void OnStopDragging();
    void RegisterMomentum(Tween::TweenerPtr tween);
    Engine::Vector3 LocalPosition() const;
    void SetLocalPosition(const Engine::Vector3& position);
    Geometry::Vector2 ClipOffset() const;
    void SetClipOffset(Geometry::Vector2 offset);
    Geometry::Rect ComputeChildrenBound();

    bool _isMoving = false;
    bool _shouldPreventGap = false;
    Tween::TweenerPtr scrollingTween;
    std::shared_ptr<ScrollElementInfo> _scrollElementInfo;
    std::shared_ptr<QRWScrollContent> _scrollContent;
    Engine::Handle<Widgets::ScrollView> _scrollView;
    Engine::Handle<Widgets::Panel> _panel;
    Engine::Handle<Widgets::WrapContent> _wrapContent;
    bool _pagingEnabled = false;
    bool _infiniteScroll = false;
    Engine::Handle<Widgets::CenterOnChild> _centerOnChild;
    Geometry::Vector2 _panelClipOffset;
    Engine::Handle<Engine::BoxCollider> _boxCollider;
    QRWAnchorPoint _contentAnchorPoint = QRWAnchorPoint::TopLeft;
    Geometry::Vector2 _originalOffset;
    bool _useOptimisation = false;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollArea)
