/*
 * Turns layout records into elements through one static table that maps a record's exact run-time
 * class to a creation function. Create looks a row up and calls its function, while Register fills
 * rows in place for element classes that supply their own, so it has to run before the first
 * record of such a class is built. Resolve starts from a window name instead: it wraps the name in
 * a temporary reference, lets that build the element, then attaches it, loads its assets and lays
 * it out. The reference row's function goes through the same kind of temporary reference.
 */
#include "framework/ui/toolkit/elements/QRWFactory.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/widgets/QRWReference.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::QuorWin {

namespace {

using Row = QRWFactory::Row;

// A function-local static is built on first use, so a Register call made during another source
// file's static initialisation still finds a complete table. The reference is mutable because
// Register edits rows in place.
std::array<Row, 12>& Table() {
    static std::array<Row, 12> rows = {
        Row{&typeid(QRWContainerModel), QRWFactory::CreateContainer, &typeid(QRWContainer)},
        // Filled by the toggle element (CreateToggle).
        Row{&typeid(QRWToggleModel), nullptr},
        Row{&typeid(QRWLabelModel), QRWFactory::CreateLabel, &typeid(QRWLabel)},
        // Filled by the image element (CreateImage).
        Row{&typeid(QRWImageModel), nullptr},
        Row{&typeid(QRWButtonModel), QRWFactory::CreateButton, &typeid(QRWButton)},
        Row{&typeid(QRWEditTextModel), QRWFactory::CreateEditText, &typeid(QRWEditText)},
        // Filled by the progress bar element (CreateProgressBar).
        Row{&typeid(QRWProgressBarModel), nullptr},
        Row{&typeid(QRWScrollBarModel), QRWFactory::CreateScrollBar, &typeid(QRWScrollBar)},
        // Filled by the sprite element (CreateSprite).
        Row{&typeid(QRWSpriteModel), nullptr},
        Row{&typeid(QRWScrollAreaModel), QRWFactory::CreateScrollArea, &typeid(QRWScrollArea)},
        Row{&typeid(QRWReferenceModel), QRWFactory::CreateReference, &typeid(QRWElement)},
        // Filled by the object view element (CreateObjectView).
        Row{&typeid(QRWPrefabModel), nullptr},
    };
    return rows;
}

// Compares through std::type_index rather than by address, since one class may have more than one
// type_info object. The match is exact, and null means the class has no row.
Row* FindRow(std::type_index modelClass) {
    for (Row& row : Table())
        if (std::type_index(*row.modelClass) == modelClass) return &row;
    return nullptr;
}

// Uses the registry's full name when the class is registered there, else the demangled C++ name,
// so an error message can name an unregistered class too.
std::string TypeClassName(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    return info ? info->FullName() : Base::Demangle(type.name());
}

}  // namespace

std::shared_ptr<QRWElement> QRWFactory::Create(const std::shared_ptr<QRWElementModel>& model) {
    // Ruled out first, because typeid(*model) below needs a real object to read the run-time class
    // from.
    if (!model) throw Base::ArgumentNullException("model");
    const Row* row = FindRow(typeid(*model));
    // A missing row and an unfilled one end in the same exception. A QRWImageModel record, for
    // example, fails here until Register has supplied its creation function.
    if (!row || !row->create) throw Base::ArgumentException(TypeClassName(typeid(*model)) + " is not a valid QRW type");
    return row->create(model);
}

// A view of the live table, not a copy: it stays valid for the whole run, and a later Register
// shows through it.
std::span<const Row> QRWFactory::Rows() {
    return Table();
}

// Only an existing row can be filled; the table never grows, so its order stays fixed. A second
// call for the same class replaces the first.
void QRWFactory::Register(const std::type_info& modelClass, CreateFunc create, const std::type_info& elementClass) {
    Row* row = FindRow(modelClass);
    if (!row) throw Base::ArgumentException(Base::Demangle(modelClass.name()) + " has no row in the element factory");
    row->create = std::move(create);
    // Keeping the address is sound because type_info objects live until the program ends.
    row->elementClass = &elementClass;
}

