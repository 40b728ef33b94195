#pragma once
// Makes the element class that matches a layout record's exact class (a record of a derived
// class uses its own row, never its base's), and resolves a registered window by name into a
// live element tree under a parent.
//
// The table has twelve rows in a fixed order, which is also the order in which the window
// manager registers the element classes' event tables: container, toggle, label, image,
// button, edit text, progress bar, scroll bar, sprite, scroll area, reference, object view.
// The container, label, button, scroll bar, scroll area and reference rows are filled here; every other row stays
// empty (no creation function, no element class) until its element class registers it. A record of a
// class without a row, or with an empty one, is not a valid record to build.
//
//   std::shared_ptr<QRWElement> window = QRWFactory::Create(model);
//   std::shared_ptr<QRWElement> shop = QRWFactory::Resolve("Shop", parent, false, false);

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWContainer;

class QRWFactory {
public:
    using CreateFunc = std::function<std::shared_ptr<QRWElement>(const std::shared_ptr<QRWElementModel>& model)>;

    // Classes are held as the std::type_info the type registry finds them by.
    struct Row {
        const std::type_info* modelClass;
        // Empty until the element class exists.
        CreateFunc create;
        // The element class whose event table the window manager registers; none while the
        // row is empty. The reference row names the base element: a reference yields whatever
        // element its window resolves to.
        const std::type_info* elementClass = nullptr;
    };

    // A new element built from the record (its whole subtree for a container). A record
    // class without a filled row is an ArgumentException "<class> is not a valid QRW type".
    static std::shared_ptr<QRWElement> Create(const std::shared_ptr<QRWElementModel>& model);
    // The twelve rows, in their order.
    static std::span<const Row> Rows();
    // Fills (or replaces) the row of one record class of the table: its creation function and
    // its element class. A class that has no row is an ArgumentException.
    static void Register(const std::type_info& modelClass, CreateFunc create, const std::type_info& elementClass);
    // The element class registered for the record class; none without a filled row.
    static std::optional<std::type_index> ElementTypeOf(std::type_index modelClass);
    // The window manager has a registered window of that id.
    static bool Exists(const std::optional<std::string>& windowId);

    // Resolve(windowId, no parent, false, false).
    static std::shared_ptr<QRWElement> Resolve(const std::string& windowId);
    // The registered window's root element, built through a reference of that name (so its id
    // is the window's name; with `useNewModel` it keeps its own anchor and margins), appended
    // to `parent` when given, its required assets loaded and resolved, laid out once, and the
    // parent's depths refreshed. `allowResize` has no effect. Any failure is rethrown as an
    // Exception "Factory could not resolve:\n\tWindow: '<id>'\n\tParent <parent>\n<error>"; an
    // element already added to the parent stays there.
    static std::shared_ptr<QRWElement> Resolve(const std::string& windowId, QRWContainer* parent, bool allowResize,
                                               bool useNewModel);

    static std::shared_ptr<QRWElement> CreateContainer(const std::shared_ptr<QRWElementModel>& model);
    static std::shared_ptr<QRWElement> CreateLabel(const std::shared_ptr<QRWElementModel>& model);
    static std::shared_ptr<QRWElement> CreateButton(const std::shared_ptr<QRWElementModel>& model);
    static std::shared_ptr<QRWElement> CreateEditText(const std::shared_ptr<QRWElementModel>& model);
    static std::shared_ptr<QRWElement> CreateScrollBar(const std::shared_ptr<QRWElementModel>& model);
    static std::shared_ptr<QRWElement> CreateScrollArea(const std::shared_ptr<QRWElementModel>& model);
    // The element the reference record's window resolves to; a record of another class is an
    // InvalidCastException.
    static std::shared_ptr<QRWElement> CreateReference(const std::shared_ptr<QRWElementModel>& model);
};

}  // namespace Framework::QuorWin
