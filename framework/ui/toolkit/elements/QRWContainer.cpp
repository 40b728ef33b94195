/*
 * Keeps the ordered child list and spreads element operations over it, usually the container's own
 * part first and then the children by position. A child is owned through the list and points back
 * to its parent, so adding, inserting and removing change both sides together. Name lookups are
 * cached as weak references at each container the search passes, which is why removal also clears
 * the name in the ancestors. Teardown walks the list from the end, since closing or destroying a
 * child can shorten it.
 */
#include "framework/ui/toolkit/elements/QRWContainer.h"

#include <algorithm>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

namespace {

// The smallest rectangle that covers both: x ranges 0 to 10 and 5 to 20 give 0 to 20. An all-zero
// rectangle still counts as a point at the origin, so callers must not unite with one that stands
// for "nothing".
Geometry::Rect Union(const Geometry::Rect& a, const Geometry::Rect& b) {
    return Geometry::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                                      std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

}  // namespace

QRWContainer::~QRWContainer() {
    // Children that outlive their container (held by a pool or a script) lose their parent.
    for (const auto& child : _children)
        if (child && child->_parent == this) child->_parent = nullptr;
}

// A model takes precedence over a source. A model that is not a container model leaves the
// container without children, while a source that is not a container throws.
void QRWContainer::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    if (model) {
        auto containerModel = std::dynamic_pointer_cast<QRWContainerModel>(model);
        if (!containerModel) return;
        const auto childModels = containerModel->Children;
        for (std::size_t i = 0; i < childModels.size(); ++i) {
            // AddChild is virtual and an override may put the child elsewhere, so the index is
            // checked before the new child is resized by this container's scale.
            AddChild(childModels[i]);
            if (i < _children.size()) _children[i]->ResizeBy(XScale, YScale);
        }
    } else if (source) {
        auto* sourceContainer = dynamic_cast<QRWContainer*>(source);
        if (!sourceContainer) throw Base::ArgumentException("Invalid argument, element is not a QRWContainer", "element");
        const auto sourceChildren = sourceContainer->_children;
        for (const auto& child : sourceChildren)
            if (ClonesChild(*sourceContainer, *child)) AddChild(child->Clone());
        // Runs after the loop so that the cloned children are in the list when the call is passed
        // on to them.
        ResolveAsset();
    }
}

