#pragma once
// A live window element, built from a layout record (or copied from another element): one
// node of a window, owning one scene object made from an element template, with the layout
// values copied from its record, its parent container and root window, and the record's
// compiled script, which every element built from the same record shares.
//
// Elements are shared objects, held by their container, the window manager, pools and script
// values; make them with Make (or a container's AddChild), which runs the whole construction
// with the class's own overrides. Destroy tears the element down and marks it; it stays a
// valid object that answers none, false or the default. The scene-object link map holds
// weak references.
//
// Layout (QRWElementLayout.cpp): an element's position is its centre's, relative to the
// centre of its parent, x to the right and y up, in layout units. Setting a layout value
// does not mark the element stale: MarkUpdatedNeeded does, and every layout pass (Update)
// recomputes and pushes the values into the scene object and the widget kit
// (QRWElementWidgets.cpp), parent first, children in order.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Action.h"
#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Rect.h"
#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/elements/ClickDispatcher.h"
#include "framework/util/OnceEvent.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourFast.h"
#include "framework/ui/toolkit/model/AnchorBitfield.h"
#include "framework/ui/toolkit/model/QRWBehaviorModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/widgets/QRWAnimation.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/DragScrollComponent.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"

namespace QuorScript {
class QuorScriptBaseProgram;
}

namespace Framework::QuorWin {

class QRWContainer;
class QRWElementModel;

class QRWElement : public std::enable_shared_from_this<QRWElement> {
public:
    // Makes the source-element copy of an element of one class (Clone).
    using CloneFactory = std::function<std::shared_ptr<QRWElement>(QRWElement& source)>;

    QRWElement() = default;
    QRWElement(const QRWElement&) = delete;
    QRWElement& operator=(const QRWElement&) = delete;
    virtual ~QRWElement();

    // Set when the element has been destroyed; a destroyed element calls no script.
    bool isDestroyed = false;

    static void Reflect(TypeBuilder<QRWElement>& t);

    // ---- Construction ---------------------------------------------------------------------
    // A new element of class T (sceneObject, model and source each optional): the values,
    // the record's or the source's values, the scene object (made from the template when
    // none is given), depths and behaviours, then the class's own initialisation (a
    // container builds its children). Fails with "Failed to load prefab <Style>" when no
    // template is found.
    template <class T>
    static std::shared_ptr<T> Make(Engine::GameObject* sceneObject, std::shared_ptr<QRWElementModel> model,
                                   QRWElement* source) {
        std::shared_ptr<T> element(new T());
        element->Construct(sceneObject, std::move(model), source);
        return element;
    }
    template <class T>
    static std::shared_ptr<T> Make(std::shared_ptr<QRWElementModel> model) {
        return Make<T>(nullptr, std::move(model), nullptr);
    }
    // Registers the copy constructor of exactly one class, for Clone.
    static void RegisterCloneFactory(std::type_index elementClass, CloneFactory factory);
    template <class T>
    static void RegisterClass() {
        RegisterCloneFactory(typeid(T), [](QRWElement& source) -> std::shared_ptr<QRWElement> {
            return Make<T>(nullptr, nullptr, &source);
        });
    }
    // A new element of the same class made from this one (no model, the same script, a new
    // scene object from Style; a container also clones its children). A class without a
    // registered copy fails with "Failed to find a valid constructor for <class>".
    virtual std::shared_ptr<QRWElement> Clone();

    // ---- Identity ----------------------------------------------------------------------------
    const std::optional<std::string>& Id() const { return _id; }
    // Renames the scene object too, when there is one.
    void SetId(std::optional<std::string> id);
    // The ids from the outermost ancestor down, joined by "." ("null" for a missing id).
    virtual std::string ToString() const;
    // Cached: the parent's path, ".", the id; the id alone at the top.
    const std::string& objectHierarchyPath();
    // The hierarchy path, ".", and the function name in double quotes (w.ok."OnClick").
    std::string GetMethodCallDesc(std::string_view functionName);
    // Appends "*", hierarchyDepth "-", the id, " (", the class name, ")"; containers add
    // their children. A null builder is an ArgumentNullException for "sb".
    virtual void GetHierarchyPrint(std::string* sb, int hierarchyDepth);
    // This element or one of its ancestors is presumedParent.
    bool IsChildOf(const QRWElement* presumedParent) const;
    Engine::Transform* FindTransformChild(std::string_view name) const;
    Engine::GameObject* FindSceneObjectChild(std::string_view name) const;
    // This element when its scene object has a panel, else the nearest such ancestor.
    QRWElement* FindParentWithPanel();
    // The live element of a scene object, or nullptr.
    static std::shared_ptr<QRWElement> GetQRWElementFromSceneObject(const Engine::GameObject* sceneObject);
    // Answered true by the scroll classes.
    virtual bool IsScroller() const { return false; }

