#pragma once
// The layout record of an embedded registered window, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWReferenceModel : public QRWElementModel {
public:
    QRWReferenceModel() = default;

    std::optional<std::string> WindowId;
    bool AllowResize = false;

    static void Reflect(TypeBuilder<QRWReferenceModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWReferenceModel)
