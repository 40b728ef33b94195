#pragma once
// The layout record of an element that embeds another registered window. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWReferenceModel : public QRWElementModel {
public:
    QRWReferenceModel() = default;

    static void Reflect(TypeBuilder<QRWReferenceModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWReferenceModel)
