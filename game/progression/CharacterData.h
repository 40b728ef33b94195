#pragma once
// The catalogue of characters: the inmates a player can play (in display order), the cops
// and the swat units, with the tables that drive levelling. A data asset loaded once from
// the engine's resource "CharacterData" (data/client/CharacterData.json), and the operations
// on the profile's per-character records (UserData::CharactersData).
//
// Every character that has a record counts as unlocked (CharacterSaveData::unlocked).
// Lookups never fail: a key or index without an entry gives 0, false or a new empty entry.
// UnlockChatacter, AddCharacterTokens and LevelUpCharcter need the key's record; for a key
// without one they log an error and change nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Ameliorator.h"
#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture2D.h"

namespace Game {

// One character entry.
struct CharacterStruct {
    std::optional<std::string> key;
    // The character's number in the match (the player's character index).
    std::int32_t index = 0;
    std::optional<std::string> charaName;
    Engine::Handle<Engine::GameObject> characterModel;
    Engine::Handle<Engine::RenderTexture> renderTexture;
    bool baseUnlocked = false;
    std::shared_ptr<const Ameliorator> baseStats;
    Engine::Handle<Engine::Texture2D> icon;
};

class CharacterData final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "CharacterData";
    static constexpr const char* LogId = "CharacterData";

    std::string defaultCharaKey;
    std::vector<CharacterStruct> characters;
    std::vector<CharacterStruct> cops;
    std::vector<CharacterStruct> swats;
    // Tokens needed from level L to L + 1, at index L.
    std::vector<std::int32_t> tokensCostByLevel;
    // Coins a level-up costs, at the index of the current level.
    std::vector<std::int32_t> coinsCostByLevel;
    float coeffStatsLevel = 0;
    // The entry the main menu's hero panel shows.
    CharacterStruct currentChara;

    // The asset under "CharacterData", loaded on first use (and again once the loaded one is
    // gone); null, logged, when there is no such resource.
    static CharacterData* Instance();
    // Reads the asset of a client data file (ClientData's reader of "CharacterData"); models
    // and pictures are engine objects named in the file, made when no resource has the name.
    static CharacterData* Read(const nlohmann::json& root, ClientJsonReader& reader);

    // baseStat × coeffStatsLevel ^ level.
    float GetCurrentStats(std::int32_t level, float baseStat) const;
    // The index of the first inmate with the key; 0 when none.
    std::int32_t GetCharacterIndex(const std::string& key) const;
    // The first inmate with the key; a new empty entry when none.
    CharacterStruct GetCharacterStruct(const std::string& key) const;
    CharacterStruct GetCharacterStruct(std::int32_t index) const;
    CharacterStruct GetCopStruct(std::int32_t index) const;
    CharacterStruct GetSwatStruct(std::int32_t index) const;

    // The keys of the profile's records that read unlocked, in the map's order.
    std::vector<std::string> GetListCharactersUnlocked() const;
    // The unlocked inmates, then the others, each in data order.
    std::vector<CharacterStruct> GetListCharactersOrderByUnlocked() const;
    bool IsCharacterUnlocked(const std::string& key) const;
    std::int32_t GetCharacterTokens(const std::string& key) const;
    std::int32_t GetCharacterLevel(const std::string& key) const;
    // Stores the flag in the record and the key as the profile's unlockedCharacter.
    void UnlockChatacter(const std::string& key) const;
    // Whether the profile's unlockedCharacter is the key of an inmate.
    bool CheckNotifCharaUnlocked() const;
    // Logs the warning "Chara key : <key> and number <number>", then adds number (which may
    // be negative) to the record's tokens.
    void AddCharacterTokens(const std::string& key, std::int32_t number) const;
    void LevelUpCharcter(const std::string& key) const;
};

}  // namespace Game
