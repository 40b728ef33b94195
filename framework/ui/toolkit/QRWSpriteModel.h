#pragma once
// The layout record of a sprite taken from an atlas. Its own fields are not held yet (a layout file's are
// skipped when read); it keeps its place in the family's sub-type chain.

#include "framework/ui/toolkit/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWSpriteModel : public QRWContainerModel {
public:
    QRWSpriteModel() = default;

    static void Reflect(TypeBuilder<QRWSpriteModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSpriteModel)
