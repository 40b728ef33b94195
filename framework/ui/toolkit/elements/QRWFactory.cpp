#include "framework/ui/toolkit/elements/QRWFactory.h"

#include <unordered_map>
#include <utility>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

namespace {

struct Row {
    QRWFactory::CreateFunc create;
    std::type_index elementClass;
};

std::unordered_map<std::type_index, Row>& Rows() {
    static std::unordered_map<std::type_index, Row> rows = [] {
        std::unordered_map<std::type_index, Row> r;
        r.emplace(typeid(QRWContainerModel), Row{QRWFactory::CreateContainer, typeid(QRWContainer)});
        return r;
    }();
    return rows;
}

}  // namespace

std::shared_ptr<QRWElement> QRWFactory::Create(const std::shared_ptr<QRWElementModel>& model) {
    if (!model) throw Base::ArgumentNullException("model");
    auto it = Rows().find(typeid(*model));
    if (it == Rows().end()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*model));
        throw Base::ArgumentException((type ? type->FullName() : Base::Demangle(typeid(*model).name())) +
                                      " is not a valid QRW type");
    }
    return it->second.create(model);
}

void QRWFactory::Register(std::type_index modelClass, CreateFunc create, std::type_index elementClass) {
    Rows().insert_or_assign(modelClass, Row{std::move(create), elementClass});
}

std::optional<std::type_index> QRWFactory::ElementTypeOf(std::type_index modelClass) {
    auto it = Rows().find(modelClass);
    if (it == Rows().end()) return std::nullopt;
    return it->second.elementClass;
}

bool QRWFactory::Exists(const std::optional<std::string>& windowId) {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    return manager && manager->HasModel(windowId);
}

std::shared_ptr<QRWElement> QRWFactory::CreateContainer(const std::shared_ptr<QRWElementModel>& model) {
    return QRWElement::Make<QRWContainer>(nullptr, model, nullptr);
}

}  // namespace Framework::QuorWin
