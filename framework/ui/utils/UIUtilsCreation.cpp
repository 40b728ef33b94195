// Element creation and lookup: elements made from registered windows (pooled when a pool
// context is active), duplicates and clones of records, emptied containers, and lookups by
// id, by path, by scene object and among ancestors.

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "core/util/PoolContextManager.h"
#include "core/util/Registration.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/screens/UIProcess.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

using QuorWin::QRWContainer;
using QuorWin::QRWElement;
using QuorWin::QRWFactory;

namespace {

// The event to the element and its subtree, with the element's root window as argument.
void SendWithRoot(QRWElement& element, std::string_view eventName) {
    const Any arguments[] = {Any::Shared(element.RootWindow())};
    element.CallEvent(eventName, arguments);
}

std::shared_ptr<QRWContainer> SharedContainer(QRWContainer& container) {
    // The cast needs no check because the argument is already a QRWContainer. The container must
    // be owned by a shared pointer, or shared_from_this throws.
    return std::static_pointer_cast<QRWContainer>(container.shared_from_this());
}

// The container's own child of that id. The children are read directly: the container's
// name lookup may answer a deeper element that a recursive lookup has kept.
void DestroyOwnChild(QRWContainer& container, const std::string& id) {
    // Holds the match so that Destroy runs after the loop and not while the child list is being
    // walked. Only the first child with the id is taken.
    std::shared_ptr<QRWElement> old;
    for (const std::shared_ptr<QRWElement>& child : container.Children()) {
        if (child->Id() == id) {
            old = child;
            break;
        }
    }
    if (!old) return;
    Log::Trace("CreateElement replaces '{0}' in {1}", id, container.ToString());
    old->Destroy();
}

// An element of the window from the current context's pool, shown again, in the container.
// An element destroyed while it was handed out stays out of use.
std::shared_ptr<QRWElement> FromPool(const std::string& windowID, QRWContainer& container, bool allowResize) {
    // The element is resolved without a container, which is why FromPool adds it to one itself.
    // The delegate captures windowID by reference and so must not be called after this function
    // has returned.
    const PoolContextManager::CreateNewObjectDelegate build = [&windowID, allowResize] {
        return Any(QRWFactory::Resolve(windowID, nullptr, allowResize, false));
    };
    std::shared_ptr<QRWElement> element;
    // Destroyed elements are dropped and the pool is asked again, until it hands out a live one or
    // none.
    do {
        element = PoolContextManager::GetObject<QRWElement>(windowID, build);
    } while (element && element->IsDestroyed());
    if (!element) return nullptr;
    element->SetVisible(true);
    container.AddChild(element);
    return element;
}

// Dragging an element of a scroll list scrolls the list.
void WireIntoScroller(QRWContainer& container, QRWElement& element) {
    Engine::GameObject* o = element.SceneObject();
    // Without a box collider there is nothing to drag by, so the element is left unwired.
    if (!o || !o->GetComponent<Engine::BoxCollider>()) return;
    QRWContainer* scroller = nullptr;
    if (!QuorWin::QRWUtils::IsInScroller(&container, scroller)) return;
    // An area may be of any derived class, but the content test compares the exact type: a class
    // derived from QRWScrollContent gets no collider set up here.
    if (auto* area = dynamic_cast<QuorWin::QRWScrollArea*>(scroller)) {
        area->UpdateScrollViewContentForElement(element);
    } else if (typeid(*scroller) == typeid(QuorWin::QRWScrollContent)) {
        static_cast<QuorWin::QRWScrollContent*>(scroller)->SetColliderOnItem(element);
    }
}

// The lifecycle of an element just put into its parent.
void Activate(QRWContainer& parent, QRWElement& element) {
    // A parent that hasn't run OnInit yet gets no activation sent to its new child from here.
    if (parent.HasCalledOnInit()) SendWithRoot(element, "OnActivated");
}

}  // namespace

UIUtils::ElementPtr UIUtils::CreateElement(QRWElement* containerElt, const std::string& windowID) {
    return CreateElement(windowID, containerElt, false, false);
}

// Builds an element in a fixed order: the old child of that id goes, the container is emptied if
// asked, the new element is resolved or drawn from the pool, then named, wired for scrolling,
// initialised, announced to the UI process and activated. The result is null when containerElt is
// null, destroyed or not a container, when no element results, or when a step throws, which is
// logged.
UIUtils::ElementPtr UIUtils::CreateElement(const std::string& windowID, QRWElement* containerElt, bool clearContainer,
                                           bool allowResize) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container || container->IsDestroyed()) return nullptr;
    try {
        // This happens before the new element exists, so the replaced child is gone even if the
        // creation then fails.
        DestroyOwnChild(*container, windowID);
        if (clearContainer) ClearContainer(container);
        std::shared_ptr<PoolContextManager> pools = PoolContextManager::CurrentContextManager();
        // The pool is used only when there is a current context and it is active; otherwise the
        // factory gets the container directly.
        ElementPtr element = pools && pools->IsActive() ? FromPool(windowID, *container, allowResize)
                                                        : QRWFactory::Resolve(windowID, container, allowResize, true);
        if (!element) return nullptr;
        // Set before OnInit, so that code run from there finds the id in place. It also resets a
        // pooled element whose id had been changed, for example by an index appended in the
        // overload below.
        element->SetId(windowID);
        WireIntoScroller(*container, *element);
        element->OnInit(false);
        if (UIProcess* process = UIProcess::Instance()) process->OnContainerElementAdded(SharedContainer(*container));
        Activate(*container, *element);
        return element;
    } catch (const std::exception& e) {
        Log::Exception(e, "CreateElement '{0}' in {1} failed", windowID, container->ToString());
        return nullptr;
    }
}

