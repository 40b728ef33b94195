#pragma once
// The manager of the sound records, read from "Data/Sounds.qrd".

#include <memory>

#include "framework/data/SoundData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SoundDataManager : public GameDataManager<SoundData> {
public:
    SoundDataManager() : GameDataManager(TypeOf<SoundDataManager>()) {}

    // The manager registered with the broker, or null.
    static SoundDataManager* Instance() { return GameDataBroker::Instance()->GetManager<SoundDataManager>(); }

    static void Reflect(TypeBuilder<SoundDataManager>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SoundDataManager)
