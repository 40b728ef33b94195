#pragma once
// The layout record of a button (a container with a caption). Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWButtonModel : public QRWContainerModel {
public:
    QRWButtonModel() = default;

    static void Reflect(TypeBuilder<QRWButtonModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWButtonModel)
