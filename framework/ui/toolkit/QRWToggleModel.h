#pragma once
// The layout record of a toggle. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWToggleModel : public QRWElementModel {
public:
    QRWToggleModel() = default;

    static void Reflect(TypeBuilder<QRWToggleModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWToggleModel)
