// The scroll content's visible items: which items are in view, the item windows taken from
// and given back to their pools, the staggered first display and the lock after a drag.
#include <algorithm>

#include "core/Loom.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/util/Invoker.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/engine/Waits.h"
#include "platform/widgets/DragScrollComponent.h"

namespace Framework::QuorWin {

namespace {

// Every component of class T on the object and below it, inactive ones included.
template <class T, class F>
void ForEachUnder(const Engine::GameObject* object, const F& f) {
    if (!object) return;
    for (Engine::Component* c : object->GetComponents())
        if (auto* t = dynamic_cast<T*>(c)) f(*t);
    for (const Engine::GameObject* child : object->children()) ForEachUnder<T>(child, f);
}

void LoadRequiredAssets(QRWElement& window) {
    const std::vector<std::string> assets = window.GetRequiredAssets();
    if (assets.empty()) return;
    if (AssetManagement::AssetManager* manager = AssetManagement::AssetManager::Instance()) manager->LoadAssets(assets, true);
}

}  // namespace

// ---- Refresh ----------------------------------------------------------------------------------

void QRWScrollContent::UpdateContent() {
    if (HasParentSizeChanged()) UpdateScrollBounds();
    UpdateItemsBounds();
    UpdateVisibleItems();
}

// Release must precede showing. After ResetVisibleItems the same item can be in both _itemsToHide
// and _itemsToShow, and the other order would park a window just shown. It also puts the windows
// of leaving items back in their pools before entering items ask for one.
void QRWScrollContent::UpdateVisibleItems() {
    DetectVisibleItems();
    ReleaseHiddenItems();
    if (!_visibleItems.empty()) ShowVisibleItems();
}

// Treats _visibleItems as a run in list order: drops what left the zone, then grows from both ends
// until the first item out of view. With items 3 to 5 visible and 5 to 7 now in view, 3 and 4 go
// and 6 and 7 join. When nothing survives, as after a long jump, it searches from the start of the
// list.
void QRWScrollContent::DetectVisibleItems() {
    while (!_items.empty()) {
        // Backwards, so an erase does not shift the entries still to be tested.
        for (int i = static_cast<int>(_visibleItems.size()) - 1; i >= 0; --i)
            if (!InView(*_visibleItems[static_cast<std::size_t>(i)])) RemoveAtVisibleItem(i);
        if (_visibleItems.empty()) {
            const auto first = std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return InView(*item); });
            if (first == _items.end()) return;
            AddVisibleItem(first->get());
        }
        // Head: the items before the first visible one that came into view, in list order.
        if (!InView(*_visibleItems.front())) {
            RemoveAtVisibleItem(0);
        } else {
            _tempItems.clear();
            // Walking back finds the nearest item first, so from item 5 the list is 4, 3 and is
            // reversed to 3, 4 before it goes in front.
            for (QRWScrollItem* p = _visibleItems.front()->PreviousItem; p && InView(*p); p = p->PreviousItem)
                _tempItems.push_back(p);
            std::reverse(_tempItems.begin(), _tempItems.end());
            for (QRWScrollItem* item : _tempItems) {
                item->IsVisible = true;
                _itemsToShow.push_back(item);
            }
            _visibleItems.insert(_visibleItems.begin(), _tempItems.begin(), _tempItems.end());
            _tempItems.clear();
        }
        // Tail: the items after the last visible one that came into view.
        if (!_visibleItems.empty() && !InView(*_visibleItems.back())) {
            RemoveAtVisibleItem(static_cast<int>(_visibleItems.size()) - 1);
        } else if (!_visibleItems.empty()) {
            for (QRWScrollItem* n = _visibleItems.back()->NextItem; n && InView(*n); n = n->NextItem) {
                n->IsVisible = true;
                _itemsToShow.push_back(n);
                _visibleItems.push_back(n);
            }
        }
        if (!_visibleItems.empty()) return;
    }
}

void QRWScrollContent::AddVisibleItem(QRWScrollItem* item) {
    item->IsVisible = true;
    if (std::find(_visibleItems.begin(), _visibleItems.end(), item) == _visibleItems.end()) _visibleItems.push_back(item);
    if (std::find(_itemsToShow.begin(), _itemsToShow.end(), item) == _itemsToShow.end()) _itemsToShow.push_back(item);
}

// Taking the item off _itemsToShow keeps a delayed display from opening a window for an item that
// has left. The window itself stays with the item until ReleaseHiddenItems.
void QRWScrollContent::RemoveAtVisibleItem(int index) {
    QRWScrollItem* item = _visibleItems[static_cast<std::size_t>(index)];
    item->IsVisible = false;
    _visibleItems.erase(_visibleItems.begin() + index);
    std::erase(_itemsToShow, item);
    _itemsToHide.push_back(item);
}