    // ---- Tree ----------------------------------------------------------------------------------
    QRWContainer* Parent() const { return _parent; }
    // Moves the scene object under the parent's (none detaches), passes the root window and
    // the scroll view; OnParentSet runs only for an element that had no parent.
    virtual void SetParent(QRWContainer* parent);
    std::shared_ptr<QRWContainer> RootWindow() const { return _rootWindow.lock(); }
    virtual void SetRootWindow(const std::shared_ptr<QRWContainer>& window);
    // Re-parents the scene object's transform (none detaches it) and places it from the
    // local rendering info.
    void SetSceneObjectParent(Engine::Transform* parent);
    Widgets::ScrollView* GetScrollView() const { return _ownerScrollView.Get(); }
    virtual void SetScrollView(Widgets::ScrollView* scrollView);
    // The parent's RemoveChild, when there is a parent.
    void Detach();
    virtual int ChildrenCount() const { return 0; }
    virtual std::shared_ptr<QRWElement> FindChild(int index);
    virtual std::shared_ptr<QRWElement> FindChild(const std::string& name, bool recursive);

    // ---- Components ----------------------------------------------------------------------------
    Engine::GameObject* SceneObject() const { return _sceneObject.Get(); }
    void SetSceneObject(Engine::GameObject* sceneObject);
    Widgets::Widget* Widget() const;
    Engine::BoxCollider* Collider() const { return _collider.Get(); }
    Widgets::Panel* SceneObjectPanel() const;
    Widgets::Panel* AddPanel();
    virtual void DestroyPanel();
    Widgets::StretchComponent* GetStretchComponent() const;
    Widgets::DragScrollComponent* GetDragScrollComponent() const;
    Widgets::DragScrollComponent* AddDragScrollComponent();
    bool SceneObjectActiveInHierarchy() const;
    // Detaches and destroys every child object of the scene object.
    void RemoveChildrenSceneObjects();

    // ---- Visibility and interaction --------------------------------------------------------
    bool Visible() const { return _visible; }
    void SetVisible(bool value);
    float Opacity() const { return _opacity; }
    void SetOpacity(float value);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value);
    virtual bool UserInteractionEnabled() const { return _userInteractionEnabled; }
    virtual void SetUserInteractionEnabled(bool value);
    // False when the root window's interaction is off; else the element's own flag while the
    // direct parent's is on.
    bool IsInteractionEnabled() const;
    // Enables the element's collider and the box colliders under its scene object to
    // IsInteractionEnabled.
    virtual void ManageEnabled();
    bool IsAnimating() const { return _isAnimating; }
    void SetIsAnimating(bool value);
    void OnAnimationEnd();
    // Window animations (QRWAnimation.h) are not played here: each call logs the error
    // "Called AnimateElement, this needs to be updated if used", changes nothing on the
    // element and never calls `onEnd`.
    void AnimateElement(const std::shared_ptr<QRWAnimation>& animation);
    void AnimateElement(const std::shared_ptr<QRWAnimation>& animation, const QRWAnimationEnd& onEnd);
    void AnimateElement(std::span<const std::shared_ptr<QRWAnimation>> animations);
    void AnimateElement(std::span<const std::shared_ptr<QRWAnimation>> animations, const QRWAnimationEnd& onEnd);

    // ---- Property bag -------------------------------------------------------------------------
    void Set(const std::string& name, Any value);
    Any Get(const std::string& name) const;
    template <class T>
    T* GetCast(const std::string& name) const {
        if (!properties) return nullptr;
        auto it = properties->find(name);
        return it == properties->end() ? nullptr : it->second.TryGet<T>();
    }
    bool Has(const std::string& name);
    bool Remove(const std::string& name);
    bool HasProperties() const { return properties != nullptr; }

    // ---- Data ------------------------------------------------------------------------------------
    virtual void BindData(Any data);
    void PropagateBindedData();
    void BindDataAndPropagate(Any data);

