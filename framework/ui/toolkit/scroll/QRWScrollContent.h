#pragma once
// The inner container of a scroll area (QRWScrollArea), made and owned by the area as its
// only direct child (id "ScrollContent"); everything the area shows hangs under it.
//
// Children mode: a plain container that the area sizes to its children's bounds.
//
// Bound mode (after QRWScrollArea::BindData): a list of data items, each with the size of the
// template window that shows it (ScrollElementInfo), arranged one after the other along the
// view axis, or in lines that wrap across the view for a multi-line binding. Every change
// renumbers the items and recomputes lines and offsets from the changed position only. Item
// windows exist only for the items in view (QRWScrollContentVisibility.cpp): each is taken
// from a pool per template window, bound to its datum and placed; an item that leaves the
// view gives its window back, parked hidden and far away. The very first display shows one
// item every DisplayDelay seconds; with LockWhenMoving the item colliders are off for ten
// frames after a drag ends.
//
// Coordinates: item offsets are distances from the list's left and top edges; item bounds
// are in view coordinates (origin at the view's top left), and the zone (_panelBounds) is
// the view, stretched along the view axis by the binding's DetectZoneScale.
//
// Adding items before any binding settings exist keeps them without a template: size 0 x 0,
// never shown, and nothing fails.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Pool.h"
#include "core/util/Rect.h"
#include "core/util/Vector2.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/scroll/QRWScrollItem.h"
#include "framework/ui/toolkit/scroll/QRWScrollItemLine.h"
#include "framework/ui/toolkit/scroll/QRWScrollItemTemplate.h"
#include "framework/ui/toolkit/scroll/ScrollElementInfo.h"
#include "platform/engine/Routine.h"

namespace Framework::Game {
class Invoker;
}

namespace Framework::QuorWin {

class QRWScrollArea;

class QRWScrollContent : public QRWContainer {
public:
    QRWScrollContent();
    ~QRWScrollContent() override;

    static void Reflect(TypeBuilder<QRWScrollContent>& t);
    bool IsScroller() const override { return true; }

    // Told of every container item window the content builds (the screen monitor's
    // OnContainerElementAdded, hooked by the UI layer at start-up), with the content.
    static inline std::function<void(const std::shared_ptr<QRWContainer>& content)> OnContainerWindowBuilt;

    // ---- Items (QRWScrollContent.cpp) ----------------------------------------------------
    void AddItem(const Any& data);
    void AddItem(const std::vector<Any>& data);
    // An index below 0 or above the count is an ArgumentOutOfRangeException.
    void InsertItem(int index, const Any& data);
    // False when no item holds that very datum.
    bool RemoveItem(const Any& data);
    void RemoveItem(const std::vector<Any>& data);
    // The first item whose datum is that very object (identity, not equality); -1 for none.
    int GetItemIndex(const Any& data) const;
    // The room of the items before `index` along the view axis.
    float GetItemOffset(int index) const;
    // Out of range: ArgumentOutOfRangeException.
    float GetItemWidth(int index) const;
    float GetItemHeight(int index) const;
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    int Count() const { return ItemsCount(); }
    void UpdateItemIndex(int index);
    // With an area: the zone, the content size, the content's collider, the transforms.
    void UpdateScrollBounds();
    void OnItemsChanged();
    // 0 at the start of the list, 1 at its end.
    float PositionRatio() const;
    void ResizeTo(float width, float height) override;
    QRWScrollArea* Area() const { return _area; }
    // The element's parent change; a parent that is not a scroll area is an
    // InvalidCastException (after the change).
    void SetParent(QRWContainer* parent) override;
    void AddItemInternal(const Any& data);
    // AddItemInternal of each datum in order, with lines and offsets computed once from the
    // first new item (the same result as one by one).
    void AddItemsInternal(const std::vector<Any>& data);
    void InsertItemInternal(int index, const Any& data);
    bool RemoveItemInternal(const Any& data);
    void RefreshAfterRemoveItem();
    // The current items, lines, zone and scroll offset (for the toolkit and tests).
    QRWScrollItem& Item(int index) const { return *_items.at(static_cast<std::size_t>(index)); }
    const std::vector<QRWScrollItemLine>& Lines() const { return _lines; }
    const Geometry::Rect& PanelBounds() const { return _panelBounds; }
    Geometry::Vector2 Offset() const { return _offset; }
    // The scroll offset from the clip offset, and the bounds of the items in view.
    void UpdateItemsBounds();
    void ComputePanelBounds();
    bool HasParentSizeChanged() const;

