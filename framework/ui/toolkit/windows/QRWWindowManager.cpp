/*
 * Turns decoded layout records into a registry of named windows and builds 3D window instances
 * from it. Layout bytes are read into a list, the list is checked, and each record is sized,
 * stamped with its file and baked before it enters the map that the lookups and CreateWindow read.
 * CreateWindow therefore needs the name registered first; its results collect in one instance
 * list, which asset refreshes and mass closing walk. The dynamic root comes from the same path and
 * sits in that list too. Alongside this, the code hooks the manager to touches, follows the node
 * of the window being opened and keeps the back buttons.
 */
#include "framework/ui/toolkit/windows/QRWWindowManager.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

namespace {
// A layout of this name has to be registered before the first use of DynamicWindowRoot, otherwise
// CreateWindow throws.
const std::string kDynamicRootName = "DynamicUIRoot";
}

QRWWindowManager::QRWWindowManager() {
    // The handlers capture this and are kept as members because Unsubscribe and
    // UnsetCurrentOpeningWindow pass the same objects to Remove. They have to be filled before
    // Subscribe hands the two touch handlers to the hub.
    _onOpeningStackCompleted = [this](OpenWindowStack* node) { OnOpeningStackCompleted(node); };
    _onTouchBegan = [this](Engine::GameObject* o, Engine::Vector3 p, Engine::Vector3 h) { OnTouchBegan(o, p, h); };
    _onTouchEnded = [this](Engine::GameObject* o, Engine::Vector3 p, Engine::Vector3 h) { OnTouchEnded(o, p, h); };
    Subscribe();
    RegisterElementEvents();
}

void QRWWindowManager::RegisterElementEvents() {
    // In the factory's order, so that an element class in two rows keeps the first one's
    // record class.
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* containerType = TypeOf<QRWContainer>();
    for (const QRWFactory::Row& row : QRWFactory::Rows()) {
        // A row without an element class is passed over silently. One that has an element class
        // must have a model class too, since both are dereferenced below.
        if (!row.elementClass) continue;
        const TypeInfo* elementType = registry.Find(*row.elementClass);
        const TypeInfo* modelType = registry.Find(*row.modelClass);
        // The log names one class: the model class when the element class is known, otherwise the
        // element class, also when both are unknown.
        if (!elementType || !modelType) {
            // Its elements could not be given a script.
            Log::Error("QRWWindowManager: the type registry does not know the factory's class " +
                       Base::Demangle((elementType ? row.modelClass : row.elementClass)->name()));
            continue;
        }
        EventMethodDispatcher::RegisterEvents(elementType, modelType, containerType);
    }
}

// The touch handlers hold a raw pointer to this manager, so they must leave the hub before it
// dies.
QRWWindowManager::~QRWWindowManager() { Unsubscribe(); }

void QRWWindowManager::Subscribe() {
    // The hub is made first at start-up; without one there is nothing to follow.
    UI::Finger* finger = UI::Finger::Instance();
    if (!finger) return;
    finger->OnTouchBegan.Add(_onTouchBegan);
    finger->OnTouchEnded.Add(_onTouchEnded);
    // Set only after both handlers are added; if there was no hub it stays false and Unsubscribe
    // does nothing.
    _subscribed = true;
}

void QRWWindowManager::Unsubscribe() {
    UI::Finger* finger = UI::Finger::Instance();
    // The hub may already be gone at shutdown, in which case there is no list left to remove from.
    if (!_subscribed || !finger) return;
    finger->OnTouchBegan.Remove(_onTouchBegan);
    finger->OnTouchEnded.Remove(_onTouchEnded);
    _subscribed = false;
}

void QRWWindowManager::SetWindowRoot(Engine::GameObject* root) {
    _windowRoot = Engine::Handle<Engine::GameObject>(root);
    if (root && !root->GetComponent<Widgets::UIRoot>())
        Log::Error("QRWWindowManager: the window root '" + root->name() + "' has no UIRoot component");
}

// ---- Registry ---------------------------------------------------------------------------------

