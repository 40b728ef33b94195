#pragma once
// The layout record of a skeletal animation, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWSkeletonModel : public QRWElementModel {
public:
    QRWSkeletonModel() = default;

    bool Loop = false;
    std::optional<std::string> TexturePath;
    std::optional<std::string> AtlasPath;
    std::optional<std::string> JsonPath;
    std::optional<std::string> AnimationName;
    float Scale = 0;

    static void Reflect(TypeBuilder<QRWSkeletonModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSkeletonModel)
