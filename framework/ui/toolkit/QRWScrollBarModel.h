#pragma once
// The layout record of a scroll bar. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWScrollBarModel : public QRWContainerModel {
public:
    QRWScrollBarModel() = default;

    static void Reflect(TypeBuilder<QRWScrollBarModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollBarModel)
