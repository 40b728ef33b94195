#pragma once
// The layout record of a text input. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWLabelModel.h"

namespace Framework::QuorWin {

class QRWEditTextModel : public QRWLabelModel {
public:
    QRWEditTextModel() = default;

    static void Reflect(TypeBuilder<QRWEditTextModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWEditTextModel)
