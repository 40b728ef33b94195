#pragma once
// The layout record of a view of a 3D object template rendered into the element. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWPrefabModel : public QRWContainerModel {
public:
    QRWPrefabModel() = default;

    static void Reflect(TypeBuilder<QRWPrefabModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWPrefabModel)
