#pragma once
// FrameContext: what the frames of one simulation share and the runner may change between
// ticks: the asset database, and the culling settings (whether predicted frames cull
// entities outside the prediction area, and that area: a centre whose X and Z pair with
// a 2D position's X and Y, and a radius).

#include "platform/sim/FP.h"
#include "platform/sim/FPVector3.h"

namespace Lockstep {

class AssetDatabase;

struct FrameContext {
    const AssetDatabase* Assets = nullptr;
    bool UseCulling = false;
    FPVector3 PredictionAreaCenter;
    FP PredictionAreaRadius;

    void SetPredictionArea(FPVector3 center, FP radius) {
        PredictionAreaCenter = center;
        PredictionAreaRadius = radius;
    }
};

}  // namespace Lockstep