// Creates the element, then numbers and binds it: "row" with index 3 gets the id "row3". A
// negative index adds nothing. Because CreateElement looks for a child called exactly "row",
// numbered elements made earlier aren't replaced, whereas a second call without an index replaces
// the first element.
UIUtils::ElementPtr UIUtils::CreateElement(QRWElement* containerElt, const std::string& windowID, const Any& bindedData,
                                           int index) {
    ElementPtr element = CreateElement(windowID, containerElt, false, false);
    if (!element) return nullptr;
    if (index >= 0) element->SetId(element->Id().value_or("") + std::to_string(index));
    // The data arrives after CreateElement has finished, so OnInit and OnActivated run before it
    // is bound.
    element->BindData(bindedData);
    return element;
}

std::shared_ptr<QRWContainer> UIUtils::CreateDynamicElement(const std::string& referenceWindow) {
    QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    return manager ? manager->CreateDynamicWindow(referenceWindow) : nullptr;
}

// Makes a new element from the original's model and updates it. The clone is not put into a
// container, and OnInit isn't called on it here; both are left to the caller. An original without
// a model gives null.
UIUtils::ElementPtr UIUtils::CloneElement(QRWElement* original) {
    if (!original || !original->Model) return nullptr;
    ElementPtr clone = QRWFactory::Create(original->Model);
    clone->Update();
    return clone;
}

// Builds from a model directly, so no pool is involved and no child with the same id is replaced.
UIUtils::ElementPtr UIUtils::DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model,
                                                   QRWElement* parent) {
    auto* container = dynamic_cast<QRWContainer*>(parent);
    if (!container || !model) return nullptr;
    ElementPtr element = QRWFactory::Create(model);
    // OnInit runs before AddChild, so code called from it can't count on this parent. Activation
    // comes last, when the element is in place and updated.
    element->OnInit(false);
    container->AddChild(element);
    element->Update();
    Activate(*container, *element);
    return element;
}

UIUtils::ElementPtr UIUtils::DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model,
                                                   const std::string& name, QRWElement* parent) {
    ElementPtr element = DuplicateElementModel(model, parent);
    // The name is set after activation, so OnActivated still sees the id the element was created
    // with.
    if (element) element->SetId(name);
    return element;
}

UIUtils::ElementPtr UIUtils::DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model,
                                                   QRWElement* parent, const Any& bindedData) {
    ElementPtr element = DuplicateElementModel(model, parent);
    // As with the name, the data is bound only once the element is activated.
    if (element) element->BindData(bindedData);
    return element;
}

void UIUtils::ClearContainer(QRWElement* containerElt) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container) return;
    // Sent before the children are destroyed, as they couldn't receive it afterwards. Unlike
    // activation, it doesn't depend on whether the container has run OnInit.
    SendWithRoot(*container, "OnDeactivated");
    container->DestroyChildren();
    Engine::GameObject* o = container->SceneObject();
    // Checked after the event and the destruction, since a handler may have destroyed the
    // container itself.
    if (container->IsDestroyed() || !o) return;
    // Scene objects still below the container after DestroyChildren are removed too. The one named
    // "ScrollContent" is spared, so renaming that object would get it destroyed here.
    for (Engine::GameObject* child : o->children())
        if (child->name() != "ScrollContent") Engine::Object::Destroy(child);
}

// Only reports a clash and doesn't prevent it: one error is logged for each other sibling that has
// the id. An element without a parent has no siblings to check.
void UIUtils::CheckNoSameSiblingId(QRWElement* elt, const std::string& id) {
    QRWContainer* parent = elt ? elt->Parent() : nullptr;
    if (!parent) return;
    for (const ElementPtr& sibling : parent->Children()) {
        if (sibling.get() == elt || sibling->Id() != id) continue;
        Log::Error("Cannot change '{0}' Id to '{1}': another sibling already has the same Id", elt->ToString(), id);
    }
}

UIUtils::ElementPtr UIUtils::FindChild(QRWElement* sender, const std::string& childName) {
    return sender ? sender->FindChild(childName, true) : nullptr;
}

UIUtils::ElementPtr UIUtils::FindChildByPath(QRWElement* sender, const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each slash ends a part, and empty parts are kept: "a//b" gives "a", "" and "b". The text
    // behind the last slash is added after the loop, so even an empty path yields one part.
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return FindChildByPath(sender, parts);
}

