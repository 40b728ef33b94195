#pragma once
// The layout record of a scrolled area. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWScrollAreaModel : public QRWContainerModel {
public:
    QRWScrollAreaModel() = default;

    static void Reflect(TypeBuilder<QRWScrollAreaModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollAreaModel)
