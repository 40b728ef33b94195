// The scroll content's items, lines, offsets and sizes.
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/util/Invoker.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

void QRWScrollContent::Reflect(TypeBuilder<QRWScrollContent>& t) {
    t.Name("Framework.QuorWin", "QRWScrollContent").Base<QRWContainer>().Constructor<>();
}

QRWScrollContent::QRWScrollContent() = default;
QRWScrollContent::~QRWScrollContent() = default;

void QRWScrollContent::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    QRWContainer::InitializeOwn(model, source);
    AddBoxCollider();
    AddDragScrollComponent();
}

bool QRWScrollContent::IsHorizontal() const { return !_area || _area->IsHorizontal(); }

// The base call links the parent first, so a parent of the wrong type throws with the link already
// made and _area still the old value. A null parent clears _area and the drag component's scroll
// view, and UpdateScrollBounds then returns at once.
void QRWScrollContent::SetParent(QRWContainer* parent) {
    QRWElement::SetParent(parent);
    auto* area = dynamic_cast<QRWScrollArea*>(parent);
    if (parent && !area) throw Base::InvalidCastException();
    _area = area;
    if (Widgets::DragScrollComponent* drag = GetDragScrollComponent())
        drag->SetScrollView(area ? area->ScrollView() : nullptr);
    UpdateScrollBounds();
}

// ---- Item operations -------------------------------------------------------------------------

void QRWScrollContent::AddItem(const Any& data) {
    AddItemInternal(data);
    OnItemsChanged();
}

void QRWScrollContent::AddItem(const std::vector<Any>& data) {
    AddItemsInternal(data);
    OnItemsChanged();
}

void QRWScrollContent::InsertItem(int index, const Any& data) {
    InsertItemInternal(index, data);
    OnItemsChanged();
}

bool QRWScrollContent::RemoveItem(const Any& data) {
    const bool removed = RemoveItemInternal(data);
    if (removed) RefreshAfterRemoveItem();
    return removed;
}

void QRWScrollContent::RemoveItem(const std::vector<Any>& data) {
    for (const Any& datum : data) RemoveItemInternal(datum);
    RefreshAfterRemoveItem();
}

int QRWScrollContent::GetItemIndex(const Any& data) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->Data().ReferenceEquals(data)) return static_cast<int>(i);
    return -1;
}

// Sums the sizes of the items before index, with index clamped to 0 up to the count. For three
// items 50 wide in a horizontal view, index 2 gives 100 and index 9 gives 150, the full length.
float QRWScrollContent::GetItemOffset(int index) const {
    const bool horizontal = IsHorizontal();
    const int end = std::clamp(index, 0, ItemsCount());
    float offset = 0;
    for (int i = 0; i < end; ++i) offset += horizontal ? _items[static_cast<std::size_t>(i)]->Width() : _items[static_cast<std::size_t>(i)]->Height();
    return offset;
}

float QRWScrollContent::GetItemWidth(int index) const {
    if (index < 0 || index >= ItemsCount()) throw Base::ArgumentOutOfRangeException("index");
    return _items[static_cast<std::size_t>(index)]->Width();
}

float QRWScrollContent::GetItemHeight(int index) const {
    if (index < 0 || index >= ItemsCount()) throw Base::ArgumentOutOfRangeException("index");
    return _items[static_cast<std::size_t>(index)]->Height();
}

void QRWScrollContent::UpdateItemIndex(int index) {
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < _items.size(); ++i) _items[i]->Index = static_cast<int>(i);
}

void QRWScrollContent::AddItemInternal(const Any& data) { InsertItemInternal(ItemsCount(), data); }

std::unique_ptr<QRWScrollItem> QRWScrollContent::MakeItem(const Any& data) {
    std::shared_ptr<QRWScrollItemTemplate> t = GetTemplate(data);
    auto item = std::make_unique<QRWScrollItem>(data, t ? std::optional<std::string>(t->Window()) : std::nullopt);
    if (t) {
        item->SetWidth(t->Width());
        item->SetHeight(t->Height());
    }
    return item;
}

