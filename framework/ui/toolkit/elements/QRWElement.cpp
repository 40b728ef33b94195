/*
 * Builds a window element from a record or another element, ties it to a scene object, and keeps
 * the two in step until the element is destroyed. Construct fills in the values, attaches or
 * creates the object, then sets up depths, clicks and behaviours. The value setters store first
 * and touch the object, widget or dispatcher only when it exists, so they also work before there
 * is one. SetParent hands root window and scroll view down from the parent, and Update runs the
 * layout pass. DestroyElement undoes it all in a fixed order and sets isDestroyed last.
 */
#include "framework/ui/toolkit/elements/QRWElement.h"

#include <algorithm>

#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/elements/internal/ElementLinks.h"
#include "framework/util/GetComponentHelper.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/DragScrollComponent.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetKit.h"

namespace Framework::QuorWin {

void QRWElement::Reflect(TypeBuilder<QRWElement>& t) {
    t.Name("Framework.QuorWin", "QRWElement").Constructor<>().Field("isDestroyed", &QRWElement::isDestroyed);
}

void QRWContainer::Reflect(TypeBuilder<QRWContainer>& t) {
    t.Name("Framework.QuorWin", "QRWContainer").Base<QRWElement>().Constructor<>();
}

// An element dropped without Destroy still removes its entry from the link map here. The scene
// object itself is left alive.
QRWElement::~QRWElement() {
    if (Engine::GameObject* o = _sceneObject.Get()) Internal::ElementLinks::Unlink(o, this);
}

// ---- Construction -------------------------------------------------------------------------------

void QRWElement::Construct(Engine::GameObject* sceneObject, std::shared_ptr<QRWElementModel> model,
                           QRWElement* source) {
    // Make calls this once the constructor has finished and a shared_ptr owns the element, so
    // virtual calls reach the class's own overrides and weak_from_this works for the link map. The
    // model wins when a source is given too; with neither, the member defaults stay, such as 200
    // by 50.
    if (model) {
        InitializeFromModel(model);
    } else if (source) {
        InitializeFromElement(*source);
    }
    // Values come before the object because CreateSceneObject picks the template by Style, and
    // SetSceneObject names the object from the id.
    if (sceneObject) {
        SetSceneObject(sceneObject);
    } else {
        CreateSceneObject();
    }
    // Saved before the first RecalculateDepth, so the stored depths are the ones the object
    // arrived with.
    CopyPrefabOriginalDepth();
    RecalculateDepth();
    ListenEventDispatcher();
    InitBehaviours();
    InitializeOwn(model, source);
}

void QRWElement::InitializeFromModel(const std::shared_ptr<QRWElementModel>& model) {
    const QRWElementModel& m = *model;
    SetId(m.Id);
    X = m.X, Y = m.Y, Width = m.Width, Height = m.Height, XScale = m.XScale, YScale = m.YScale;
    XRotation = m.XRotation, YRotation = m.YRotation, ZRotation = m.ZRotation;
    BorderXPadding = m.BorderXPadding, BorderYPadding = m.BorderYPadding;
    Anchor = QRWUtils::ConvertAnchorBitField(m.Anchor);
    RightMargin = m.RightMargin, LeftMargin = m.LeftMargin, TopMargin = m.TopMargin, BottomMargin = m.BottomMargin;
    SetOpacity(m.Opacity);
    SetVisible(m.Visible);
    // The flags are written directly, not through SetUserInteractionEnabled, which would also run
    // ManageEnabled on an element that has no scene object yet.
    _userInteractionEnabled = m.Enabled;
    _enabled = m.Enabled;
    Style = m.Style;
    Color = m.Color;
    TouchTolerance = m.TouchTolerance;
    SetStretchId(m.StretchId);
    QRWBehaviorsModels.insert(QRWBehaviorsModels.end(), m.QRWBehaviors.begin(), m.QRWBehaviors.end());
    // No scene object exists at this point of construction, so clicks are prepared later, by
    // ListenEventDispatcher in Construct.
    SetScript(model->CompiledScript());
    Model = model;
}

// Copies the layout and state values one by one, so a new field that clones should carry must be
// added here as well as in InitializeFromModel. Model is left empty, which makes ResetSize do
// nothing on a clone. DataContext, the property bag and onClick are not carried over.
void QRWElement::InitializeFromElement(QRWElement& source) {
    SetId(source._id);
    Tag = source.Tag;
    X = source.X, Y = source.Y, Width = source.Width, Height = source.Height;
    XScale = source.XScale, YScale = source.YScale;
    XRotation = source.XRotation, YRotation = source.YRotation, ZRotation = source.ZRotation;
    BorderXPadding = source.BorderXPadding, BorderYPadding = source.BorderYPadding;
    Anchor = source.Anchor;
    RightMargin = source.RightMargin, LeftMargin = source.LeftMargin;
    TopMargin = source.TopMargin, BottomMargin = source.BottomMargin;
    SetOpacity(source._opacity);
    SetVisible(source._visible);
    _userInteractionEnabled = source._userInteractionEnabled;
    _enabled = source._enabled;
    Style = source.Style;
    Color = source.Color;
    TouchTolerance = source.TouchTolerance;
    SetStretchId(source._stretchId);
    // The behaviour records are shared with the source, not the running behaviours; InitBehaviours
    // makes the clone its own.
    QRWBehaviorsModels.insert(QRWBehaviorsModels.end(), source.QRWBehaviorsModels.begin(),
                              source.QRWBehaviorsModels.end());
    SetScript(source._script);
    // A strong reference: the source element stays in memory until this clone is destroyed or
    // freed.
    Element = source.weak_from_this().lock();
}

void QRWElement::CreateSceneObject() {
    if (SceneObject()) return;
    // typeid(*this) gives the run-time class, so two classes with the same Style can have
    // different templates. A missing Style is looked up as an empty name.
    Engine::GameObject* prefab = PrefabCacheManager::GetPrefab(Style.value_or(""), typeid(*this));
    if (!prefab) throw Base::InvalidOperationException("Failed to load prefab " + Style.value_or(""));
    Engine::GameObject* copy = Engine::Object::Instantiate(prefab);
    SetSceneObject(copy);
    copy->SetTag("2DUI");
}

namespace {
// The map is built on the first call, so a registration made during static initialisation in
// another source file still finds it constructed.
std::unordered_map<std::type_index, QRWElement::CloneFactory>& CloneFactories() {
    static std::unordered_map<std::type_index, QRWElement::CloneFactory> factories;
    return factories;
}
}  // namespace

// Registering a class again replaces its earlier factory.
void QRWElement::RegisterCloneFactory(std::type_index elementClass, CloneFactory factory) {
    CloneFactories()[elementClass] = std::move(factory);
}

std::shared_ptr<QRWElement> QRWElement::Clone() {
    // The lookup is by exact run-time class. A subclass that was not registered throws, even when
    // its base class was, instead of being copied as the base.
    auto it = CloneFactories().find(typeid(*this));
    if (it == CloneFactories().end()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
        throw Base::InvalidOperationException("Failed to find a valid constructor for " +
                                              (type ? type->FullName() : Base::Demangle(typeid(*this).name())));
    }
    return it->second(*this);
}

// ---- Identity -----------------------------------------------------------------------------------

void QRWElement::SetId(std::optional<std::string> id) {
    _id = std::move(id);
    // A missing id gives the object an empty name here, while SetSceneObject leaves the template's
    // name when the id is missing or empty.
    if (Engine::GameObject* o = SceneObject()) o->SetName(_id.value_or(""));
}

std::string QRWElement::ToString() const {
    std::string text = _id.value_or("null");
    // Walks outwards and puts each ancestor in front. For "ok" inside an element without an id
    // inside "w", the text goes from "ok" to "null.ok" to "w.null.ok".
    for (const QRWElement* p = _parent; p; p = p->_parent) text = p->_id.value_or("null") + "." + text;
    return text;
}

const std::string& QRWElement::objectHierarchyPath() {
    if (!_objectHierarchyPath) {
        // A missing id counts as empty here, not as "null". With "ok" inside an element without an
        // id inside "w", the paths are "w", "w." and "w..ok". The recursion fills the cache of
        // each ancestor that has none yet.
        const std::string id = _id.value_or("");
        _objectHierarchyPath = _parent ? _parent->objectHierarchyPath() + "." + id : id;
    }
    return *_objectHierarchyPath;
}

std::string QRWElement::GetMethodCallDesc(std::string_view functionName) {
    std::string desc = objectHierarchyPath();
    desc.append(".\"").append(functionName).append("\"");
    return desc;
}

void QRWElement::GetHierarchyPrint(std::string* sb, int hierarchyDepth) {
    if (!sb) throw Base::ArgumentNullException("sb");
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    // The clamp matters because a negative depth cast to size_t would become a huge count. Depth 2
    // and id "ok" give "*--ok (QRWElement)" for a plain element; no line break is added.
    sb->append("*").append(static_cast<std::size_t>(std::max(0, hierarchyDepth)), '-').append(_id.value_or(""));
    sb->append(" (").append(type ? type->Name() : Base::Demangle(typeid(*this).name())).append(")");
}

bool QRWElement::IsChildOf(const QRWElement* presumedParent) const {
    // An element counts as its own child. A null presumedParent gives false, as the loop ends
    // before null is compared.
    for (const QRWElement* e = this; e; e = e->_parent)
        if (e == presumedParent) return true;
    return false;
}

Engine::Transform* QRWElement::FindTransformChild(std::string_view name) const {
    Engine::GameObject* o = SceneObject();
    return o ? o->transform()->Find(name) : nullptr;
}

Engine::GameObject* QRWElement::FindSceneObjectChild(std::string_view name) const {
    Engine::Transform* t = FindTransformChild(name);
    return t ? t->gameObject() : nullptr;
}

QRWElement* QRWElement::FindParentWithPanel() {
    for (QRWElement* e = this; e; e = e->_parent)
        if (e->SceneObjectPanel()) return e;
    return nullptr;
}

std::shared_ptr<QRWElement> QRWElement::GetQRWElementFromSceneObject(const Engine::GameObject* sceneObject) {
    return Internal::ElementLinks::Find(sceneObject);
}

// ---- Tree ---------------------------------------------------------------------------------------

void QRWElement::SetParent(QRWContainer* parent) {
    // Changes only the element's side of the relation; the child list of the container is not
    // touched here. When the element moves from one parent to another, the old ties are cut first
    // and the new ones made below.
    if (parent == _parent) return;
    const bool hadParent = _parent != nullptr;
    if (hadParent) {
        SetSceneObjectParent(nullptr);
        // On a move between containers OnRootWindowChanged therefore runs twice, first from the
        // old window to none and then from none to the new one, even if both are the same window.
        SetRootWindow(nullptr);
        _objectHierarchyPath.reset();
    } else {
        // Runs before _parent is stored, so an override still sees Parent() as null and must use
        // its argument.
        OnParentSet(parent);
    }
    _parent = parent;
    // A null parent can only get here when there was an old one, so the object and root window
    // have already been cleared above.
    if (!parent) {
        SetScrollView(nullptr);
        return;
    }
    Engine::GameObject* parentObject = parent->SceneObject();
    SetSceneObjectParent(parentObject ? parentObject->transform() : nullptr);
    SetRootWindow(parent->RootWindow());
    // Comes after the transform has been moved, so the widget kit is told once the object sits
    // under its new parent.
    Widgets::WidgetKit::ParentChanged(SceneObject());
    SetScrollView(parent->GetScrollView());
}

void QRWElement::SetRootWindow(const std::shared_ptr<QRWContainer>& window) {
    // A window that is already gone locks to null, so setting null after that counts as no change
    // and sends no notice.
    std::shared_ptr<QRWContainer> old = _rootWindow.lock();
    if (old == window) return;
    _rootWindow = window;
    OnRootWindowChanged(old, window);
}

void QRWElement::SetSceneObjectParent(Engine::Transform* parent) {
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    o->transform()->SetParent(parent, false);
    // Position comes from the values of the last layout computation, which are 0 before the first
    // one. GetLocalScale keeps the transform's own z scale.
    o->transform()->SetLocalPosition({localPosX, localPosY, 0});
    o->transform()->SetLocalScale(GetLocalScale());
}

void QRWElement::SetScrollView(Widgets::ScrollView* scrollView) {
    if (scrollView == _ownerScrollView.Get()) return;
    _ownerScrollView = Engine::MakeHandle(scrollView);
    Widgets::DragScrollComponent* drag = GetDragScrollComponent();
    if (scrollView) {
        // A drag component is added only to an element that has a collider. Without one, just the
        // handle to the scroll view is kept.
        if (!drag && Collider()) drag = AddDragScrollComponent();
        if (drag) drag->SetScrollView(scrollView);
    } else if (drag) {
        // The component stays on the object without a view and is used again when a scroll view is
        // set later.
        drag->SetScrollView(nullptr);
    }
}

void QRWElement::Detach() {
    if (_parent) _parent->RemoveChild(*this);
}

// Defaults for an element without children, matching ChildrenCount of 0; a class that overrides
// one must keep the others consistent.
std::shared_ptr<QRWElement> QRWElement::FindChild(int) { return nullptr; }
std::shared_ptr<QRWElement> QRWElement::FindChild(const std::string&, bool) { return nullptr; }

// ---- Components ---------------------------------------------------------------------------------

void QRWElement::SetSceneObject(Engine::GameObject* sceneObject) {
    // The old object is unlinked first, so it no longer leads to this element. Passing null clears
    // the object, widget and panel handles and adds no link.
    if (Engine::GameObject* old = SceneObject()) Internal::ElementLinks::Unlink(old, this);
    _sceneObject = Engine::MakeHandle(sceneObject);
    _widget = Engine::MakeHandle(sceneObject ? sceneObject->GetComponent<Widgets::Widget>() : nullptr);
    if (sceneObject && _id && !_id->empty()) {
        sceneObject->SetName(*_id);
        CreateStretchComponent();
    }
    _panel = Engine::MakeHandle(sceneObject ? sceneObject->GetComponent<Widgets::Panel>() : nullptr);
    if (sceneObject) Internal::ElementLinks::Link(sceneObject, weak_from_this());
}

Widgets::Widget* QRWElement::Widget() const { return _widget.Get(); }

Widgets::Panel* QRWElement::SceneObjectPanel() const {
    // Asks the scene object each time instead of reading _panel, so a panel added by other means
    // is found too.
    Engine::GameObject* o = SceneObject();
    return o ? o->GetComponent<Widgets::Panel>() : nullptr;
}

Widgets::Panel* QRWElement::AddPanel() {
    Engine::GameObject* o = SceneObject();
    if (!o) return nullptr;
    Widgets::Panel* panel = o->GetComponent<Widgets::Panel>();
    if (!panel) panel = o->AddComponent<Widgets::Panel>();
    _panel = Engine::MakeHandle(panel);
    return panel;
}

void QRWElement::DestroyPanel() {
    if (Widgets::Panel* panel = SceneObjectPanel()) Engine::Object::Destroy(panel);
    _panel = nullptr;
}

Widgets::StretchComponent* QRWElement::GetStretchComponent() const { return _stretchComponent.Get(); }
Widgets::DragScrollComponent* QRWElement::GetDragScrollComponent() const { return _dragScrollComponent.Get(); }

Widgets::DragScrollComponent* QRWElement::AddDragScrollComponent() {
    Engine::GameObject* o = SceneObject();
    if (!o) return nullptr;
    // The handle also tests empty when the component has been destroyed, in which case a new one
    // is added.
    if (!_dragScrollComponent) {
        _dragScrollComponent = Engine::MakeHandle(o->AddComponent<Widgets::DragScrollComponent>());
        if (_parent) _dragScrollComponent->SetScrollView(_parent->GetScrollView());
    }
    return _dragScrollComponent.Get();
}

bool QRWElement::SceneObjectActiveInHierarchy() const {
    Engine::GameObject* o = SceneObject();
    return o && o->activeInHierarchy();
}

void QRWElement::RemoveChildrenSceneObjects() {
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    // The list is copied because detaching a child changes the set of children being walked.
    const std::vector<Engine::GameObject*> children = o->children();
    for (Engine::GameObject* child : children) {
        // Detached first, so the object has no children on return, whenever the engine carries out
        // the destruction.
        child->SetParent(nullptr);
        Engine::Object::Destroy(child);
    }
}

// ---- Visibility and interaction -----------------------------------------------------------------

void QRWElement::SetVisible(bool value) {
    _visible = value;
    if (Engine::GameObject* o = SceneObject()) Widgets::WidgetKit::SetActive(o, value);
    if (_clickDispatcher) _clickDispatcher->SetActiveSelf(value);
}

void QRWElement::SetOpacity(float value) {
    _opacity = value;
    if (Widgets::Widget* w = Widget()) w->SetAlpha(value);
}

void QRWElement::SetEnabled(bool value) {
    // Stores the flags only. Colliders keep their state until ManageEnabled runs, which
    // SetUserInteractionEnabled does at once.
    _userInteractionEnabled = value;
    _enabled = value;
}

void QRWElement::SetUserInteractionEnabled(bool value) {
    _userInteractionEnabled = value;
    _enabled = value;
    ManageEnabled();
}

bool QRWElement::IsInteractionEnabled() const {
    std::shared_ptr<QRWContainer> root = _rootWindow.lock();
    // The root window's flag overrides the rest. Other ancestors above the direct parent are not
    // visited here.
    if (root && !root->UserInteractionEnabled()) return false;
    if (_parent) return _parent->UserInteractionEnabled() && _userInteractionEnabled;
    return _userInteractionEnabled;
}

void QRWElement::ManageEnabled() {
    const bool enabled = IsInteractionEnabled();
    if (Engine::BoxCollider* c = Collider()) c->SetEnabled(enabled);
    // Box colliders of child elements below this object get this element's answer as well.
    if (Engine::GameObject* o = SceneObject())
        for (Engine::BoxCollider* c : GetComponentHelper::GetComponentsInChildren_BoxCollider(o)) c->SetEnabled(enabled);
}

void QRWElement::SetIsAnimating(bool value) {
    _isAnimating = value;
    // The earlier interaction flag is not remembered: ending an animation, here with false or
    // through OnAnimationEnd, turns interaction on.
    SetUserInteractionEnabled(!value);
}

void QRWElement::OnAnimationEnd() {
    _isAnimating = false;
    SetUserInteractionEnabled(true);
}

// ---- Property bag -------------------------------------------------------------------------------

void QRWElement::Set(const std::string& name, Any value) {
    // The bag is made on first use, so elements without properties pay only for a null pointer.
    // Get leaves it unmade, while Has and Remove create it, after which HasProperties answers
    // true.
    if (!properties) properties = std::make_unique<std::unordered_map<std::string, Any>>();
    (*properties)[name] = std::move(value);
}

Any QRWElement::Get(const std::string& name) const {
    if (!properties) return {};
    auto it = properties->find(name);
    // A missing name and a stored empty value look the same here; Has tells them apart.
    return it == properties->end() ? Any() : it->second;
}

bool QRWElement::Has(const std::string& name) {
    if (!properties) properties = std::make_unique<std::unordered_map<std::string, Any>>();
    return properties->contains(name);
}

bool QRWElement::Remove(const std::string& name) {
    if (!properties) properties = std::make_unique<std::unordered_map<std::string, Any>>();
    return properties->erase(name) > 0;
}

// ---- Data ---------------------------------------------------------------------------------------

void QRWElement::BindData(Any data) {
    // Stored before the hook, because OnDataBind passes DataContext to the script.
    DataContext = std::move(data);
    OnDataBind();
}

void QRWElement::PropagateBindedData() {
    for (int i = 0; i < ChildrenCount(); ++i) {
        std::shared_ptr<QRWElement> child = FindChild(i);
        // Each level passes on its own DataContext, so a child class whose BindData changes the
        // value hands the changed one to its subtree.
        child->BindData(DataContext);
        child->PropagateBindedData();
    }
}

void QRWElement::BindDataAndPropagate(Any data) {
    BindData(std::move(data));
    PropagateBindedData();
}

// ---- Update -------------------------------------------------------------------------------------

void QRWElement::Update() {
    if (CanUpdate && !isDestroyed) DoUpdate();
}

void QRWElement::UpdateSelf() {
    if (CanUpdate && !isDestroyed) DoUpdateSelf();
}

void QRWElement::DoUpdate() {
    hasBeenUpdatedOnce = true;
    // Widget values are pushed before the behaviours run, so this push cannot overwrite what they
    // change in the same pass. Depth and stretch follow, and the widget is invalidated last, when
    // everything has settled.
    ResetWidgetParams();
    UpdateBehaviours();
    RecalculateDepth();
    UpdateStretch();
    if (Widgets::Widget* w = Widget()) w->Invalidate(true);
}

void QRWElement::UpdateTransform() {
    // Unlike Update, this ignores CanUpdate and leaves depth, stretch and widget invalidation
    // alone.
    if (isDestroyed) return;
    ResetWidgetParams();
    UpdateBehaviours();
}

void QRWElement::MarkUpdatedNeededRecursive() {
    // Only sets the marks; no layout is computed until an update runs.
    needLocalUpdate = true;
    for (int i = 0; i < ChildrenCount(); ++i) FindChild(i)->MarkUpdatedNeededRecursive();
}

// ---- Size ---------------------------------------------------------------------------------------

void QRWElement::ResizeTo(float width, float height) {
    // Stores the layout size only. The scene object follows at the next layout pass.
    Width = width;
    Height = height;
}

void QRWElement::ResizeBy(float ratioX, float ratioY) {
    // The ratios replace the scale and do not multiply it: calling this twice with 2 leaves the
    // scale at 2, not 4. XScale and YScale stay as they were, which is how RestoreOriginalSize can
    // go back to them.
    if (Engine::GameObject* o = SceneObject()) o->transform()->SetLocalScale({ratioX, ratioY, 1});
}

void QRWElement::ResetSize() {
    // Clones and destroyed elements have no record and keep their current values. Position is
    // restored along with size.
    if (!Model) return;
    Width = Model->Width, Height = Model->Height, X = Model->X, Y = Model->Y;
}

void QRWElement::RestoreOriginalSize() {
    ResetSize();
    ResizeBy(XScale, YScale);
}

Engine::Vector3 QRWElement::GetLocalScale() const {
    Engine::GameObject* o = SceneObject();
    return {XScale, YScale, o ? o->transform()->localScale().z : 1.0f};
}

// ---- Assets -------------------------------------------------------------------------------------

std::vector<std::string> QRWElement::GetRequiredAssets() {
    std::vector<std::string> assets;
    GetRequiredAssets(assets);
    // unique drops only neighbouring duplicates, so the sort must come first: b, a, b becomes a,
    // b, b and then a, b.
    std::sort(assets.begin(), assets.end());
    assets.erase(std::unique(assets.begin(), assets.end()), assets.end());
    return assets;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void QRWElement::OnBeforeDestroy() {
    if (BeforeDestroy) BeforeDestroy(*this);
}

void QRWElement::Destroy() { DestroyElement(false); }

void QRWElement::DestroyElement(bool beforeDestroyDone) {
    // The caller may hold the last reference through the parent's list.
    std::shared_ptr<QRWElement> keep = weak_from_this().lock();
    // A container that has already run the hook passes true, so BeforeDestroy is not called twice.
    if (!beforeDestroyDone) OnBeforeDestroy();
    Engine::GameObject* o = SceneObject();
    if (o) Internal::ElementLinks::Unlink(o, this);
    // While quitting, only the hook and the unlinking happen; isDestroyed stays false.
    if (QRWUtils::IsQuittingApplication) return;
    if (o) Tween::Tweens::Kill(o);
    DestroyBehaviours();
    // Runs while the parent, record and property bag are still in place, so the script and the
    // listeners can use them.
    OnDestroy();
    if (_parent) _parent->RemoveChild(*this);
    Model.reset();
    Element.reset();
    properties.reset();
    if (o) Engine::Object::Destroy(o);
    // Set last because a destroyed element calls no script, and setting it earlier would silence
    // the OnDestroy call above.
    isDestroyed = true;
}

void QRWElement::Dispose() {
    // Destroy does not check the flag itself; this is the form that can be called repeatedly.
    if (!isDestroyed) Destroy();
}

void QRWElement::Reset() {
    SetParent(nullptr);
    SetVisible(false);
    // UpdateTransform, not Update, so the refresh also happens while CanUpdate is off.
    UpdateTransform();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWElement)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWContainer)
