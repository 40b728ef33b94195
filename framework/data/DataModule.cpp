/*
 * Fills the type registry with types of the game-data library. RegisterDataModule adds one module
 * and passes it to AddType for type after type, roughly from property stores, attributes and base
 * records through value types and concrete records to some managers and the file processor. The
 * serializer's keys follow in the same run, so a caller that returns normally finds both types and
 * keys in place.
 */
#include "framework/data/DataModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "framework/data/ABTestingData.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/AbstractObject.h"
#include "framework/data/AchievementData.h"
#include "framework/data/BasicProxy.h"
#include "framework/data/ByteData.h"
#include "framework/data/Color3Data.h"
#include "framework/data/Color4BData.h"
#include "framework/data/Color4Data.h"
#include "framework/data/DataProcessor.h"
#include "framework/data/DecayData.h"
#include "framework/data/FloatData.h"
#include "framework/data/FloatInterval.h"
#include "framework/data/ForeignKey.h"
#include "framework/data/GameData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManagerAttribute.h"
#include "framework/data/InAppBundleData.h"
#include "framework/data/IntData.h"
#include "framework/data/IntInterval.h"
#include "framework/data/LocalizableAttribute.h"
#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "framework/data/PackageType.h"
#include "framework/data/ProxyDataAttribute.h"
#include "framework/data/ProxyDataTemplateAttribute.h"
#include "framework/data/QuaternionData.h"
#include "framework/data/SampleData.h"
#include "framework/data/SampleDataManager.h"
#include "framework/data/ScriptData.h"
#include "framework/data/SoundData.h"
#include "framework/data/SoundDataManager.h"
#include "framework/data/SpineSwitchableData.h"
#include "framework/data/SpineSwitchablePresetData.h"
#include "framework/data/StringData.h"
#include "framework/data/TimeData.h"
#include "framework/data/TimeLength.h"
#include "framework/data/TimeUnit.h"
#include "framework/data/Vector2Data.h"
#include "framework/data/Vector3Data.h"
#include "framework/data/game/Color4BData.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace Framework::Data {

void RegisterDataModule() {
    static std::once_flag once;
    // A thread that arrives during the first run waits here until it ends, so it does not go on
    // with a half-filled module. If the body throws, the flag stays unset and the next call starts
    // again from AddModule. The body must not lead back to RegisterDataModule, as call_once would
    // then deadlock on its own flag.
    std::call_once(once, [] {
        // Held by reference, so the types go into the module that AddModule returned and not into
        // a copy.
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<IProxyData>(m);
        AddType<BasicProxy>(m);
        AddType<ProxyWrapper>(m);
        AddType<ProxyDataType>(m);
        AddType<ProxyDataAttribute>(m);
        AddType<ProxyDataTemplateAttribute>(m);
        AddType<GameData>(m);
        // The empty brackets take the template's default argument: this lists that one
        // instantiation, not those for particular record types.
        AddType<GameDataReference<>>(m);
        // The interface alone is listed; AbstractObject<T> is a separate type for each T and has
        // no entry here.
        AddType<IAbstractObject>(m);
        AddType<ForeignKey>(m);
        AddType<LocalizableAttribute>(m);
        AddType<GameDataManagerAttribute>(m);
        AddType<IGameDataManager<>>(m);
        AddType<GameDataBroker>(m);
        AddType<IntData>(m);
        AddType<FloatData>(m);
        AddType<StringData>(m);
        AddType<ByteData>(m);
        AddType<Color3Data>(m);
        AddType<Color4Data>(m);
        AddType<Color4BData>(m);
        AddType<Vector2Data>(m);
        AddType<Vector3Data>(m);
        AddType<QuaternionData>(m);
        AddType<TimeData>(m);
        AddType<TimeData::TimeType>(m);
        AddType<TimeUnit>(m);
        AddType<TimeLength>(m);
        AddType<ScriptData>(m);
        AddType<AchievementData>(m);
        AddType<SoundData>(m);
        AddType<PackageData>(m);
        AddType<PackageGroup>(m);
        AddType<PackageType>(m);
        AddType<SampleData>(m);
        AddType<ABTestingValue>(m);
        AddType<ABTestingData>(m);
        AddType<InAppBundleData>(m);
        AddType<SpineSwitchableData>(m);
        AddType<SpineSwitchablePresetData>(m);
        AddType<IntInterval>(m);
        AddType<FloatInterval>(m);
        AddType<DecayData>(m);
        AddType<SoundDataManager>(m);
        AddType<ABTestingDataManager>(m);
        AddType<SampleDataManager>(m);
        // A different class from the Color4BData added above; the Game qualifier keeps the two
        // apart.
        AddType<Game::Color4BData>(m);
        AddType<DataProcessor>(m);
        ProtobufSerializer::RegisterFrameworkKeys();
    });
}

}  // namespace Framework::Data