// Links and appends every item before numbering and layout, so one pass from the first new index
// covers the batch. The links are raw pointers to items held by unique_ptr, so they stay valid
// when _items grows.
void QRWScrollContent::AddItemsInternal(const std::vector<Any>& data) {
    const int first = ItemsCount();
    _items.reserve(_items.size() + data.size());
    for (const Any& datum : data) {
        std::unique_ptr<QRWScrollItem> item = MakeItem(datum);
        if (!_items.empty()) {
            item->PreviousItem = _items.back().get();
            item->PreviousItem->NextItem = item.get();
        }
        _items.push_back(std::move(item));
    }
    UpdateItemIndex(first);
    RefreshLines(first);
    UpdateItemsOffsetFromIndex(first);
    for (std::size_t i = static_cast<std::size_t>(first); i < _items.size(); ++i) _items[i]->UpdateBounds({0, 0});
}

// Splices the item into the linked list and the vector, then renumbers, rebuilds lines and
// computes offsets in that order: the offset step compares Index with the line's FirstItem and
// reads line offsets. The index check comes first, so a bad index changes nothing. The view is not
// refreshed here; AddItem and InsertItem call OnItemsChanged for that.
void QRWScrollContent::InsertItemInternal(int index, const Any& data) {
    if (index < 0 || index > ItemsCount()) throw Base::ArgumentOutOfRangeException("index");
    std::unique_ptr<QRWScrollItem> item = MakeItem(data);
    item->Index = index;
    const auto at = static_cast<std::size_t>(index);
    if (at < _items.size()) {
        QRWScrollItem* next = _items[at].get();
        item->NextItem = next;
        item->PreviousItem = next->PreviousItem;
        if (item->PreviousItem) item->PreviousItem->NextItem = item.get();
    } else if (index > 0) {
        item->PreviousItem = _items[at - 1].get();
        item->PreviousItem->NextItem = item.get();
    }
    // Done last, because PreviousItem above is read from the next item's old link.
    if (item->NextItem) item->NextItem->PreviousItem = item.get();
    QRWScrollItem* placed = item.get();
    _items.insert(_items.begin() + index, std::move(item));
    UpdateItemIndex(index);
    RefreshLines(index);
    UpdateItemsOffsetFromIndex(index);
    placed->UpdateBounds({0, 0});
}

// Unlinks the item while the reference to it is still valid; _items.erase then destroys it, so no
// working set may keep its pointer. With a duplicated datum, just the first item holding it goes.
bool QRWScrollContent::RemoveItemInternal(const Any& data) {
    const int i = GetItemIndex(data);
    if (i < 0) return false;
    QRWScrollItem& item = *_items[static_cast<std::size_t>(i)];
    if (item.PreviousItem) item.PreviousItem->NextItem = item.NextItem;
    if (item.NextItem) item.NextItem->PreviousItem = item.PreviousItem;
    // A visible item leaves the working sets with its place in the list; its window goes
    // back to its pool.
    if (item.IsVisible || item.Element) {
        std::erase(_visibleItems, &item);
        std::erase(_itemsToShow, &item);
        std::erase(_itemsToHide, &item);
        HideItem(item);
    }
    _items.erase(_items.begin() + i);
    UpdateItemIndex(i);
    RefreshLines(i);
    UpdateItemsOffsetFromIndex(i);
    return true;
}

void QRWScrollContent::RefreshAfterRemoveItem() {
    for (const auto& item : _items) item->Line = -1;
    RefreshLines(0);
    UpdateItemsOffsetFromIndex(0);
    OnItemsChanged();
}

// Sizes come first because the scroll offset depends on the content's size, and the offset must be
// current before visibility is tested.
void QRWScrollContent::OnItemsChanged() {
    UpdateScrollBounds();
    UpdateItemsBounds();
    ResetVisibleItems();
}

// ---- Lines ------------------------------------------------------------------------------------

void QRWScrollContent::RefreshLines(int itemIndex) {
    int line = FindLineForItem(itemIndex);
    if (line < 0) line = 0;
    int start = line < 1 ? 0 : FindLineFirstItem(line);
    if (start < 0) line = 0, start = 0;
    RemoveLinesFromEnd(static_cast<int>(_lines.size()) - line);
    GetOrCreateLine(line, true);
    const bool horizontal = IsHorizontal();
    const bool multiLine = IsMultiLine();
    for (std::size_t i = static_cast<std::size_t>(start); i < _items.size(); ++i) {
        QRWScrollItem& item = *_items[i];
        // An item too big for the view still goes on an empty line; without the ItemCount test it
        // would leave an empty line before it.
        if (multiLine && _lines[static_cast<std::size_t>(line)].ItemCount > 0 &&
            WillLineExceed(_lines[static_cast<std::size_t>(line)], &item)) {
            ++line;
            GetOrCreateLine(line, true);
        }
        _lines[static_cast<std::size_t>(line)].AddItem(item, horizontal);
    }
    UpdateLinesOffset();
}