    // ---- Update ----------------------------------------------------------------------------------
    // DoUpdate unless updates are off or the element is destroyed.
    void Update();
    void UpdateSelf();
    virtual void DoUpdate();
    virtual void DoUpdateSelf() { DoUpdate(); }
    virtual void UpdateTransform();
    virtual void UpdateWidgets() {}
    void MarkUpdatedNeeded() { needLocalUpdate = true; }
    void MarkUpdatedNeededRecursive();
    bool NeedsLocalUpdate() const { return needLocalUpdate; }

    // ---- Size ------------------------------------------------------------------------------------
    virtual void ResizeTo(float width, float height);
    // Sets the scene object's local scale to (ratioX, ratioY, 1).
    virtual void ResizeBy(float ratioX, float ratioY);
    virtual void ResetSize();
    void RestoreOriginalSize();
    Engine::Vector3 GetLocalScale() const;

    // ---- Assets ----------------------------------------------------------------------------------
    std::vector<std::string> GetRequiredAssets();
    virtual void GetRequiredAssets(std::vector<std::string>& assets) { (void)assets; }
    virtual void ResolveAsset() {}
    virtual void ReleaseAsset() {}

    // ---- Lifecycle -----------------------------------------------------------------------------
    bool IsDestroyed() const { return isDestroyed; }
    bool HasCalledOnInit() const { return hasCalledOnInit; }
    bool HasBeenUpdatedOnce() const { return hasBeenUpdatedOnce; }
    virtual void OnBeforeDestroy();
    // Unlinks the scene object; unless the application is quitting: kills the scene object's
    // tweens, ends the behaviours, OnDestroy, leaves the parent, drops the record, the source
    // and the property bag, destroys the scene object and marks the element destroyed.
    virtual void Destroy();
    void Dispose();
    // The pooled reset: no parent, hidden, transform refreshed.
    void Reset();
    // Unless forced: nothing when the element has had its OnInit, or has a parent that has
    // not. Then the behaviours' OnInit, the mark, and the script's "OnInit" (element, root
    // window). A container then sends it to each child. A destroyed element does nothing.
    virtual void OnInit(bool force);
    // Step 6 of Destroy (the element is not marked yet): the script's "OnDestroy" (element,
    // root window), the destroy listeners, then the once-actions.
    virtual void OnDestroy();
    // The script's "OnDataBind" (element, root window, DataContext); BindData calls it.
    virtual void OnDataBind();
    // With onlyOnce, the action runs once at the next destruction, or at once when the
    // element has already been destroyed; otherwise it joins the destroy listeners, which
    // run at every OnDestroy (the handler returned removes it; none with onlyOnce).
    Handler<> BindDestroyEvent(Action action, bool onlyOnce);
    HandlerList<>& DestroyListeners() { return _onDestroy; }
    virtual void OnParentSet(QRWContainer* parent) { (void)parent; }
    virtual void OnRootWindowChanged(const std::shared_ptr<QRWContainer>& oldRoot,
                                     const std::shared_ptr<QRWContainer>& newRoot) {
        (void)oldRoot, (void)newRoot;
    }
    // Makes the element clickable when its script defines "OnClick" or a click callback is
    // bound: a touch collider and a click dispatcher whose clicks reach OnClick. Clearing the
    // callback later removes neither.
    virtual void ListenEventDispatcher();

