#pragma once
// The layout record of a toggle, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWToggleModel : public QRWElementModel {
public:
    QRWToggleModel() = default;

    bool Active = false;

    static void Reflect(TypeBuilder<QRWToggleModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWToggleModel)