int QRWContainer::IndexOf(const QRWElement* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<QRWElement> QRWContainer::AddChild(const std::shared_ptr<QRWElementModel>& model) {
    return AddChild(QRWFactory::Create(model));
}

std::shared_ptr<QRWElement> QRWContainer::AddChild(std::shared_ptr<QRWElement> element) {
    if (!element) throw Base::ArgumentNullException("element");
    if (element->Parent() == this) return element;
    // The old parent must let go first: RemoveChild accepts only its own children and clears the
    // parent, which SetParent then sets anew. The shared_ptr parameter keeps the element alive
    // between the two lists.
    if (QRWContainer* old = element->Parent()) old->RemoveChild(*element);
    _children.push_back(element);
    element->SetParent(this);
    return element;
}

void QRWContainer::InsertChild(std::shared_ptr<QRWElement> element, int index) {
    if (!element) throw Base::ArgumentNullException("element");
    if (QRWContainer* old = element->Parent()) old->RemoveChild(*element);
    // Clamped after the removal, so the index is the final position. With children A, B, C,
    // inserting A at 3 first leaves B, C, clamps 3 to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(_children.size()));
    _children.insert(_children.begin() + index, element);
    element->SetParent(this);
    if (Engine::GameObject* o = element->SceneObject()) o->transform()->SetSiblingIndex(index);
}

void QRWContainer::RemoveChild(QRWElement& element) {
    if (!element.Parent())
        throw Base::InvalidOperationException("Element " + element.Id().value_or("") + " does not have parent");
    if (element.Parent() != this)
        throw Base::InvalidOperationException("Element " + element.Id().value_or("") + " is not child of " +
                                              Id().value_or(""));
    // The caller may hold the element only through this list.
    std::shared_ptr<QRWElement> keep = element.weak_from_this().lock();
    RemoveFromFastFindChildCache(element.Id());
    const int index = IndexOf(&element);
    if (index >= 0) _children.erase(_children.begin() + index);
    element.SetParent(nullptr);
    element.DestroyPanel();
}

// A recursive search stores its hit at every container on the way back up, so the name is erased
// here and in each ancestor. Names of elements below the removed one stay cached; FindChild drops
// them when its IsChildOf check fails.
void QRWContainer::RemoveFromFastFindChildCache(const std::optional<std::string>& name) {
    if (!name) return;
    for (QRWContainer* c = this; c; c = c->Parent()) c->_fastFindChildCache.erase(*name);
}

void QRWContainer::RemoveAllChild() {
    // The bound is checked again each time because RemoveChild is virtual and may take more than
    // one entry off the list.
    for (int i = static_cast<int>(_children.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(_children.size())) RemoveChild(*_children[static_cast<std::size_t>(i)]);
}

void QRWContainer::DestroyChild(QRWElement& child) { child.Destroy(); }

void QRWContainer::DestroyChildren() {
    for (int i = static_cast<int>(_children.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(_children.size())) _children[static_cast<std::size_t>(i)]->Destroy();
}

std::shared_ptr<QRWElement> QRWContainer::FindChild(int index) {
    if (index < 0 || index >= static_cast<int>(_children.size())) throw Base::ArgumentOutOfRangeException("index");
    return _children[static_cast<std::size_t>(index)];
}

std::shared_ptr<QRWElement> QRWContainer::FindChild(const std::string& name, bool recursive) {
    if (auto it = _fastFindChildCache.find(name); it != _fastFindChildCache.end()) {
        std::shared_ptr<QRWElement> cached = it->second.lock();
        // An entry is a weak reference and can outlive a rename, a move or a destroyed element, so
        // each of these is checked before it is used.
        if (cached && !cached->IsDestroyed() && cached->Id() == name && cached.get() != this && cached->IsChildOf(this))
            return cached;
        _fastFindChildCache.erase(it);
    }
    // On a cache miss, direct children are compared before the search goes deeper, so a direct
    // child wins over an equally named element inside an earlier sibling.
    for (const auto& child : _children) {
        if (child->Id() == name) {
            _fastFindChildCache[name] = child;
            return child;
        }
    }
    if (!recursive) return nullptr;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        std::shared_ptr<QRWElement> found = _children[i]->FindChild(name, true);
        if (found) {
            _fastFindChildCache[name] = found;
            return found;
        }
    }
    return nullptr;
}

// Nested calls start from 0 so that depth is added once. Two children, one of them a container
// with three plain children, give 2 + 3 = 5, or 6 when depth is 1.
int QRWContainer::GetRelativeDepth(int depth) const {
    depth += static_cast<int>(_children.size());
    for (const auto& child : _children)
        if (const auto* c = dynamic_cast<const QRWContainer*>(child.get())) depth += c->GetRelativeDepth(0);
    return depth;
}

bool QRWContainer::GetChildrenBounding(Geometry::Rect& bound, float offsetX, float offsetY, float scaleX, float scaleY) {
    if (_children.empty()) {
        bound = Geometry::Rect::zero();
        return false;
    }
    // Starts from the first child and not from an empty rectangle, which would stretch the result
    // to the origin.
    bound = _children[0]->GetBounding(offsetX, offsetY, scaleX, scaleY);
    for (std::size_t i = 1; i < _children.size(); ++i)
        bound = Union(bound, _children[i]->GetBounding(offsetX, offsetY, scaleX, scaleY));
    return true;
}

Geometry::Rect QRWContainer::GetBounding(float offsetX, float offsetY, float scaleX, float scaleY) {
    Geometry::Rect r = QRWElement::GetBounding(0, 0, scaleX, scaleY);
    Geometry::Rect bound(offsetX, offsetY, 0, 0);
    // Children are measured from this element's position: X 10 with offsetX 5 passes 15 on to
    // them.
    if (GetChildrenBounding(bound, X + offsetX, Y + offsetY, scaleX, scaleY)) r = Union(r, bound);
    return r;
}

bool QRWContainer::GetLocalChildrenBounding(Geometry::Rect& bound, bool recursive) {
    if (_children.empty()) {
        bound = Geometry::Rect::zero();
        return false;
    }
    const float sx = RealXScale(), sy = RealYScale();
    bound = _children[0]->GetLocalBounding(sx, sy, recursive);
    for (std::size_t i = 1; i < _children.size(); ++i) bound = Union(bound, _children[i]->GetLocalBounding(sx, sy, recursive));
    return true;
}

Geometry::Rect QRWContainer::GetLocalBounding(float parentRealScaleX, float parentRealScaleY, bool recursive) {
    Geometry::Rect r = QRWElement::GetLocalBounding(parentRealScaleX, parentRealScaleY, recursive);
    Geometry::Rect bound;
    if (recursive && GetLocalChildrenBounding(bound, true)) {
        // The children's bounds are relative to this element's centre, so they are shifted there
        // before the union. With r at x 10 and width 100 the centre is 60, and a child bound from
        // -20 to 20 becomes 40 to 80.
        const float cx = r.x() + r.width() * 0.5f, cy = r.y() + r.height() * 0.5f;
        r = Union(r, Geometry::Rect(bound.x() + cx, bound.y() + cy, bound.width(), bound.height()));
    }
    return r;
}

// Adds nothing for the container itself; the children append to the same list, and repeated names
// are not filtered here.
void QRWContainer::GetRequiredAssets(std::vector<std::string>& assets) {
    for (const auto& child : _children) child->GetRequiredAssets(assets);
}

void QRWContainer::ResolveAsset() {
    for (const auto& child : _children) child->ResolveAsset();
}

void QRWContainer::ReleaseAsset() {
    for (const auto& child : _children) child->ReleaseAsset();
}

void QRWContainer::ResetSize() {
    QRWElement::ResetSize();
    for (const auto& child : _children) child->ResetSize();
}

void QRWContainer::BindData(Any data) {
    DataContext = data;
    OnDataBind();
    // Only a root window without a parent hands the data on, and only to its direct children. A
    // nested container stops after its own OnDataBind.
    if (Parent() || RootWindow().get() != this) return;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->BindData(data);
}

void QRWContainer::DoUpdate() {
    QRWElement::DoUpdate();
    // Going by index and reading the size each round keeps the loop valid if an update adds or
    // removes children, where an iterator could dangle.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->DoUpdate();
}

// The qualified call bypasses the override above, so this element is updated without its children.
void QRWContainer::DoUpdateSelf() { QRWElement::DoUpdate(); }

void QRWContainer::UpdateTransform() {
    QRWElement::UpdateTransform();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateTransform();
}

void QRWContainer::UpdateWidgets() {
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateWidgets();
}

void QRWContainer::Close() {
    if (QRWWindowManager* windows = QRWWindowManager::Instance(); windows && Id()) windows->CloseWindow(*Id(), true);
}

void QRWContainer::Destroy() {
    // Closing or destroying children may drop the last outside reference to this container, so it
    // holds itself until the end. OnBeforeDestroy comes next, while the children are still in
    // place.
    std::shared_ptr<QRWElement> keep = weak_from_this().lock();
    OnBeforeDestroy();
    for (int i = static_cast<int>(_children.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_children.size())) continue;
        // A child container is closed by the window manager (which destroys one without an
        // open record); any other child is destroyed.
        std::shared_ptr<QRWElement> child = _children[static_cast<std::size_t>(i)];
        // The local shared_ptr keeps the child alive even if the call below takes it off the list.
        auto container = std::dynamic_pointer_cast<QRWContainer>(child);
        if (QRWWindowManager* windows = QRWWindowManager::Instance(); container && windows)
            windows->CloseWindow(container, std::nullopt, true);
        else
            child->Destroy();
    }
    _children.clear();
    _fastFindChildCache.clear();
    // OnBeforeDestroy has run once already.
    DestroyElement(true);
}

void QRWContainer::OnInit(bool force) {
    QRWElement::OnInit(force);
    // By index, holding each child for its call: a script may change the list.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<QRWElement> child = _children[i];
        child->OnInit(force);
    }
}

void QRWContainer::GetHierarchyPrint(std::string* sb, int hierarchyDepth) {
    QRWElement::GetHierarchyPrint(sb, hierarchyDepth);
    for (const auto& child : _children) {
        // The line break goes before each child, so the text does not end with one. sb must not be
        // null once there are children.
        sb->append("\n");
        child->GetHierarchyPrint(sb, hierarchyDepth + 1);
    }
}

void QRWContainer::SetRootWindow(const std::shared_ptr<QRWContainer>& window) {
    QRWElement::SetRootWindow(window);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetRootWindow(window);
}

void QRWContainer::SetScrollView(Widgets::ScrollView* scrollView) {
    // Compared before the base call, which may change what GetScrollView answers. An unchanged
    // scroll view ends the walk here and spares the whole subtree.
    const bool same = scrollView == GetScrollView();
    QRWElement::SetScrollView(scrollView);
    if (same) return;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetScrollView(scrollView);
}

void QRWContainer::SetUserInteractionEnabled(bool value) {
    QRWElement::SetUserInteractionEnabled(value);
    // During an animation the children are disabled even when value is true, while this element
    // itself is given the value as it is.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetUserInteractionEnabled(IsAnimating() ? false : value);
}

}  // namespace Framework::QuorWin
