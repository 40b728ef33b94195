#pragma once
// On a behaviour class: one script event that the behaviour raises on its element's script,
// declared in the class's registration (once per event):
//
//   t.TypeAttribute(QRWBehaviorEventAttribute::Make("OnSwipe", {{"direction"}}, {{TypeOf<int>()}}));
//
// GetDescription turns it into the event's description for a sender type: "sender" of that
// type followed by one parameter per name, the type at the same position; with neither list
// given the event has no parameters at all (no sender either). Lists of different lengths,
// or only one list, are a declaration error: it is logged and there is no description.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/elements/EventDescription.h"

namespace Framework::QuorWin {

class QRWBehaviorEventAttribute final : public Attribute {
public:
    explicit QRWBehaviorEventAttribute(std::string eventName,
                                       std::optional<std::vector<std::string>> paramNameList = std::nullopt,
                                       std::optional<std::vector<const TypeInfo*>> paramTypeList = std::nullopt)
        : EventName(std::move(eventName)),
          ParamNameList(std::move(paramNameList)),
          ParamTypeList(std::move(paramTypeList)) {}

    std::string EventName;
    std::optional<std::vector<std::string>> ParamNameList;
    std::optional<std::vector<const TypeInfo*>> ParamTypeList;

    static Any Make(std::string eventName, std::optional<std::vector<std::string>> paramNameList = std::nullopt,
                    std::optional<std::vector<const TypeInfo*>> paramTypeList = std::nullopt) {
        return Any(std::make_shared<QRWBehaviorEventAttribute>(std::move(eventName), std::move(paramNameList),
                                                               std::move(paramTypeList)));
    }

    // The event as raised by an element of senderType; nullptr (and an error logged) when
    // the lists do not pair up.
    std::shared_ptr<const EventDescription> GetDescription(const TypeInfo* senderType) const;

    static void Reflect(TypeBuilder<QRWBehaviorEventAttribute>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWBehaviorEventAttribute)
