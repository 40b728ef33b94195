#pragma once
// The layout record of a view of a 3D object template rendered into the element, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWPrefabModel : public QRWContainerModel {
public:
    QRWPrefabModel() = default;

    std::optional<std::string> Prefab;
    float OffsetX = 0;
    float OffsetY = 0;
    float OffsetZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float Scale = 1;
    QRWCameraMode CameraMode = QRWCameraMode::Perspective;
    float FOV = 60;
    bool Static = true;

    static void Reflect(TypeBuilder<QRWPrefabModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWPrefabModel)
