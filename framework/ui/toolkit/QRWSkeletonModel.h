#pragma once
// The layout record of a skeletal animation. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWSkeletonModel : public QRWElementModel {
public:
    QRWSkeletonModel() = default;

    static void Reflect(TypeBuilder<QRWSkeletonModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSkeletonModel)
