#pragma once
// Makes the element class that matches a layout record's exact class (a record of a derived
// class uses its own row, never its base's). Each element class registers its row when it
// is written; the container's row is here from the start.
//
//   std::shared_ptr<QRWElement> window = QRWFactory::Create(model);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWFactory {
public:
    using CreateFunc = std::function<std::shared_ptr<QRWElement>(const std::shared_ptr<QRWElementModel>& model)>;

    // A new element built from the record (its whole subtree for a container). A record
    // class without a row is an ArgumentException "<class> is not a valid QRW type".
    static std::shared_ptr<QRWElement> Create(const std::shared_ptr<QRWElementModel>& model);
    // Registers (or replaces) the row of one record class: its creation function and the
    // element class whose event table the window manager registers.
    static void Register(std::type_index modelClass, CreateFunc create, std::type_index elementClass);
    // The element class registered for the record class; none without a row.
    static std::optional<std::type_index> ElementTypeOf(std::type_index modelClass);
    // The window manager has a registered window of that id.
    static bool Exists(const std::optional<std::string>& windowId);

    static std::shared_ptr<QRWElement> CreateContainer(const std::shared_ptr<QRWElementModel>& model);
};

}  // namespace Framework::QuorWin
