#pragma once
// One behaviour entry of a layout element: the type name of the behaviour to attach.

#include <optional>
#include <string>

#include "framework/data/TypeInstance.h"

namespace Framework::QuorWin {

class QRWBehaviorModel {
public:
    QRWBehaviorModel() = default;
    explicit QRWBehaviorModel(std::string type) : Type(std::move(type)) {}

    std::optional<std::string> Type;

    static void Reflect(TypeBuilder<QRWBehaviorModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWBehaviorModel)