void QRWWindowManager::RegisterWindow(const WindowList& windowList, const std::string& fileFrom) {
    // Refused whole: a list is never left half registered.
    for (const std::shared_ptr<QRWContainerModel>& window : windowList)
        if (!window || !window->Id)
            throw Base::ArgumentNullException("window", "A window of '" + fileFrom + "' has no id.");
    for (const std::shared_ptr<QRWContainerModel>& window : windowList)
        if (std::optional<std::string> bad = WindowInfo::FindBadValue(*window, std::nullopt))
            throw Base::ArgumentException("In '" + fileFrom + "', the " + *bad + ".", "windowList");
    // A layout 1333.4 wide gives its windows a width of 1334; the height is taken unrounded. Both
    // are 0 until the layout size is set, and RefreshScreenSize later rewrites the sizes of the
    // records registered by then.
    const float width = std::ceil(_layoutSize.x);
    const float height = _layoutSize.y;
    // A zero height leaves the ratio undefined: the adapter stays 1.
    const bool narrower = height != 0 && width / height < LayoutAspectRatioReference;
    // With the default reference of about 1.7787, a 1000 x 750 layout has ratio 1.3333 and gives
    // an adapter of about 0.75; a 1500 x 750 layout has ratio 2 and gives 1.
    LayoutAspectAdapter = narrower ? width / height / LayoutAspectRatioReference : 1;
    for (const std::shared_ptr<QRWContainerModel>& window : windowList) {
        window->Width = width;
        window->Height = height;
        // HasModel is false for an empty id, so such a record skips this step and simply replaces
        // the entry under the empty key below. When two records of one list share an id, the later
        // one wins.
        if (!window->Id->empty() && HasModel(window->Id)) UnregisterWindow(*window);
        window->SetFileOrigin(fileFrom);
        WindowInfo::BakeModelHierarchy(*window, std::nullopt);
        _windowModels.insert_or_assign(*window->Id, WindowInfo(window, fileFrom));
    }
}

void QRWWindowManager::RegisterWindow(std::span<const std::uint8_t> buffer, const std::string& fileFrom) {
    const Data::ProtobufSerializer serializer;
    std::string error;
    // A null list is the reader's sign of failure, and its error text becomes the exception's
    // message.
    std::shared_ptr<WindowList> windows = serializer.ReadList<QRWContainerModel>(buffer, &error);
    if (!windows) throw Data::ProtoException(error);
    RegisterWindow(*windows, fileFrom);
}

void QRWWindowManager::RegisterWindows(std::span<const std::vector<std::uint8_t>> buffers, const std::string& fileFrom) {
    // Each buffer stands alone: if the third one throws, the windows of the first two stay
    // registered and the later buffers are not read.
    for (const std::vector<std::uint8_t>& buffer : buffers) RegisterWindow(std::span<const std::uint8_t>(buffer), fileFrom);
}

void QRWWindowManager::UnregisterWindow(const QRWContainerModel& window) {
    // Matching is by id, not by record, so another record with the same id removes the registered
    // one. Only the registry entry goes; instances in the 3D list stay there.
    if (window.Id) _windowModels.erase(*window.Id);
}

void QRWWindowManager::UnregisterWindow(const std::string& id) { _windowModels.erase(id); }

void QRWWindowManager::UnregisterWindow(const WindowList& windowList) {
    for (const std::shared_ptr<QRWContainerModel>& window : windowList)
        if (window) UnregisterWindow(*window);
}

bool QRWWindowManager::HasModel(const std::optional<std::string>& name) const {
    return name && !name->empty() && _windowModels.contains(*name);
}

std::shared_ptr<QRWContainerModel> QRWWindowManager::GetModel(const std::optional<std::string>& name) const {
    // Unlike Item, this refuses an empty name, even if a record is stored under the empty key.
    if (!name || name->empty()) return nullptr;
    return Item(name);
}

std::shared_ptr<QRWContainerModel> QRWWindowManager::Item(const std::optional<std::string>& name) const {
    if (!name) return nullptr;
    auto it = _windowModels.find(*name);
    return it == _windowModels.end() ? nullptr : it->second.Window();
}

