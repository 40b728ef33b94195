/*
 * Ties the sample save object to its storage and to the game-logic registry: Reflect declares its
 * bases, storage and properties, and Instance asks the registry for the object.
 */
#include "game/progression/SampleManager.h"

#include "framework/save/FileStorageFactory.h"
#include "framework/save/GameLogicProvider.h"

namespace Game {

std::shared_ptr<SampleManager> SampleManager::Instance() {
    return Framework::GameLogicProvider::Instance()->GetLogic<SampleManager>();
}

void SampleManager::Initialize() { SaveObject::Initialize(); }

void SampleManager::Reflect(Framework::TypeBuilder<SampleManager>& t) {
    using S = SampleManager;
    t.Name("Game", "SampleManager").Base<Framework::Save::SaveObject>().Implements<Framework::IGameLogic>().Constructor<>();
    t.TypeAttribute(
        Framework::Save::DeclareStorage<SampleManager>(StorageName, FileName, Framework::Save::SaveFrequency::Seconds, SaveSeconds));
    // The names repeat the strings that the accessors pass to GetProperty and SetProperty, so a
    // renamed key has to change in both places.
    t.Property("sampleDuration", &S::sampleDuration, &S::setSampleDuration)
        .Property("sampleList", &S::sampleList, &S::setSampleList)
        .Property("sampleDict", &S::sampleDict, &S::setSampleDict);
}

}  // namespace Game

CELLBLOCK_INSTANTIATE_TYPE(::Game::SampleManager)
