#pragma once
// The manager of the sample records, read from "Data/Game.qrd".

#include <memory>

#include "framework/data/SampleData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SampleDataManager : public GameDataManager<SampleData> {
public:
    SampleDataManager() : GameDataManager(TypeOf<SampleDataManager>()) {}

    // The manager registered with the broker, or null.
    static SampleDataManager* Instance() { return GameDataBroker::Instance()->GetManager<SampleDataManager>(); }

    static void Reflect(TypeBuilder<SampleDataManager>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SampleDataManager)
