#pragma once
// The layout record of a progress bar. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWProgressBarModel : public QRWContainerModel {
public:
    QRWProgressBarModel() = default;

    static void Reflect(TypeBuilder<QRWProgressBarModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWProgressBarModel)