// Each part is looked up from the element found for the part before it, and the first miss ends
// the search with null. An empty list of parts answers the sender itself.
UIUtils::ElementPtr UIUtils::FindChildByPath(QRWElement* sender, std::span<const std::string> pathParts) {
    if (!sender) return nullptr;
    ElementPtr current = sender->shared_from_this();
    for (const std::string& part : pathParts) {
        current = current->FindChild(part, true);
        if (!current) return nullptr;
    }
    return current;
}

// Finds the element of a scene object by rebuilding its path of names below the window root. For
// root/W/A/B/C it collects A, B and C, fetches the window W and follows the path from there.
// Object names therefore have to match element ids for this to work.
UIUtils::ElementPtr UIUtils::GetQRWElement(GameObject* obj) {
    QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    Engine::GameObject* rootObject = manager ? manager->WindowRoot() : nullptr;
    if (!obj || !obj->transform()->parent() || !rootObject) return nullptr;
    const Engine::Transform* root = rootObject->transform();
    // An object directly below the root is itself a window, so no path is needed.
    if (obj->transform()->parent() == root) return UIManager::Instance()->Get(obj->name());
    std::vector<std::string> parts{obj->name()};
    Engine::Transform* ancestor = obj->transform()->parent();
    // Climbs until the ancestor is the one directly below the root, which is the window. Its own
    // name stays out of the parts because the search starts inside it.
    for (; ancestor->parent() != root; ancestor = ancestor->parent()) {
        // The top of the scene was reached without meeting the root, so the object belongs to no
        // window. This also keeps the loop from stepping onto a null ancestor.
        if (!ancestor->parent()) return nullptr;
        parts.insert(parts.begin(), ancestor->name());
    }
    std::shared_ptr<QRWContainer> window = UIManager::Instance()->Get(ancestor->name());
    return window ? FindChildByPath(window.get(), parts) : nullptr;
}

// Answers the element directly below the ancestor called parentID, not that ancestor: with a label
// in a row in "panel", asking for "panel" from the label returns the row. An element that sits
// directly in "panel" gets itself back.
UIUtils::ElementPtr UIUtils::GetParent(QRWElement* elt, const std::string& parentID) {
    for (QRWElement* e = elt; e; e = e->Parent()) {
        QRWContainer* parent = e->Parent();
        if (parent && parent->Id() == parentID) return e->shared_from_this();
    }
    return nullptr;
}

void UIUtils::ReflectCreation(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using E = QRWElement*;
    using S = const std::string&;
    using M = const std::shared_ptr<QuorWin::QRWElementModel>&;
    // Overload picks the signature for each name that has several. The index default of -1 means
    // that no number is appended. The path version taking a list goes through a lambda, which
    // accepts a vector and passes it on as a span.
    t.StaticMethod("CreateElement", Overload<ElementPtr(E, S)>(&U::CreateElement), {"containerElt", "windowID"})
        .StaticMethod("CreateElement", Overload<ElementPtr(S, E, bool, bool)>(&U::CreateElement),
                      {"windowID", "containerElt", "clearContainer", "allowResize"}, {Any(false), Any(false)})
        .StaticMethod("CreateElement", Overload<ElementPtr(E, S, const Any&, int)>(&U::CreateElement),
                      {"containerElt", "windowID", "bindedData", "index"}, {Any(-1)})
        .StaticMethod("CreateDynamicElement", &U::CreateDynamicElement, {"referenceWindow"})
        .StaticMethod("CloneElement", &U::CloneElement, {"original"})
        .StaticMethod("DuplicateElementModel", Overload<ElementPtr(M, E)>(&U::DuplicateElementModel),
                      {"model", "parent"})
        .StaticMethod("DuplicateElementModel", Overload<ElementPtr(M, S, E)>(&U::DuplicateElementModel),
                      {"model", "name", "parent"})
        .StaticMethod("DuplicateElementModel", Overload<ElementPtr(M, E, const Any&)>(&U::DuplicateElementModel),
                      {"model", "parent", "bindedData"})
        .StaticMethod("ClearContainer", &U::ClearContainer, {"containerElt"})
        .StaticMethod("CheckNoSameSiblingId", &U::CheckNoSameSiblingId, {"elt", "id"})
        .StaticMethod("FindChild", &U::FindChild, {"sender", "childName"})
        .StaticMethod("FindChildByPath", Overload<ElementPtr(E, S)>(&U::FindChildByPath), {"sender", "path"})
        .StaticMethod("FindChildByPath",
                      [](E sender, const std::vector<std::string>& parts) { return U::FindChildByPath(sender, parts); },
                      {"sender", "pathParts"})
        .StaticMethod("GetQRWElement", &U::GetQRWElement, {"obj"})
        .StaticMethod("GetParent", &U::GetParent, {"elt", "parentID"});
}

}  // namespace Framework::UI
