#pragma once
// The progress of one character inside the profile's map of characters: a save record with
// no storage of its own, saved as a value of that map.
//
// Every character that has a record counts as unlocked: unlocked() reads true whatever is
// stored. The stored flag is still written by the writers and kept in the file under
// "unlocked" (storedUnlocked()).

#include <cstdint>

#include "framework/data/TypeInstance.h"
#include "framework/save/SaveData.h"

namespace Game {

class CharacterSaveData : public Framework::Save::SaveData {
public:
    CharacterSaveData() = default;

    bool unlocked() { return true; }
    bool storedUnlocked() { return GetProperty<bool>("unlocked"); }
    void setUnlocked(bool value) { SetProperty("unlocked", value); }
    std::int32_t level() { return GetProperty<std::int32_t>("level"); }
    void setLevel(std::int32_t value) { SetProperty("level", value); }
    std::int32_t tokens() { return GetProperty<std::int32_t>("tokens"); }
    void setTokens(std::int32_t value) { SetProperty("tokens", value); }

    static void Reflect(Framework::TypeBuilder<CharacterSaveData>& t);

protected:
    void OnInitialized(bool fromSave) override { (void)fromSave; }
};

}  // namespace Game

CELLBLOCK_EXTERN_TYPE(::Game::CharacterSaveData)
