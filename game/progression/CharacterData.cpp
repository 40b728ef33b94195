/*
 * Turns the character JSON into one asset and answers questions that combine this fixed catalogue
 * with the profile's changing records. Reading collects errors in the shared ClientJsonReader and
 * builds the asset only once everything has read well. Catalogue lookups scan the lists from the
 * front, while progress lookups go through RecordOf to the profile's map. The writers are const
 * because they change the profile's records and never the asset.
 */
#include "game/progression/CharacterData.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Log.h"
#include "game/common/CachedResource.h"
#include "game/progression/UserData.h"
#include "game/progression/internal/NamedObject.h"
#include "platform/engine/Resources.h"

namespace Game {

namespace {

// The result points into the list, so it is valid only until that list changes. With duplicate
// keys the first entry wins, and an entry without a key never matches, even for an empty string.
const CharacterStruct* FindByKey(const std::vector<CharacterStruct>& list, const std::string& key) {
    for (const CharacterStruct& c : list)
        if (c.key == key) return &c;
    return nullptr;
}

// Matches the entry's own index field, not its position: with entries numbered 5 and 2, asking for
// 2 gives the second one. The empty entry returned for no match also has index 0, so tell the two
// apart by its missing key.
CharacterStruct FindByIndex(const std::vector<CharacterStruct>& list, std::int32_t index) {
    for (const CharacterStruct& c : list)
        if (c.index == index) return c;
    return {};
}

// The profile's record of the key; null when there is no profile or no record.
std::shared_ptr<CharacterSaveData> RecordOf(const std::string& key) {
    const std::shared_ptr<UserData::CharacterMap> records = UserData::CharactersData();
    std::shared_ptr<CharacterSaveData> record;
    // A key stored with a null record comes back as null too, so callers need only one check.
    if (records && records->TryGetValue(key, record)) return record;
    return nullptr;
}

// The writers get their record here, so a missing one is logged with the name of the operation
// that wanted it. The caller must still stop on null.
std::shared_ptr<CharacterSaveData> RecordToChange(const std::string& key, const char* operation) {
    std::shared_ptr<CharacterSaveData> record = RecordOf(key);
    if (!record) Framework::Log::ErrorCategory(CharacterData::LogId, "{0}: no record of the character {1}", operation, key);
    return record;
}

// --- Reading the asset ---------------------------------------------------------------------

constexpr std::array<std::pair<const char*, float Ameliorator::Stats::*>, 16> StatFields{{
    {"baseHP", &Ameliorator::Stats::baseHP},
    {"fireRate", &Ameliorator::Stats::fireRate},
    {"projectileSpeed", &Ameliorator::Stats::projectileSpeed},
    {"projectileRange", &Ameliorator::Stats::projectileRange},
    {"meleeRange", &Ameliorator::Stats::meleeRange},
    {"ammoCapacity", &Ameliorator::Stats::ammoCapacity},
    {"rareDrop", &Ameliorator::Stats::rareDrop},
    {"critical", &Ameliorator::Stats::critical},
    {"damages", &Ameliorator::Stats::damages},
    {"damagesAgainstInmates", &Ameliorator::Stats::damagesAgainstInmates},
    {"damagesAgainstCops", &Ameliorator::Stats::damagesAgainstCops},
    {"damagesAgainstObjects", &Ameliorator::Stats::damagesAgainstObjects},
    {"damageReduction", &Ameliorator::Stats::damageReduction},
    {"healthRegenSpeed", &Ameliorator::Stats::healthRegenSpeed},
    {"moveSpeed", &Ameliorator::Stats::moveSpeed},
    {"healthPickupSpeed", &Ameliorator::Stats::healthPickupSpeed},
}};

// Gives an object even when the stats member is absent, with the stats at their defaults; problems
// are reported through the reader, not through the result.
std::shared_ptr<const Ameliorator> ReadStats(const nlohmann::json& object, const std::string& path, ClientJsonReader& r) {
    r.CheckMembers(object, path, {"stats"});
    const nlohmann::json* stats = r.Object(object, "stats", path);
    auto ameliorator = std::make_shared<Ameliorator>();
    if (!stats) return ameliorator;
    const std::string statsPath = ClientJsonReader::Join(path, "stats");
    r.CheckMembers(*stats, statsPath,
                   {"baseHP", "fireRate", "projectileSpeed", "projectileRange", "meleeRange", "ammoCapacity", "rareDrop",
                    "critical", "damages", "damagesAgainstInmates", "damagesAgainstCops", "damagesAgainstObjects",
                    "damageReduction", "healthRegenSpeed", "moveSpeed", "healthPickupSpeed"});
    // Each pair holds a JSON name and a pointer to the member it fills. A new stat must be added
    // both to StatFields and to the names checked above.
    for (const auto& [name, member] : StatFields) ameliorator->stats.*member = r.Number(*stats, name, statsPath);
    return ameliorator;
}

// Appends to out in file order, which is the order the lookups and the menu list rely on.
void ReadCharacters(const nlohmann::json& root, const char* name, ClientJsonReader& r, std::vector<CharacterStruct>& out) {
    r.Objects(root, name, "", [&](const nlohmann::json& e, const std::string& path) {
        r.CheckMembers(e, path,
                       {"key", "index", "charaName", "characterModel", "renderTexture", "baseUnlocked", "baseStats", "icon"});
        CharacterStruct c;
        c.key = r.Text(e, "key", path);
        c.index = r.Int(e, "index", path);
        c.charaName = r.Text(e, "charaName", path);
        const std::optional<std::string> model = r.Text(e, "characterModel", path);
        const std::optional<std::string> picture = r.Text(e, "renderTexture", path);
        c.baseUnlocked = r.Flag(e, "baseUnlocked", path);
        if (const nlohmann::json* stats = r.Object(e, "baseStats", path))
            c.baseStats = ReadStats(*stats, ClientJsonReader::Join(path, "baseStats"), r);
        const std::optional<std::string> icon = r.Text(e, "icon", path);
        // The names are turned into engine objects only after the reads succeeded, because
        // NamedObject may create an object. Failed covers the whole reader, so an earlier error
        // elsewhere in the file also keeps this entry out.
        if (r.Failed()) return;
        c.characterModel = Internal::NamedObject<Engine::GameObject>(model, Engine::ObjectKind::GameObject);
        c.renderTexture = Internal::NamedObject<Engine::RenderTexture>(picture, Engine::ObjectKind::Object);
        c.icon = Internal::NamedObject<Engine::Texture2D>(icon, Engine::ObjectKind::Texture2D);
        out.push_back(std::move(c));
    });
}

}  // namespace

CharacterData* CharacterData::Instance() {
    // Being static, the cache is shared by all callers and keeps the loaded asset between calls.
    static CachedResource<CharacterData> _instance;
    return _instance.Get(ResourcePath, LogId);
}

CharacterData* CharacterData::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "",
                   {"defaultCharaKey", "characters", "cops", "swats", "tokensCostByLevel", "coinsCostByLevel",
                    "coeffStatsLevel"});
    // Everything is read into locals first, so a failed read returns null with no half-filled
    // asset to destroy.
    std::vector<CharacterStruct> characters, cops, swats;
    ReadCharacters(root, "characters", r, characters);
    ReadCharacters(root, "cops", r, cops);
    ReadCharacters(root, "swats", r, swats);
    const std::string defaultKey = r.Text(root, "defaultCharaKey", "").value_or("");
    std::vector<std::int32_t> tokens = r.Ints(root, "tokensCostByLevel", "");
    std::vector<std::int32_t> coins = r.Ints(root, "coinsCostByLevel", "");
    const float coeff = r.Number(root, "coeffStatsLevel", "");
    if (r.Failed()) return nullptr;
    auto* data = Engine::AssetObject::Create<CharacterData>();
    data->defaultCharaKey = defaultKey;
    data->characters = std::move(characters);
    data->cops = std::move(cops);
    data->swats = std::move(swats);
    data->tokensCostByLevel = std::move(tokens);
    data->coinsCostByLevel = std::move(coins);
    data->coeffStatsLevel = coeff;
    return data;
}

