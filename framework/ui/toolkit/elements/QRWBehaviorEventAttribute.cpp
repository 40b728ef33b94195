/*
 * Builds a script event's description from two optional lists, which must be both absent or both
 * present with equal lengths.
 */
#include "framework/ui/toolkit/elements/QRWBehaviorEventAttribute.h"

#include "core/Log.h"

namespace Framework::QuorWin {

std::shared_ptr<const EventDescription> QRWBehaviorEventAttribute::GetDescription(const TypeInfo* senderType) const {
    // Absent lists differ from empty ones: two empty lists pass the check below and give an event
    // with the sender as its one parameter.
    if (!ParamNameList && !ParamTypeList) return std::make_shared<const EventDescription>(EventName, std::vector<EventMethodParameter>{});
    if (!ParamNameList || !ParamTypeList || ParamNameList->size() != ParamTypeList->size()) {
        Log::Error("Invalid parameter symetry between types and names");
        return nullptr;
    }
    std::vector<EventMethodParameter> parameters;
    // One place more than the names, for the sender: "direction" with int gives two parameters,
    // the sender and then direction.
    parameters.reserve(ParamNameList->size() + 1);
    parameters.push_back({"sender", senderType});
    for (std::size_t i = 0; i < ParamNameList->size(); ++i) parameters.push_back({(*ParamNameList)[i], (*ParamTypeList)[i]});
    return std::make_shared<const EventDescription>(EventName, std::move(parameters));
}

void QRWBehaviorEventAttribute::Reflect(TypeBuilder<QRWBehaviorEventAttribute>& t) {
    t.Name("Framework.QuorWin", "QRWBehaviorEventAttribute")
        .Base<Attribute>()
        .Sealed()
        .Field("EventName", &QRWBehaviorEventAttribute::EventName);
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWBehaviorEventAttribute)