std::shared_ptr<QRWContainerModel> QRWWindowManager::GetRegisteredWindow(const std::optional<std::string>& name) const {
    std::shared_ptr<QRWContainerModel> model = Item(name);
    if (model) return model;
    // The inner error tells the two failures apart: a missing key for a name that is not
    // registered, a null argument for an absent name. The outer message shows an absent name as
    // ''.
    auto inner = name ? std::static_pointer_cast<const Base::Exception>(std::make_shared<Base::KeyNotFoundException>(
                            "The given key '" + *name + "' was not present in the dictionary."))
                      : std::make_shared<Base::ArgumentNullException>("key");
    throw Base::ArgumentException("Could not load window named '" + name.value_or("") + "'", "", inner);
}

std::optional<std::string> QRWWindowManager::GetFileOrigin(const std::optional<std::string>& name) const {
    // An absent, empty or unregistered name has no origin.
    if (!name || name->empty()) return std::nullopt;
    auto it = _windowModels.find(*name);
    return it == _windowModels.end() ? std::nullopt : it->second.Origin();
}

std::vector<std::string> QRWWindowManager::AvailableWindows() const {
    std::vector<std::string> names;
    names.reserve(_windowModels.size());
    // The map is unordered, so callers must not rely on the order of the names.
    for (const auto& [name, info] : _windowModels) names.push_back(name);
    return names;
}

// ---- 3D windows ---------------------------------------------------------------------------------

QRWWindowManager::WindowPtr QRWWindowManager::CreateWindow(const std::string& name, Engine::GameObject* parent) {
    auto it = _windowModels.find(name);
    if (it == _windowModels.end()) throw Base::ArgumentException("Failed to find a window " + name);
    // Each call gives a new instance, so one name can be opened several times, each with its own
    // place in the list.
    WindowPtr window = it->second.GetCopy();
    // Listed before its assets are loaded, so a pass over the instances made during the loading
    // already meets this window.
    _openWindowInstances.push_back(window);
    window->SetSceneObjectParent(parent ? parent->transform() : nullptr);
    if (Engine::GameObject* o = window->SceneObject()) AssignTags(o->transform(), "3DUI");
    // Loading comes before ResolveAsset, which needs the assets, and the layout pass comes last so
    // that it works on resolved content. Without an asset manager the loading is skipped and the
    // other two steps still run.
    if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance())
        assets->LoadAssets(window->GetRequiredAssets(), true);
    window->ResolveAsset();
    window->Update();
    return window;
}

QRWWindowManager::WindowPtr QRWWindowManager::CreateDynamicWindow(const std::string& name) {
    const WindowPtr& root = DynamicWindowRoot();
    return CreateWindow(name, root->SceneObject());
}

const QRWWindowManager::WindowPtr& QRWWindowManager::DynamicWindowRoot() {
    // If CreateWindow throws, the member stays empty and the next call tries again.
    if (!_dynamicWindowRoot) _dynamicWindowRoot = CreateWindow(kDynamicRootName, WindowRoot());
    return _dynamicWindowRoot;
}

void QRWWindowManager::RefreshWindowAsset() {
    // Walked by index with the size read anew on each pass, so a list that grows during a resolve
    // does not invalidate the loop.
    for (std::size_t i = 0; i < _openWindowInstances.size(); ++i) _openWindowInstances[i]->ResolveAsset();
}

void QRWWindowManager::CloseAll3DWindows(std::span<const std::string> exceptions) {
    for (int i = static_cast<int>(_openWindowInstances.size()) - 1; i >= 0; --i) {
        // Destroying a window may remove others from the list. If five windows shrink to two after
        // the first close, indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= static_cast<int>(_openWindowInstances.size())) continue;
        // A copy of the pointer, not a reference, keeps the window alive through Destroy and the
        // erase.
        WindowPtr window = _openWindowInstances[static_cast<std::size_t>(i)];
        // Windows created at run time hang under this root, and the member would otherwise keep
        // pointing to a destroyed window.
        if (window == _dynamicWindowRoot) continue;
        // A window without an id cannot be named as an exception and is closed.
        if (window->Id() && std::find(exceptions.begin(), exceptions.end(), *window->Id()) != exceptions.end())
            continue;
        window->Destroy();
        // Erased by value because its position may have changed during Destroy; finding nothing is
        // harmless.
        std::erase(_openWindowInstances, window);
    }
}