    // ---- Binding (QRWScrollContentBinding.cpp) -------------------------------------------
    void SetContent(const std::vector<Any>* data, const std::shared_ptr<ScrollElementInfo>& settings);
    void Reset();
    std::shared_ptr<QRWScrollItemTemplate> RegisterTemplate(const std::string& window, const TypeInfo* type);
    std::shared_ptr<QRWScrollItemTemplate> EnsureTemplate(const std::optional<std::string>& window);
    std::shared_ptr<QRWScrollItemTemplate> GetTemplate(const Any& datum);
    // The registered window's first child model, or the window model itself without one;
    // the window manager's error for an unknown name.
    static std::shared_ptr<QRWElementModel> FindTemplate(const std::string& windowId);
    const std::shared_ptr<ScrollElementInfo>& Settings() const { return _parameters; }

    // ---- Visibility and item windows (QRWScrollContentVisibility.cpp) --------------------
    void UpdateContent();
    void ResetVisibleItems();
    void SetColliderOnItem(QRWElement& element);
    // The item window's place among the children for the first visible item holding that
    // very datum with a window; -1 otherwise.
    int GetChildIndex(const Any& data) const;
    bool IsBackgroundDragEnabled() const { return _isBackgroundDragEnabled; }
    void SetIsBackgroundDragEnabled(bool value);
    bool Locked() const { return _lockActivated; }
    void SetLocked(bool value);
    void DestroyChildren() override;
    void ManageEnabled() override;
    void OnStartDragging() {}
    void OnEndDragging();
    // The visible items in list order (for the toolkit and tests).
    const std::vector<QRWScrollItem*>& VisibleItems() const { return _visibleItems; }
    // The pool of a template window, or nullptr before its first window.
    Pool<QRWElement>* ElementsPool(const std::string& window) const;

    // The delay between the items of the first display, in seconds.
    float DisplayDelay = 0.006f;
    bool FirstDisplay = true;
    bool HasLoadedFirstDisplay = false;

    // Parked item windows lie this far across the scroll axis.
    static constexpr float ParkedMargin = 1000000;
    // Frames the item colliders stay off after a drag ends.
    static constexpr int LockFrames = 10;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    bool IsHorizontal() const;
    // A new item for the datum, sized by its template.
    std::unique_ptr<QRWScrollItem> MakeItem(const Any& data);
    bool IsMultiLine() const { return _parameters && _parameters->IsMultiLine; }
    // Lines.
    void RefreshLines(int itemIndex);
    int FindLineForItem(int index) const;
    int FindLineFirstItem(int line) const;
    void RemoveLinesFromEnd(int count);
    QRWScrollItemLine& GetOrCreateLine(int line, bool reset);
    bool WillLineExceed(const QRWScrollItemLine& line, const QRWScrollItem* item) const;
    void UpdateLinesOffset();
    void UpdateItemsOffsetFromIndex(int start);
    void ComputeScrollContentSize();
    // Visibility.
    void UpdateVisibleItems();
    // The item's bounds at the current scroll offset overlap the zone.
    bool InView(QRWScrollItem& item) const;
    void DetectVisibleItems();
    void AddVisibleItem(QRWScrollItem* item);
    void RemoveAtVisibleItem(int index);
    void ReleaseHiddenItems();
    void HideItem(QRWScrollItem& item);
    void ShowVisibleItems();
    void DisplayDelayedItem(int index);
    void OnVisibleItemsShowEnd();
    void ShowItem(QRWScrollItem& item);
    std::shared_ptr<QRWElement> BuildWindow(const std::string& window);
    void UpdateItemCollider(QRWElement& element);
    void LoadTemplateAssets(QRWElement& window, const std::string& name);
    void TemplateAssetsLoaded(const std::string& name, QRWElement& window);
    void ResetWindow(const std::shared_ptr<QRWElement>& window);
    void ResetPool();
    Pool<QRWElement>& PoolFor(const std::string& window);
    static Engine::Routine Unlock(std::weak_ptr<QRWScrollContent> content);

    QRWScrollArea* _area = nullptr;
    Geometry::Rect _panelBounds;
    Geometry::Vector2 _parentSize;
    Geometry::Vector2 _offset;
    bool _isBackgroundDragEnabled = true;
    bool _lockActivated = false;
    Engine::RoutineHandle _unlockCoroutine;
    std::shared_ptr<ScrollElementInfo> _parameters;
    std::unordered_map<std::string, std::unique_ptr<Pool<QRWElement>>> _elementsPools;
    std::unordered_map<std::string, std::shared_ptr<QRWScrollItemTemplate>> _templatesMap;
    std::unordered_map<const TypeInfo*, std::shared_ptr<QRWScrollItemTemplate>> _templatesByType;
    std::vector<std::unique_ptr<QRWScrollItem>> _items;
    std::vector<QRWScrollItemLine> _lines;
    std::vector<QRWScrollItem*> _visibleItems;
    std::vector<QRWScrollItem*> _itemsToHide;
    std::vector<QRWScrollItem*> _itemsToShow;
    std::vector<QRWScrollItem*> _tempItems;
    std::unique_ptr<Game::Invoker> delayedDisplayInvoker;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollContent)