// Walks back to the nearest item with a line, so an item not yet placed takes the line of the one
// before it.
int QRWScrollContent::FindLineForItem(int index) const {
    if (index < 0 || index >= ItemsCount()) return -1;
    for (const QRWScrollItem* item = _items[static_cast<std::size_t>(index)].get(); item; item = item->PreviousItem)
        if (item->Line != -1) return item->Line;
    return -1;
}

int QRWScrollContent::FindLineFirstItem(int line) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->Line == line) return static_cast<int>(i);
    return -1;
}

void QRWScrollContent::RemoveLinesFromEnd(int count) {
    if (count <= 0) return;
    _lines.resize(_lines.size() - std::min(_lines.size(), static_cast<std::size_t>(count)));
}

// A line outside the vector is inserted at the nearest end. The returned reference points into
// _lines and is good only until the next insert or resize.
QRWScrollItemLine& QRWScrollContent::GetOrCreateLine(int line, bool reset) {
    if (line < 0 || line >= static_cast<int>(_lines.size())) {
        QRWScrollItemLine created;
        created.Index = line;
        const std::size_t at = std::min(static_cast<std::size_t>(std::max(line, 0)), _lines.size());
        return *_lines.insert(_lines.begin() + static_cast<std::ptrdiff_t>(at), created);
    }
    QRWScrollItemLine& existing = _lines[static_cast<std::size_t>(line)];
    if (reset) existing.Reset();
    return existing;
}

// Wrapping runs across the scroll axis, which DetectZoneScale does not stretch. An exact fit
// stays: with 300 of room and 200 used, an item of 100 stays on the line and one of 101 wraps.
bool QRWScrollContent::WillLineExceed(const QRWScrollItemLine& line, const QRWScrollItem* item) const {
    if (!item) return false;
    if (!IsHorizontal()) return _panelBounds.width() < line.Width + item->Width();
    return _panelBounds.height() < line.Height + item->Height();
}

void QRWScrollContent::UpdateLinesOffset() {
    const bool horizontal = IsHorizontal();
    for (std::size_t i = 1; i < _lines.size(); ++i) {
        const QRWScrollItemLine& previous = _lines[i - 1];
        QRWScrollItemLine& line = _lines[i];
        if (!horizontal) {
            line.OffsetX = 0;
            line.OffsetY = previous.OffsetY + previous.Height;
        } else {
            line.OffsetX = previous.OffsetX + previous.MaxWidth;
            line.OffsetY = 0;
        }
    }
}

// Each offset builds on the previous item's, so everything before start must already be right and
// the pass runs forward. Along a single line, widths 50, 70 and 30 give offsets 0, 50 and 120. In
// a multi-line binding the first item of a line restarts at 0 across the view.
void QRWScrollContent::UpdateItemsOffsetFromIndex(int start) {
    const bool horizontal = IsHorizontal();
    const bool multiLine = IsMultiLine();
    for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < _items.size(); ++i) {
        QRWScrollItem& item = *_items[i];
        const QRWScrollItem* p = item.PreviousItem;
        if (!p) {
            item.OffsetX = item.OffsetY = 0;
            continue;
        }
        if (multiLine) {
            if (item.Line == -1) break;
            const QRWScrollItemLine& line = _lines[static_cast<std::size_t>(item.Line)];
            const QRWScrollItemLine* prev = item.Line > 0 ? &_lines[static_cast<std::size_t>(item.Line - 1)] : nullptr;
            const bool first = item.Index == line.FirstItem;
            if (!horizontal) {
                item.OffsetX = first ? 0 : p->OffsetX + p->Width();
                item.OffsetY = prev ? prev->OffsetY + prev->MaxHeight : 0;
            } else {
                item.OffsetY = first ? 0 : p->OffsetY + p->Height();
                item.OffsetX = prev ? prev->OffsetX + prev->MaxWidth : 0;
            }
        } else if (!horizontal) {
            item.OffsetY = p->OffsetY + p->Height();
        } else {
            item.OffsetX = p->OffsetX + p->Width();
        }
    }
}