// Every visible item is queued for hiding and the pass starts over from the first item in view, so
// an item that stays in view also gives its window back and gets one bound afresh.
void QRWScrollContent::ResetVisibleItems() {
    UpdateItemsBounds();
    for (int i = static_cast<int>(_visibleItems.size()) - 1; i >= 0; --i) RemoveAtVisibleItem(i);
    const auto first = std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return InView(*item); });
    if (first != _items.end()) AddVisibleItem(first->get());
    UpdateVisibleItems();
}

void QRWScrollContent::ReleaseHiddenItems() {
    for (QRWScrollItem* item : _itemsToHide) HideItem(*item);
    _itemsToHide.clear();
}

// The window is detached from the item before its destroy callbacks run, and is then pooled rather
// than dropped; the pool's dispose hook, ResetWindow, parks it.
void QRWScrollContent::HideItem(QRWScrollItem& item) {
    std::shared_ptr<QRWElement> window = std::move(item.Element);
    item.Element = nullptr;
    if (!window) return;
    window->OnBeforeDestroy();
    window->OnDestroy();
    if (item.Window()) PoolFor(*item.Window()).Dispose(window);
}

// ---- Showing ----------------------------------------------------------------------------------

void QRWScrollContent::ShowVisibleItems() {
    // A pending step of an earlier chain is cancelled so that two chains do not run at once. The
    // new chain starts over at 0, and _itemsToShow still lists the items already displayed, since
    // the chain empties it only at its end.
    if (delayedDisplayInvoker) delayedDisplayInvoker->KillAll();
    if (_area && _area->UseOptimisation() && FirstDisplay && DisplayDelay > 0) {
        ResetPool();
        // Every window went back to its pool; the chain shows each visible item again.
        for (QRWScrollItem* item : _visibleItems) item->Element = nullptr;
        DisplayDelayedItem(0);
        return;
    }
    for (std::size_t i = 0; i < _itemsToShow.size(); ++i) ShowItem(*_itemsToShow[i]);
    OnVisibleItemsShowEnd();
}

// Shows one item per timer step and schedules the next: with a delay of 0.006, five items take at
// least 0.03 seconds. The callback uses this only after the weak pointer proves the element alive,
// and checks index again because the list may have shrunk while it waited.
void QRWScrollContent::DisplayDelayedItem(int index) {
    if (index >= static_cast<int>(_itemsToShow.size())) {
        OnVisibleItemsShowEnd();
        return;
    }
    if (!delayedDisplayInvoker) delayedDisplayInvoker = std::make_unique<Game::Invoker>("QRWScrollContent - " + ToString());
    std::weak_ptr<QRWElement> self = weak_from_this();
    delayedDisplayInvoker->Invoke(DisplayDelay, [self, this, index] {
        std::shared_ptr<QRWElement> alive = self.lock();
        if (!alive || alive->IsDestroyed()) return;
        if (index < static_cast<int>(_itemsToShow.size())) ShowItem(*_itemsToShow[static_cast<std::size_t>(index)]);
        DisplayDelayedItem(index + 1);
    });
}

void QRWScrollContent::OnVisibleItemsShowEnd() {
    HasLoadedFirstDisplay = true;
    FirstDisplay = false;
    _itemsToShow.clear();
}