    // ---- Behaviours (QRWElementBehaviours.cpp) ------------------------------------------------
    // Behaviour classes are named in records by full name ("Behaviors.Carousel") or short
    // name ("Carousel") and found in the type registry. A component class with a fast
    // stand-in ("Behaviors.ClickScale" by "Behaviors.ClickScaleFast", when both are
    // registered) is always made as the fast one.
    //
    // The list keeps creation order. While one of the passes below runs over it (OnCreated,
    // OnInit, UpdateBehaviour, DestroyBehaviour), adding or removing a behaviour of this
    // element is an InvalidOperationException and leaves the list as it was.
    static constexpr std::string_view behaviorsNamespace = "Behaviors.";
    // Last step of construction: the template's behaviour components in component order (a
    // replaced one becomes its fast class, set up from the component, which is destroyed),
    // then the record's behaviours in order (AddBehaviour), then for each: Element, OnCreated.
    virtual void InitBehaviours();
    // Each behaviour's OnInit, in list order (first step of the element's OnInit).
    virtual void OnInitBehaviours();
    // Each behaviour's UpdateBehaviour, in list order (every layout pass).
    virtual void UpdateBehaviours();
    // Each behaviour's DestroyBehaviour, in list order (Destroy, before OnDestroy).
    virtual void DestroyBehaviours();
    // Adds the behaviour of that name: its fast stand-in when it has one, else a component
    // of a component class on the scene object; a class of neither kind adds nothing, and an
    // unknown name is logged ("Could not create QRWBehaviour <name>"). The caller sets up
    // what it adds (no Element, no OnCreated).
    void AddBehaviour(const std::string& behaviourName);
    // A new fast behaviour of the class, made without arguments and appended (and kept as
    // the click-scale behaviour when the class is "Behaviors.ClickScaleFast").
    std::shared_ptr<QRWAbstractBehaviourFast> AddBehaviourFastFromType(const TypeInfo* behaviourType);
    // The behaviour class of a full or short name, or nullptr. A class found is kept under
    // both names; a miss is not kept, so a class registered later is found.
    static const TypeInfo* GetOrRegisterBehaviorType(const std::string& behaviourName);
    // The class kept under exactly that name, or nullptr (no search).
    static const TypeInfo* CachedBehaviorType(std::string_view behaviourName);
    // Removes the component from the list and destroys it (no DestroyBehaviour); nothing
    // when it is not in the list.
    void RemoveBehaviour(QRWAbstractBehaviour* behaviour);
    // Removes the fast behaviour after its DestroyBehaviour; nothing when it is not in the list.
    void RemoveBehaviourFast(QRWAbstractBehaviourFast* behaviour);
    // Every behaviour of exactly that class, last first: a fast one gets DestroyBehaviour, a
    // component is destroyed. An unknown name is logged ("Trying to remove unknown type <name>").
    void RemoveBehaviours(const std::string& behaviourName);
    void RemoveBehaviours(const TypeInfo* behaviourType);
    // The behaviour of exactly that class added last, or nullptr.
    QRWAbstractBehaviourInterface* GetQRWBehavior(const TypeInfo* behaviourType) const;
    const std::shared_ptr<QRWAbstractBehaviourFast>& GetClickScaleFast() const { return behaviorClickScaleFast; }
    // The live behaviours in list order.
    std::vector<QRWAbstractBehaviourInterface*> QRWBehaviors() const;

    // ---- Script calls (QRWElementScript.cpp) ------------------------------------------------
    // The element's compiled script (nullptr when it has none; elements of one record share
    // it). Setting it binds the program to the element's run-time type (once per program;
    // a type without an event table is an ArgumentException) and, with a scene object,
    // gets the element ready for clicks (ListenEventDispatcher).
    const std::shared_ptr<QuorScript::QuorScriptBaseProgram>& Script() const { return _script; }
    void SetScript(std::shared_ptr<QuorScript::QuorScriptBaseProgram> program);

    // Calls pass the element first, then the given arguments (one none when no list is
    // given), in an array lent by MethodParametersPool for the call. A destroyed element, or
    // one without a script, calls nothing.
    // The script function's result, or none (also when the script has no such function).
    // Errors of the script reach the caller.
    Any CallFunction(std::string_view functionName);
    Any CallFunction(std::string_view functionName, std::span<const Any> args);
    // Whether a function ran (only for a registered script); its errors are logged.
    bool TryCallFunction(std::string_view functionName);
    bool TryCallFunction(std::string_view functionName, std::span<const Any> args);
    // The result of a function that ran, as T; defaultValue when none ran (see
    // TryCallFunction). A result that is not a T is an InvalidCastException, and so is no
    // result for a T that cannot be absent (a number, a bool); for one that can (a pointer,
    // an optional) no result stays absent.
    template <class T>
    T TryCallFunctionResult(T defaultValue, std::string_view functionName) {
        Any result;
        return TryCallFunctionWith(functionName, nullptr, result) ? result.As<T>() : std::move(defaultValue);
    }
    template <class T>
    T TryCallFunctionResult(T defaultValue, std::string_view functionName, std::span<const Any> args) {
        Any result;
        return TryCallFunctionWith(functionName, &args, result) ? result.As<T>() : std::move(defaultValue);
    }
    // The event to this element and, for a container, its whole subtree, parent first, each
    // receiver the sender of its own call, all with one array; the answer is this element's
    // result. A destroyed element calls nothing.
    Any CallEvent(std::string_view eventName, std::span<const Any> args = {});
    // This element as a script value, of its run-time type.
    Any AsScriptValue();