// ---- Zone and sizes -------------------------------------------------------------------------

void QRWScrollContent::ComputePanelBounds() {
    // Stretches the zone evenly past both ends of the view: height 400 with a DetectZoneScale of
    // 1.5 gives 600 and a start of -100, so the zone runs from -100 to 500. _parentSize keeps the
    // unstretched size for HasParentSizeChanged. Without a panel everything is 0.
    const Widgets::Panel* panel = _area ? _area->Panel() : nullptr;
    const float w = panel ? panel->clipRegion().width : 0, h = panel ? panel->clipRegion().height : 0;
    _parentSize = {w, h};
    if (!_parameters) {
        _panelBounds = {0, 0, w, h};
    } else if (!IsHorizontal()) {
        const float scaled = h * _parameters->DetectZoneScale;
        _panelBounds = {0, -(scaled - h) * 0.5f, w, scaled};
    } else {
        const float scaled = w * _parameters->DetectZoneScale;
        _panelBounds = {-(scaled - w) * 0.5f, 0, scaled, h};
    }
}

// The size across the view is taken from the zone, so ComputePanelBounds must have run first.
void QRWScrollContent::ComputeScrollContentSize() {
    float sumW = 0, sumH = 0;
    if (!_parameters || IsMultiLine()) {
        for (const QRWScrollItemLine& line : _lines) sumW += line.Width, sumH += line.Height;
    } else {
        for (const auto& item : _items) sumW += item->Width(), sumH += item->Height();
    }
    if (!IsHorizontal()) {
        Width = _panelBounds.width();
        Height = sumH;
    } else {
        Width = sumW;
        Height = _panelBounds.height();
    }
}

void QRWScrollContent::UpdateScrollBounds() {
    if (!_area) return;
    ComputePanelBounds();
    ComputeScrollContentSize();
    UpdateItemCollider(*this);
    UpdateTransform();
}

bool QRWScrollContent::HasParentSizeChanged() const {
    const Widgets::Panel* panel = _area ? _area->Panel() : nullptr;
    if (!panel) return false;
    return panel->clipRegion().width != _parentSize.x || panel->clipRegion().height != _parentSize.y;
}

// Turns the panel's centred clip offset into a distance from the list's start, with y flipped. For
// an area 400 high and content 1000 high, a clip offset y of 300 gives 0 and -300 gives 600, the
// end. Without a panel the last offset stays.
void QRWScrollContent::UpdateItemsBounds() {
    if (const Widgets::Panel* panel = _area ? _area->Panel() : nullptr) {
        const Engine::Vector2& c = panel->clipOffset();
        _offset.x = c.x - (_area->LocalWidth() - LocalWidth()) * 0.5f;
        _offset.y = -c.y - (_area->LocalHeight() - LocalHeight()) * 0.5f;
    }
    // Only the items in view: every other item is brought up to date when the visibility pass
    // tests it (InView), so long lists cost the same per frame as short ones.
    for (QRWScrollItem* item : _visibleItems) item->UpdateBounds(_offset);
}

bool QRWScrollContent::InView(QRWScrollItem& item) const {
    item.UpdateBounds(_offset);
    return item.Overlaps(_panelBounds);
}

// Divides the scroll offset by the length beyond the zone: height 1000, zone 400 and offset 300
// give 0.5. A zero range gives 0 instead of a division by zero, and scrolling past the end is
// clamped to 1.
float QRWScrollContent::PositionRatio() const {
    float ratio = 0;
    if (!IsHorizontal()) {
        const float range = Height - _panelBounds.height();
        ratio = range != 0 ? std::abs(_offset.y / range) : 0;
    } else {
        const float range = Width - _panelBounds.width();
        ratio = range != 0 ? _offset.x / range : 0;
    }
    return std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0f, 1.0f);
}

// Width and Height keep the fraction while the widget gets whole units, 120.7 becoming 120. The
// collider is sized from what the widget reports and keeps its depth.
void QRWScrollContent::ResizeTo(float width, float height) {
    Width = width;
    Height = height;
    if (Widgets::Widget* w = Widget()) {
        w->SetWidth(static_cast<int>(width));
        w->SetHeight(static_cast<int>(height));
        if (Engine::BoxCollider* c = Collider()) c->SetSize({static_cast<float>(w->width()), static_cast<float>(w->height()), c->size().z});
    }
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollContent)