// A window from the pool may still carry the last item's state, so id, visibility, tag, data and
// margins are all set anew. An item without a template has no window name and is skipped.
void QRWScrollContent::ShowItem(QRWScrollItem& item) {
    if (!item.Window()) return;
    const std::string& name = *item.Window();
    // An item shown again keeps its window.
    if (!item.Element) item.Element = PoolFor(name).Get();
    QRWElement& w = *item.Element;
    w.SetId(name);
    w.SetVisible(true);
    w.Tag = _parameters && _parameters->SetTag ? _parameters->SetTag(item.Data()) : std::nullopt;
    w.BindData(_parameters && _parameters->ResolveData ? _parameters->ResolveData(item.Data()) : item.Data());
    w.Update();
    if (item.IsAssetLoaded) {
        w.ResolveAsset();
    } else {
        LoadRequiredAssets(w);
        w.ResolveAsset();
        w.UpdateWidgets();
        item.IsAssetLoaded = true;
    }
    w.UpdateWidgets();
    // The area's anchor is added to the window's own. Where both sides of an axis are set, the
    // left and top branches below win.
    w.Anchor = w.Anchor | QRWUtils::ConvertAnchorPoint(_area ? _area->ContentAnchorPoint() : QRWAnchorPoint::TopLeft);
    const Geometry::Vector2 space = _parameters ? _parameters->BetweenSpace : Geometry::Vector2{};
    const float contentOffsetX = _area ? _area->ContentOffsetX : 0, contentOffsetY = _area ? _area->ContentOffsetY : 0;
    // Assigned, not added, which also clears the ParkedMargin that ResetWindow left; the += lines
    // below build on this base.
    w.LeftMargin = w.RightMargin = contentOffsetX + space.x;
    w.TopMargin = w.BottomMargin = contentOffsetY + space.y;
    const bool left = IsAnchored(w.Anchor, AnchorBitfield::Left), right = IsAnchored(w.Anchor, AnchorBitfield::Right);
    const bool top = IsAnchored(w.Anchor, AnchorBitfield::Top), bottom = IsAnchored(w.Anchor, AnchorBitfield::Bottom);
    if (IsMultiLine() && item.Line >= 0 && item.Line < static_cast<int>(_lines.size())) {
        const QRWScrollItemLine& line = _lines[static_cast<std::size_t>(item.Line)];
        if (left) {
            w.LeftMargin = item.OffsetX;
        } else if (right) {
            w.RightMargin = item.OffsetX;
        } else {
            w.X = item.OffsetX - line.Width * 0.5f + item.Width() * 0.5f;
        }
        if (top) {
            w.TopMargin += item.OffsetY;
        } else if (bottom) {
            w.BottomMargin += item.OffsetY;
        } else {
            w.Y = item.OffsetY - line.Height * 0.5f + item.Height() * 0.5f;
        }
    } else if (!IsHorizontal()) {
        if (top) {
            w.TopMargin += item.OffsetY;
        } else if (bottom) {
            // The margin counts from the far edge: content height 1000, offset 200 and item height
            // 100 add 700.
            w.BottomMargin += Height - item.OffsetY - item.Height();
        }
    } else {
        if (left) {
            w.LeftMargin += item.OffsetX;
        } else if (right) {
            w.RightMargin += Width - item.OffsetX - item.Width();
        }
    }
    w.UpdateTransform();
    // A window shown while the lock is on must start with its colliders off like the others;
    // SetLocked(false) turns them back on.
    if (_lockActivated && _parameters && _parameters->LockWhenMoving)
        ForEachUnder<Engine::BoxCollider>(w.SceneObject(), [](Engine::BoxCollider& c) { c.SetEnabled(false); });
}

// ---- Item windows ----------------------------------------------------------------------------

Pool<QRWElement>& QRWScrollContent::PoolFor(const std::string& window) {
    // The pool is made at the first request. Its callbacks hold a raw this, which works because
    // the content owns the pools. The reference stays valid when the map grows, as each pool sits
    // behind a unique_ptr.
    auto it = _elementsPools.find(window);
    if (it == _elementsPools.end()) {
        auto pool = std::make_unique<Pool<QRWElement>>([this, window] { return BuildWindow(window); }, 0);
        pool->onItemDispose = [this](const std::shared_ptr<QRWElement>& w) { ResetWindow(w); };
        it = _elementsPools.emplace(window, std::move(pool)).first;
    }
    return *it->second;
}

Pool<QRWElement>* QRWScrollContent::ElementsPool(const std::string& window) const {
    auto it = _elementsPools.find(window);
    return it == _elementsPools.end() ? nullptr : it->second.get();
}

// Runs when a pool needs a new window. The template is found by name in _templatesMap, so a name
// that was never registered throws. Until the template's assets are marked loaded, a new window
// loads them; later ones only resolve them.
std::shared_ptr<QRWElement> QRWScrollContent::BuildWindow(const std::string& window) {
    auto found = _templatesMap.find(window);
    if (found == _templatesMap.end())
        throw Base::InvalidOperationException(Base::Format("Failed to find window '{0}'", {window}));
    const std::shared_ptr<QRWScrollItemTemplate> t = found->second;
    std::shared_ptr<QRWElement> w = QRWFactory::Create(t->Element());
    SetColliderOnItem(*w);
    if (t->IsAssetLoaded) {
        w->ResolveAsset();
    } else {
        LoadTemplateAssets(*w, window);
    }
    AddChild(w);
    if (std::dynamic_pointer_cast<QRWContainer>(w) && OnContainerWindowBuilt)
        OnContainerWindowBuilt(std::static_pointer_cast<QRWContainer>(shared_from_this()));
    return w;
}

void QRWScrollContent::SetColliderOnItem(QRWElement& element) {
    UpdateItemCollider(element);
    if (!element.GetDragScrollComponent()) element.AddDragScrollComponent();
}