    // ---- Clicks (QRWElementClicks.cpp) -----------------------------------------------------
    using ClickDelegate = std::function<void(QRWElement*)>;
    // The click callback; when none, the script's "OnClick" answers clicks.
    ClickDelegate onClick;
    // The click sound of elements without their own ClickSound (empty: none).
    static inline std::string DefaultSound;
    void BindClickEvent(ClickDelegate callback);
    // An empty name clears the callback; otherwise the program's top-level function of that
    // name, called with exactly `args`, becomes it; an unknown name keeps the callback.
    void BindClickEvent(const std::shared_ptr<QuorScript::QuorScriptBaseProgram>& script, std::string_view functionName,
                        std::vector<Any> args);
    // An empty name clears the callback; otherwise a click calls elt's script function
    // (elt first, then `args`).
    void BindClick(const std::shared_ptr<QRWElement>& elt, std::string_view functionName, std::vector<Any> args);
    // The dispatcher's Click handler.
    void OnClick(Events::ClickDispatcher* sender, const EventArgs& e);
    // A click: nothing when interaction is off or the element is destroyed; otherwise the log
    // context "lastClick" (the last 20 kept), the callback or OnClickBase, then the sound.
    virtual void OnClick();
    // The script's "OnClick" (element, root window).
    virtual void OnClickBase();
    // ClickSound, else DefaultSound, played at once when not empty.
    void PlaySound();
    Events::ClickDispatcher* GetClickDispatcher() const { return _clickDispatcher.get(); }

    // ---- Layout (QRWElementLayout.cpp) ------------------------------------------------------
    void UpdateLocalRenderingInfo();
    float LocalX();
    float LocalY();
    float LocalWidth();
    float LocalHeight();
    float LocalXScale();
    float LocalYScale();
    // The first ancestor's LocalScaleAdapter that is not 1, else the window manager's.
    float GetAspectRatioAdapter() const;
    float RenderXScale() const;
    float RenderYScale() const;
    float RenderXScaleModel() const;
    float RenderYScaleModel() const;
    // The direct parent's render scale times the element's own.
    float RealXScale();
    float RealYScale();
    float RealX();
    float RealY();
    float RealWidth();
    float RealHeight();
    void GetWorldRenderingInfo(float& posX, float& posY, float& width, float& height, float& scaleX, float& scaleY);
    Geometry::Rect GetLayoutRect();
    Geometry::Rect GetScreenRect();
    Engine::Vector3 GetScreenPos() const;
    Geometry::Rect CalculateScreenRect();
    virtual Geometry::Rect GetBounding(float offsetX, float offsetY, float scaleX, float scaleY);
    virtual Geometry::Rect GetLocalBounding(float parentRealScaleX, float parentRealScaleY, bool recursive);
    // A scroll area moves its children's world position by its scrolling.
    virtual void CorrectChildPosition(float& posX, float& posY) { (void)posX, (void)posY; }

    // ---- Widget sync and depth (QRWElementWidgets.cpp) ------------------------------------
    void ResetWidgetParams();
    void ResetDimensions();
    void AddBoxCollider();
    void RemoveBoxCollider();
    const std::optional<std::string>& StretchId() const { return _stretchId; }
    void SetStretchId(std::optional<std::string> value);
    void CreateStretchComponent();
    void UpdateStretch();
    void CopyPrefabOriginalDepth();
    void RestorePrefabOriginalDepth();
    void RecalculateDepth();
    int ParentMaxDepth() const;

    // ---- Layout values ---------------------------------------------------------------------------
    float XRotation = 0, YRotation = 0, ZRotation = 0;
    AnchorBitfield Anchor = AnchorBitfield::None;
    float X = 0, Y = 0, Width = 200, Height = 50;
    float XScale = 1, YScale = 1;
    float TouchTolerance = 1;
    float RightMargin = 0, LeftMargin = 0, TopMargin = 0, BottomMargin = 0;
    std::int32_t BorderXPadding = 0, BorderYPadding = 0;
    QRWStretch StretchStyle = QRWStretch::Both;
    Any DataContext;
    std::optional<std::string> Color;
    std::optional<std::string> Style;
    int Depth = 0;
    std::optional<std::string> Tag;
    // RecalculateDepth leaves the element alone.
    bool IgnoreDepth = false;
    // One more than the highest template widget depth, at least 1.
    int PrefabDepthOffset = 1;
    // The extra aspect factor of this element's subtree.
    float LocalScaleAdapter = 1;
    std::string ClickSound;
    bool IsPooled = false;
    // Called first thing in Destroy.
    std::function<void(QRWElement&)> BeforeDestroy;
    std::vector<std::shared_ptr<QRWBehaviorModel>> QRWBehaviorsModels;
    // The record the element was built from (none for a clone), and a clone's source.
    std::shared_ptr<QRWElementModel> Model;
    std::shared_ptr<QRWElement> Element;