// An unfilled row gives nullopt just as a missing one does, so callers cannot tell the two apart.
std::optional<std::type_index> QRWFactory::ElementTypeOf(std::type_index modelClass) {
    const Row* row = FindRow(modelClass);
    if (!row || !row->elementClass) return std::nullopt;
    return std::type_index(*row->elementClass);
}

// Also false while there is no window manager, so it can be asked at any time.
bool QRWFactory::Exists(const std::optional<std::string>& windowId) {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    return manager && manager->HasModel(windowId);
}

std::shared_ptr<QRWElement> QRWFactory::Resolve(const std::string& windowId) {
    return Resolve(windowId, nullptr, false, false);
}

std::shared_ptr<QRWElement> QRWFactory::Resolve(const std::string& windowId, QRWContainer* parent, bool,
                                                bool useNewModel) {
    try {
        auto model = std::make_shared<QRWReferenceModel>();
        // The name serves both as the window to look up and as the reference's own id.
        model->WindowId = windowId;
        model->Id = windowId;
        // The reference lives only for this call; the element it yields is held by its own shared
        // pointer and outlives it.
        QRWReference reference(model);
        reference.UseNewModel = useNewModel;
        std::shared_ptr<QRWElement> element = reference.Resolve();
        // Attached before the asset and layout steps, so ResolveAsset and Update run with the
        // element already in its place in the tree.
        if (parent) parent->AddChild(element);
        const std::vector<std::string> assets = element->GetRequiredAssets();
        // The asset manager is required only when there is something to load, so a window without
        // assets resolves even when none exists.
        if (!assets.empty()) {
            AssetManagement::AssetManager* manager = AssetManagement::AssetManager::Instance();
            if (!manager) throw Base::InvalidOperationException("No asset manager to load the window's assets");
            manager->LoadAssets(assets, true);
        }
        // Comes after LoadAssets, since it resolves what that call loaded, and before Update, so
        // the layout pass sees the resolved assets.
        element->ResolveAsset();
        element->Update();
        if (parent) {
            // Done last, once the new subtree is complete. Without a parent or a window manager
            // the depths are left as they are.
            if (QRWWindowManager* windows = QRWWindowManager::Instance()) windows->RefreshDepthIfNeeded(parent);
        }
        return element;
    } catch (const std::exception& error) {
        // The original exception's type is lost here and only its text survives in the message, so
        // callers cannot catch the asset manager error, for instance, by its own class. Without a
        // parent that part of the message is empty.
        throw Base::Exception(Base::Format("Factory could not resolve:\n\tWindow: '{0}'\n\tParent {1}\n{2}",
                                           {windowId, parent ? parent->ToString() : std::string(), error.what()}));
    }
}

// Create reaches this through the row and has already ruled out a null record; a direct caller
// gets no such check here. The same holds for the other functions that only call Make.
std::shared_ptr<QRWElement> QRWFactory::CreateContainer(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWContainer>(nullptr, model, nullptr);
}

std::shared_ptr<QRWElement> QRWFactory::CreateLabel(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWLabel>(nullptr, model, nullptr);
}

std::shared_ptr<QRWElement> QRWFactory::CreateButton(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWButton>(nullptr, model, nullptr);
}

std::shared_ptr<QRWElement> QRWFactory::CreateEditText(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWEditText>(nullptr, model, nullptr);
}

std::shared_ptr<QRWElement> QRWFactory::CreateScrollBar(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWScrollBar>(nullptr, model, nullptr);
}

std::shared_ptr<QRWElement> QRWFactory::CreateScrollArea(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWScrollArea>(nullptr, model, nullptr);
}

// Checks its argument itself because it is public and can be called without Create. The cast also
// accepts a class derived from QRWReferenceModel, which Create would turn away for having no row
// of its own.
std::shared_ptr<QRWElement> QRWFactory::CreateReference(const std::shared_ptr<QRWElementModel>& model) {
    if (!model) throw Base::ArgumentNullException("model");
    auto reference = std::dynamic_pointer_cast<QRWReferenceModel>(model);
    if (!reference)
        Framework::Internal::ThrowInvalidCast(TypeRegistry::Instance().Find(typeid(*model)), TypeOf<QRWReferenceModel>());
    // The caller gets the window's element, not the reference, which is gone when this returns.
    return QRWReference(std::move(reference)).Resolve();
}

}  // namespace Framework::QuorWin