// Serves item windows and, from UpdateScrollBounds, the content itself, so Width and Height must
// be set before the call. An element that ends up without a collider is left alone.
void QRWScrollContent::UpdateItemCollider(QRWElement& element) {
    if (!element.Collider()) element.AddBoxCollider();
    Engine::BoxCollider* c = element.Collider();
    if (!c) return;
    c->SetSize({element.Width, element.Height, 0});
    c->SetIsTrigger(true);
    c->SetEnabled(Enabled());
}

void QRWScrollContent::LoadTemplateAssets(QRWElement& window, const std::string& name) {
    LoadRequiredAssets(window);
    TemplateAssetsLoaded(name, window);
}

// Resolves assets on the windows the pool lists and on those in view. The new window is handled
// separately because BuildWindow has not yet returned it to the pool. The flag is set last and
// spares later windows the load.
void QRWScrollContent::TemplateAssetsLoaded(const std::string& name, QRWElement& window) {
    if (IsDestroyed()) return;
    const Pool<QRWElement>* pool = ElementsPool(name);
    if (!pool) return;
    for (const auto& made : pool->Items()) made->ResolveAsset();
    window.ResolveAsset();
    for (QRWScrollItem* item : _visibleItems)
        if (item->Window() == name && item->Element) item->Element->ResolveAsset();
    if (auto t = _templatesMap.find(name); t != _templatesMap.end()) t->second->IsAssetLoaded = true;
}

void QRWScrollContent::ResetWindow(const std::shared_ptr<QRWElement>& window) {
    window->SetVisible(false);
    if (Engine::GameObject* o = window->SceneObject()) o->SetName(o->name() + ".reset");
    if (_area) {
        if (IsHorizontal()) {
            window->TopMargin = ParkedMargin;
        } else {
            window->LeftMargin = ParkedMargin;
        }
    }
    window->UpdateTransform();
}

void QRWScrollContent::ResetPool() {
    for (auto& [name, pool] : _elementsPools) pool->Reset();
}

int QRWScrollContent::GetChildIndex(const Any& data) const {
    for (const QRWScrollItem* item : _visibleItems)
        if (item->Data().ReferenceEquals(data) && item->Element) return IndexOf(item->Element.get());
    return -1;
}

// The pools go too, so that windows destroyed with the children are not handed out again. Settings
// and templates stay, so items can still be added afterwards.
void QRWScrollContent::DestroyChildren() {
    QRWContainer::DestroyChildren();
    _items.clear();
    _visibleItems.clear();
    _lines.clear();
    _itemsToShow.clear();
    _itemsToHide.clear();
    _tempItems.clear();
    ResetPool();
    _elementsPools.clear();
}

// Calls QRWElement's version directly, then switches the content's own collider off when dragging
// by the background is disabled.
void QRWScrollContent::ManageEnabled() {
    QRWElement::ManageEnabled();
    if (Collider() && IsInteractionEnabled() && !_isBackgroundDragEnabled) Collider()->SetEnabled(false);
}

void QRWScrollContent::SetIsBackgroundDragEnabled(bool value) {
    _isBackgroundDragEnabled = value;
    ManageEnabled();
}

// ---- The lock after a drag ---------------------------------------------------------------------

void QRWScrollContent::SetLocked(bool value) {
    // The flag also reaches windows shown later, through ShowItem; the loop handles those open
    // now.
    _lockActivated = value;
    for (QRWScrollItem* item : _visibleItems) {
        if (!item->Element) continue;
        Engine::GameObject* o = item->Element->SceneObject();
        ForEachUnder<Engine::BoxCollider>(o, [value](Engine::BoxCollider& c) { c.SetEnabled(!value); });
        ForEachUnder<Widgets::DragScrollComponent>(o, [value](Widgets::DragScrollComponent& d) { d.SetEnabled(!value); });
    }
}

void QRWScrollContent::OnEndDragging() {
    if (!_parameters || !_parameters->LockWhenMoving) return;
    SetLocked(true);
    Loom* loom = Loom::Current();
    if (!loom) return;
    // Stopping the earlier countdown restarts it: drags ending at frames 0 and 6 unlock at 16, not
    // 10.
    loom->StopCoroutine(_unlockCoroutine);
    _unlockCoroutine = loom->StartCoroutine(Unlock(std::static_pointer_cast<QRWScrollContent>(shared_from_this())));
}

// The weak pointer lets the content die during the wait; the routine then does nothing. It is
// taken by value because the coroutine outlives the caller's arguments.
Engine::Routine QRWScrollContent::Unlock(std::weak_ptr<QRWScrollContent> content) {
    for (int frame = 1; frame <= LockFrames; ++frame) co_await Engine::NextFrame{};
    if (std::shared_ptr<QRWScrollContent> alive = content.lock(); alive && !alive->IsDestroyed()) alive->SetLocked(false);
}

}  // namespace Framework::QuorWin