    // Off: no element updates.
    static inline bool CanUpdate = true;

protected:
    // The whole construction (Make).
    void Construct(Engine::GameObject* sceneObject, std::shared_ptr<QRWElementModel> model, QRWElement* source);
    // The class's own initialisation after the element's (a container builds its children).
    virtual void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
        (void)model, (void)source;
    }
    void InitializeFromModel(const std::shared_ptr<QRWElementModel>& model);
    void InitializeFromElement(QRWElement& source);
    // Makes the scene object from the template of (Style, class) when there is none.
    virtual void CreateSceneObject();
    // The element's destroy steps; a container that has run OnBeforeDestroy itself passes true.
    void DestroyElement(bool beforeDestroyDone);
    virtual void PreUpdateLocalRenderingInfoSpecialized() {}
    virtual void UpdateLocalRenderingInfoSpecialized() {}
    // `parameters[0]` is left for the receiver, which puts itself there.
    virtual Any CallEventImpl(std::string_view eventName, std::span<Any> parameters);

    bool hasCalledOnInit = false;
    bool hasBeenUpdatedOnce = false;
    bool needLocalUpdate = true;
    float localPosX = 0, localPosY = 0, localWidth = 0, localHeight = 0, localScaleX = 0, localScaleY = 0;
    bool _userInteractionEnabled = true;

private:
    friend class QRWContainer;
    // The call array: the element, then `args` (or one none without a list).
    void FillParameters(std::span<Any> parameters, const std::span<const Any>* args);
    Any CallFunctionWith(std::string_view functionName, const std::span<const Any>* args);
    bool TryCallFunctionWith(std::string_view functionName, const std::span<const Any>* args, Any& result);
    // The root window as the second argument of the lifecycle events.
    Any RootWindowValue() const;
    void ClearHierarchyPathCache() { _objectHierarchyPath.reset(); }

    std::optional<std::string> _id;
    float _opacity = 1;
    bool _enabled = true;
    bool _visible = true;
    bool _isAnimating = false;
    std::optional<std::string> _stretchId;
    Engine::Handle<Engine::GameObject> _sceneObject;
    Engine::Handle<Widgets::Widget> _widget;
    Engine::Handle<Widgets::Panel> _panel;
    Engine::Handle<Widgets::StretchComponent> _stretchComponent;
    Engine::Handle<Engine::BoxCollider> _collider;
    Engine::Handle<Widgets::DragScrollComponent> _dragScrollComponent;
    Engine::Handle<Widgets::ScrollView> _ownerScrollView;
    // The container that holds this element in its children (it clears this when it goes).
    QRWContainer* _parent = nullptr;
    std::weak_ptr<QRWContainer> _rootWindow;
    std::unique_ptr<std::unordered_map<std::string, Any>> properties;
    // Every template widget's depth at construction.
    std::vector<std::pair<Engine::Handle<Widgets::Widget>, int>> _prefabOriginalDepth;
    std::optional<std::string> _objectHierarchyPath;
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> _script;
    std::unique_ptr<Events::ClickDispatcher> _clickDispatcher;
    Events::ClickDispatcher::ClickHandler _onDispatcherClick;
    // One behaviour of the list: a component (held by handle: its object may go first) or a
    // fast behaviour (owned here).
    struct BehaviourEntry {
        Engine::Handle<QRWAbstractBehaviour> component;
        std::shared_ptr<QRWAbstractBehaviourFast> fast;
        QRWAbstractBehaviourInterface* Get() const;
    };
    template <class Hook>
    void RunBehaviourPass(Hook&& hook);
    void CheckBehavioursCanChange() const;
    void AppendComponentBehaviour(QRWAbstractBehaviour* behaviour);
    std::vector<BehaviourEntry> _behaviours;
    std::shared_ptr<QRWAbstractBehaviourFast> behaviorClickScaleFast;
    // How many behaviour passes are running over the list.
    int _behaviourPasses = 0;
    // The destroy listeners, and the one-shot destroy event (BindDestroyEvent).
    HandlerList<> _onDestroy;
    OnceEvent<> _onDestroyOnce{4};
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWElement)
