/*
 * Registers the record's properties so that the computed unlocked flag stays out of the JSON.
 */
#include "game/progression/CharacterSaveData.h"

namespace Game {

void CharacterSaveData::Reflect(Framework::TypeBuilder<CharacterSaveData>& t) {
    using C = CharacterSaveData;
    t.Name("Game", "CharacterSaveData").Base<Framework::Save::SaveData>().Constructor<>();
    t.Property("unlocked", &C::unlocked).JsonIgnore();
    // Takes the JSON name the property above gives up, so files keep the stored flag.
    t.Property("storedUnlocked", &C::storedUnlocked, &C::setUnlocked).JsonName("unlocked");
    t.Property("level", &C::level, &C::setLevel).Property("tokens", &C::tokens, &C::setTokens);
}

}  // namespace Game

CELLBLOCK_INSTANTIATE_TYPE(::Game::CharacterSaveData)