void QRWWindowManager::AssignTags(Engine::Transform* rootTransform, const std::string& newTag) {
    if (!rootTransform) return;
    rootTransform->gameObject()->SetTag(newTag);
    // Descends through the whole transform tree and overwrites the tags already there.
    for (int i = 0; i < rootTransform->childCount(); ++i) AssignTags(rootTransform->GetChild(i), newTag);
}

void QRWWindowManager::UpdateImpl(QRWElement* elt) {
    if (!elt || elt->IsDestroyed()) return;
    if (Engine::GameObject* o = elt->SceneObject())
        for (Widgets::Widget* widget : o->GetComponents<Widgets::Widget>()) widget->Invalidate(true);
    // The recursion follows the toolkit's own children, so an element that is not a container ends
    // it.
    if (auto* container = dynamic_cast<QRWContainer*>(elt))
        for (std::size_t i = 0; i < container->Children().size(); ++i) UpdateImpl(container->Children()[i].get());
}

// ---- Opening nodes ------------------------------------------------------------------------------

void QRWWindowManager::SetCurrentOpeningWindow(const OpenWindowStack::Node& node, bool isRoot) {
    // Unhooks the previous node first, so the completion handler sits on one node at a time. A
    // null node therefore just clears the state.
    if (_currentOpening) UnsetCurrentOpeningWindow();
    if (!node) return;
    _currentOpening = node;
    // A root opening is over when it is finished; a nested one already hands over once its
    // sub-windows are loaded.
    if (isRoot)
        node->Finished.Add(_onOpeningStackCompleted);
    else
        node->SubWindowsLoaded.Add(_onOpeningStackCompleted);
}

void QRWWindowManager::UnsetCurrentOpeningWindow() {
    if (!_currentOpening) return;
    // Which event was hooked is not remembered, so the handler is taken off both.
    _currentOpening->SubWindowsLoaded.Remove(_onOpeningStackCompleted);
    _currentOpening->Finished.Remove(_onOpeningStackCompleted);
    _currentOpening.reset();
}

void QRWWindowManager::OnOpeningStackCompleted(OpenWindowStack* node) {
    // The parent is read first because the reset in UnsetCurrentOpeningWindow may release the last
    // reference to the node.
    OpenWindowStack::Node parent = node->Parent();
    UnsetCurrentOpeningWindow();
    // Tracking climbs one level per completion. For A opening B opening C, the end of C moves it
    // to B, the end of B moves it to A as the root, and the end of A leaves none.
    if (parent) SetCurrentOpeningWindow(parent, parent->Parent() == nullptr);
}

// ---- Back buttons ---------------------------------------------------------------------------------

void QRWWindowManager::RegisterBackButton(const std::shared_ptr<QRWElement>& elm) {
    // Registering an element again keeps its old place: after A, B, A the current button is still
    // B. The list shares ownership, so an element lives at least until it is unregistered.
    if (std::find(_registeredBackButtons.begin(), _registeredBackButtons.end(), elm) == _registeredBackButtons.end())
        _registeredBackButtons.push_back(elm);
}

void QRWWindowManager::UnregisterBackButton(const std::shared_ptr<QRWElement>& elm) {
    auto it = std::find(_registeredBackButtons.begin(), _registeredBackButtons.end(), elm);
    if (it != _registeredBackButtons.end()) _registeredBackButtons.erase(it);
}

std::shared_ptr<QRWElement> QRWWindowManager::GetBackButton() const {
    // The latest one still registered wins; with A then B registered, removing B brings A back.
    return _registeredBackButtons.empty() ? nullptr : _registeredBackButtons.back();
}

}  // namespace Framework::QuorWin
