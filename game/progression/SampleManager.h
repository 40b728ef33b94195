#pragma once
// A small saved game logic that shows the save pattern of the framework: the save object of
// the storage "SampleManager" (file "SampleManager.dat", saved every second, cloud-saved)
// and a game logic, so the registry takes it from its storage or makes a new one at every
// start, and runs Initialize. Its properties are bag entries under their save keys; the
// plain field variableThatShouldNotBeSaved is no property and is never written to the
// file. Nothing else in the game reads it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/ObservableDictionary.h"
#include "core/util/ObservableList.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/Vector3Data.h"
#include "framework/save/IGameLogic.h"
#include "framework/save/SaveObject.h"

namespace Game {

class SampleManager : public Framework::Save::SaveObject, public Framework::IGameLogic {
public:
    // A three-component vector in the file form of the save ({"X", "Y", "Z"}).
    using Vector = Framework::Data::Vector3Data;
    using VectorList = Framework::Collections::ObservableList<Vector>;
    using VectorMap = Framework::Collections::ObservableDictionary<std::string, Vector>;

    static constexpr const char* StorageName = "SampleManager";
    static constexpr const char* FileName = "SampleManager.dat";
    static constexpr float SaveSeconds = 1.0f;

    SampleManager() = default;

    // The object the game-logic registry holds; null before the registry is initialised.
    static std::shared_ptr<SampleManager> Instance();

    void Initialize() override;
    void OnDataUpdated() override {}

    float sampleDuration() { return GetProperty<float>("sampleDuration"); }
    void setSampleDuration(float v) { SetProperty("sampleDuration", v); }
    std::shared_ptr<VectorList> sampleList() { return GetProperty<std::shared_ptr<VectorList>>("sampleList"); }
    void setSampleList(std::shared_ptr<VectorList> v) { SetProperty("sampleList", v); }
    std::shared_ptr<VectorMap> sampleDict() { return GetProperty<std::shared_ptr<VectorMap>>("sampleDict"); }
    void setSampleDict(std::shared_ptr<VectorMap> v) { SetProperty("sampleDict", v); }

    // Lives with this object only: not a property, so a load starts it at 0 again.
    std::int32_t variableThatShouldNotBeSaved = 0;

    static void Reflect(Framework::TypeBuilder<SampleManager>& t);
};

}  // namespace Game

CELLBLOCK_EXTERN_TYPE(::Game::SampleManager)
