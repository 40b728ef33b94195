#pragma once
// The manager of the sample records, read from "Data/Game.qrd".

#include <memory>

#include "framework/data/SampleData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"

namespace Framework::Data {

class SampleDataManager : public GameDataManager<SampleData> {
public:
    SampleDataManager() : GameDataManager(TypeOf<SampleDataManager>()) {}

    // The manager registered with the broker, or null.
    static SampleDataManager* Instance() { return GameDataBroker::Instance()->GetManager<SampleDataManager>(); }

    static void Reflect(TypeBuilder<SampleDataManager>& t) {
        t.Name("Framework.Data", "SampleDataManager")
            .Base<GameDataManager<SampleData>>()
            .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/Game.qrd")))
            .Constructor<>();
    }
};

}  // namespace Framework::Data
