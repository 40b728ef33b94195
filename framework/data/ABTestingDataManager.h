#pragma once
// The manager of the A/B test records, read from "Data/ABTestingData.qrd".

#include <memory>

#include "framework/data/ABTestingData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class ABTestingDataManager : public GameDataManager<ABTestingData> {
public:
    ABTestingDataManager() : GameDataManager(TypeOf<ABTestingDataManager>()) {}

    // The manager registered with the broker, or null.
    static ABTestingDataManager* Instance() { return GameDataBroker::Instance()->GetManager<ABTestingDataManager>(); }

    static void Reflect(TypeBuilder<ABTestingDataManager>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ABTestingDataManager)