// With coeffStatsLevel 1.1 and a base of 100, level 0 gives 100 and level 2 gives 100 × 1.21 =
// 121. Level 0 leaves the base stat unchanged.
float CharacterData::GetCurrentStats(std::int32_t level, float baseStat) const {
    return baseStat * std::pow(coeffStatsLevel, static_cast<float>(level));
}

// Searches the inmates only, not cops or swats. An inmate may itself have index 0, so 0 alone does
// not show that the key is unknown.
std::int32_t CharacterData::GetCharacterIndex(const std::string& key) const {
    const CharacterStruct* c = FindByKey(characters, key);
    return c ? c->index : 0;
}

CharacterStruct CharacterData::GetCharacterStruct(const std::string& key) const {
    const CharacterStruct* c = FindByKey(characters, key);
    return c ? *c : CharacterStruct{};
}

CharacterStruct CharacterData::GetCharacterStruct(std::int32_t index) const { return FindByIndex(characters, index); }
CharacterStruct CharacterData::GetCopStruct(std::int32_t index) const { return FindByIndex(cops, index); }
CharacterStruct CharacterData::GetSwatStruct(std::int32_t index) const { return FindByIndex(swats, index); }

// Walks the profile's records rather than the catalogue, so a key may come back that no inmate
// has. Without a profile the list is empty.
std::vector<std::string> CharacterData::GetListCharactersUnlocked() const {
    std::vector<std::string> keys;
    if (const std::shared_ptr<UserData::CharacterMap> records = UserData::CharactersData())
        for (const auto& [key, record] : *records)
            if (record && record->unlocked()) keys.push_back(key);
    return keys;
}

