/*
 * Describes the layout records to the type registry, with the fields listed by name, and builds
 * the text form of a record.
 */
#include "framework/ui/toolkit/QRWElementModel.h"

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

// The destructor is pure virtual, yet derived destructors still call it, so it needs this body to
// link.
QRWElementModel::~QRWElementModel() = default;

std::string QRWElementModel::ToString() const {
    // typeid on the polymorphic object yields the derived class, so one method serves the whole
    // family; an unregistered class falls back to the base name, and a missing Id leaves nothing
    // after the dash.
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    return (type ? type->FullName() : std::string("Framework.QuorWin.QRWElementModel")) + " - " + Id.value_or("");
}

void QRWElementModel::Reflect(TypeBuilder<QRWElementModel>& t) {
    t.Name("Framework.QuorWin", "QRWElementModel")
        .Abstract()
        .Field("QRWBehaviors", &QRWElementModel::QRWBehaviors)
        .Field("Id", &QRWElementModel::Id)
        .Field("Width", &QRWElementModel::Width)
        .Field("Height", &QRWElementModel::Height)
        .Field("Script", &QRWElementModel::Script);
}

void QRWContainerModel::Reflect(TypeBuilder<QRWContainerModel>& t) {
    t.Name("Framework.QuorWin", "QRWContainerModel")
        .Base<QRWElementModel>()
        .Constructor<>()
        .Field("Children", &QRWContainerModel::Children);
}

void QRWBehaviorModel::Reflect(TypeBuilder<QRWBehaviorModel>& t) {
    t.Name("Framework.QuorWin", "QRWBehaviorModel")
        .Constructor<>()
        .Constructor<std::string>({"type"})
        .Field("Type", &QRWBehaviorModel::Type);
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWElementModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWContainerModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWBehaviorModel)