std::vector<CharacterStruct> CharacterData::GetListCharactersOrderByUnlocked() const {
    std::vector<CharacterStruct> unlocked, locked;
    // Two passes of appending keep the data order inside each group: for A locked, B unlocked, C
    // locked, D unlocked the result is B, D, A, C. An entry without a key counts as locked.
    for (const CharacterStruct& c : characters) (c.key && IsCharacterUnlocked(*c.key) ? unlocked : locked).push_back(c);
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

// Since unlocked() reads true for every record, the answer depends on whether a record exists, not
// on the stored flag or on baseUnlocked.
bool CharacterData::IsCharacterUnlocked(const std::string& key) const {
    const std::shared_ptr<CharacterSaveData> record = RecordOf(key);
    return record && record->unlocked();
}

std::int32_t CharacterData::GetCharacterTokens(const std::string& key) const {
    const std::shared_ptr<CharacterSaveData> record = RecordOf(key);
    return record ? record->tokens() : 0;
}

std::int32_t CharacterData::GetCharacterLevel(const std::string& key) const {
    const std::shared_ptr<CharacterSaveData> record = RecordOf(key);
    return record ? record->level() : 0;
}

void CharacterData::UnlockChatacter(const std::string& key) const {
    const std::shared_ptr<CharacterSaveData> record = RecordToChange(key, "UnlockChatacter");
    // Leaving here keeps unlockedCharacter from naming a character that has no record.
    if (!record) return;
    record->setUnlocked(true);
    UserData::SetUnlockedCharacter(key);
}

// The remembered key must still be in the catalogue, so a key that was dropped from the inmates,
// or belongs to a cop, gives false.
bool CharacterData::CheckNotifCharaUnlocked() const {
    const std::optional<std::string> last = UserData::UnlockedCharacter();
    return last && FindByKey(characters, *last) != nullptr;
}

void CharacterData::AddCharacterTokens(const std::string& key, std::int32_t number) const {
    // Logged before the lookup, so the warning appears even when the key has no record and no
    // tokens are added.
    Framework::Log::Warning("Chara key : " + key + " and number " + std::to_string(number));
    const std::shared_ptr<CharacterSaveData> record = RecordToChange(key, "AddCharacterTokens");
    if (record) record->setTokens(record->tokens() + number);
}

// Moves only the level, by one. The tokens and coins of the cost tables are not taken here, so
// paying is up to the caller.
void CharacterData::LevelUpCharcter(const std::string& key) const {
    const std::shared_ptr<CharacterSaveData> record = RecordToChange(key, "LevelUpCharcter");
    if (record) record->setLevel(record->level() + 1);
}

}  // namespace Game
