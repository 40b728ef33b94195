/*
 * Sets up the player's profile, offers it through static shortcuts and describes its properties
 * for saving. Initialize works on the object itself and fills whatever a loaded or migrated save
 * left absent, so the order of its steps matters. The static shortcuts instead look the profile up
 * in the registry at each call and go through Read and Write, which turn a missing profile into a
 * default or a dropped write. Reflect ties each saved property to its getter and setter, under
 * names that must agree with the keys used in the header.
 */
#include "game/progression/UserData.h"

#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/GameLogicProvider.h"
#include "game/common/NetworkHooks.h"
#include "game/common/NicknameGenerator.h"
#include "game/common/Options.h"
#include "game/progression/CharacterData.h"

namespace Game {

namespace {

// The profile, or null with an error naming the shortcut.
std::shared_ptr<UserData> Profile(const char* shortcut) {
    // The returned pointer shares ownership, so the profile stays alive while the caller works
    // with it.
    std::shared_ptr<UserData> profile = UserData::Instance();
    if (!profile) Framework::Log::ErrorCategory(UserData::LogId, "{0}: there is no profile yet", shortcut);
    return profile;
}

// Calls the getter through a member pointer. Without a profile the result is R{}: 0 for a counter,
// none for a text, null for a map or list, so callers of the map and list shortcuts must check for
// null.
template <class R>
R Read(const char* shortcut, R (UserData::*get)()) {
    const std::shared_ptr<UserData> profile = Profile(shortcut);
    return profile ? ((*profile).*get)() : R{};
}

// V has to fit both the setter's parameter and the value. For int and float it is deduced; text
// callers name const std::string& themselves, because the setter would give that type and the
// value plain std::string, and deduction would fail.
template <class V>
void Write(const char* shortcut, void (UserData::*set)(V), V value) {
    if (const std::shared_ptr<UserData> profile = Profile(shortcut)) ((*profile).*set)(value);
}

}  // namespace

std::shared_ptr<UserData> UserData::Instance() { return Framework::GameLogicProvider::Instance()->GetLogic<UserData>(); }

void UserData::Initialize() {
    SaveObject::Initialize();
    // Comes before the migration so that an old profile's own token count replaces the starting
    // 100 instead of being overwritten by it.
    if (!FromSave()) setTokenSmall(FirstStartSmallTokens);
    // This map, the rewards' map and the tutorials' list must exist before MigrateOldProfile and
    // AddMissingCharacters, which use them without a null check.
    if (!charactersData()) setCharactersData(std::make_shared<CharacterMap>());
    if (!trophyRoadRewardUnlocked()) setTrophyRoadRewardUnlocked(std::make_shared<RewardMap>());
    if (!validatedTutos()) setValidatedTutos(std::make_shared<TextList>());
    MigrateOldProfile();
    // After the migration, so characters brought over from the old profile already have records
    // and just the gaps are filled.
    AddMissingCharacters();
    // Tests for an absent value, so a stored empty text counts as a selection and is kept. Without
    // characters data the selection stays absent.
    if (!selectedCharacter()) {
        if (const CharacterData* data = CharacterData::Instance()) setSelectedCharacter(data->defaultCharaKey);
    }
    const std::optional<std::string> nickname = pseudo();
    // Comes after the migration, so a nickname carried over from the old profile is kept and no
    // other is generated. It calls the member on this object rather than the static SetPseudo,
    // which would depend on the registry already holding the profile.
    if (!nickname || nickname->empty()) SetPseudoAndPublish(NicknameGenerator::GenerateForInstall());
}

void UserData::AddMissingCharacters() {
    const CharacterData* data = CharacterData::Instance();
    if (!data) return;
    const std::shared_ptr<CharacterMap> records = charactersData();
    for (const CharacterStruct& character : data->characters) {
        // A character without a key cannot be recorded and is skipped. If two characters share a
        // key, the first adds the record and the second finds it here, so the first one's
        // baseUnlocked counts.
        if (!character.key || records->ContainsKey(*character.key)) continue;
        auto record = std::make_shared<CharacterSaveData>();
        // Copied once, when the record is made: a later change of baseUnlocked in the data does
        // not reach players who already have a record.
        record->setUnlocked(character.baseUnlocked);
        records->Add(*character.key, record);
    }
}

// Existing assignments are worked out again, not just missing ones, so updated test data can
// change a recorded value.
void UserData::OnDataUpdated() { StartAllABTest(); }

bool UserData::isFTUE() {
    // NumberOfGames reads 0 when there is no profile, so in production this is then true.
    if (Framework::AppVersion::Environment() == Framework::AppVersion::ProductionEnvironment) return NumberOfGames() == 0;
    return Options::Instance()->forceFTUE;
}

// With LoggedGames at 10, counts 0 to 9 give true and 10 gives false. A missing profile reads as 0
// matches and so also passes the count test.
bool UserData::canLogInGame() {
    return Framework::AppVersion::Environment() == Framework::AppVersion::ProductionEnvironment &&
           NumberOfGames() < LoggedGames;
}

// The hook is given no name, so the new one is stored before it runs.
void UserData::SetPseudoAndPublish(const std::string& value) {
    setPseudo(value);
    NetworkHooks::setLocalPlayerNetworkNickname();
}

// --- Static shortcuts ------------------------------------------------------------------------

std::shared_ptr<UserData::CharacterMap> UserData::CharactersData() { return Read("CharactersData", &UserData::charactersData); }
std::shared_ptr<UserData::RewardMap> UserData::TrophyRoadRewardUnlocked() {
    return Read("TrophyRoadRewardUnlocked", &UserData::trophyRoadRewardUnlocked);
}
std::shared_ptr<UserData::TextList> UserData::ValidatedTutos() { return Read("ValidatedTutos", &UserData::validatedTutos); }
std::optional<std::string> UserData::Pseudo() { return Read("Pseudo", &UserData::pseudo); }
// Takes its own path instead of Write so that storing and publishing stay together; without a
// profile neither happens.
void UserData::SetPseudo(const std::string& value) {
    if (const std::shared_ptr<UserData> profile = Profile("Pseudo")) profile->SetPseudoAndPublish(value);
}
// Makes a getter and setter pair from one line. #Name becomes the label in the error log, so a
// failed read and a failed write of SelectedCop both report "SelectedCop".
#define GAME_USERDATA_TEXT_SHORTCUT(Name, get, set)                                                   \
    std::optional<std::string> UserData::Name() { return Read(#Name, &UserData::get); }              \
    void UserData::Set##Name(const std::string& value) { Write<const std::string&>(#Name, &UserData::set, value); }

GAME_USERDATA_TEXT_SHORTCUT(SelectedCharacter, selectedCharacter, setSelectedCharacter)
GAME_USERDATA_TEXT_SHORTCUT(UnlockedCharacter, unlockedCharacter, setUnlockedCharacter)
GAME_USERDATA_TEXT_SHORTCUT(SelectedCop, selectedCop, setSelectedCop)

#undef GAME_USERDATA_TEXT_SHORTCUT

float UserData::PlayTime() { return Read("PlayTime", &UserData::playTime); }
void UserData::SetPlayTime(float value) { Write("PlayTime", &UserData::setPlayTime, value); }

// The same pair for whole numbers; here V is deduced as std::int32_t from both arguments.
#define GAME_USERDATA_INT_SHORTCUT(Name, get, set)                                             \
    std::int32_t UserData::Name() { return Read(#Name, &UserData::get); }                       \
    void UserData::Set##Name(std::int32_t value) { Write(#Name, &UserData::set, value); }

GAME_USERDATA_INT_SHORTCUT(TotalFrags, totalFrags, setTotalFrags)
GAME_USERDATA_INT_SHORTCUT(Trophies, trophies, setTrophies)
GAME_USERDATA_INT_SHORTCUT(MaxTrophies, maxTrophies, setMaxTrophies)
GAME_USERDATA_INT_SHORTCUT(Coins, coins, setCoins)
GAME_USERDATA_INT_SHORTCUT(NumberOfGames, numberOfGames, setNumberOfGames)
GAME_USERDATA_INT_SHORTCUT(Victories, victories, setVictories)
GAME_USERDATA_INT_SHORTCUT(CopVictories, copVictories, setCopVictories)
GAME_USERDATA_INT_SHORTCUT(Defeats, defeats, setDefeats)
GAME_USERDATA_INT_SHORTCUT(WinStreak, winStreak, setWinStreak)
GAME_USERDATA_INT_SHORTCUT(TokenSmall, tokenSmall, setTokenSmall)
GAME_USERDATA_INT_SHORTCUT(TokenBig, tokenBig, setTokenBig)
GAME_USERDATA_INT_SHORTCUT(NumberOfCharactersUnlocked, numberOfCharactersUnlocked, setNumberOfCharactersUnlocked)
GAME_USERDATA_INT_SHORTCUT(NumberOfChestOpened, numberOfChestOpened, setNumberOfChestOpened)
GAME_USERDATA_INT_SHORTCUT(NumberOfTrophyRoadRewardsReceived, numberOfTrophyRoadRewardsReceived,
                           setNumberOfTrophyRoadRewardsReceived)

#undef GAME_USERDATA_INT_SHORTCUT

// --- Registration ------------------------------------------------------------------------------

namespace {

// The file form of a text property: none (left out) while its key is absent. Its key is its
// name, so the save pass writes the bag's text itself instead of the getter's copy.
template <auto Get, auto Set>
void TextProperty(Framework::TypeBuilder<UserData>& t, const char* name) {
    t.Property(name, [](UserData& u) { return (u.*Get)(); },
               [](UserData& u, std::optional<std::string> v) {
                   // An absent value does not call the setter, so no empty entry is created and
                   // the getter keeps returning none.
                   if (v) (u.*Set)(*v);
               })
        .ReadsInPlace([key = std::string(name)](UserData& u) { return u.PropertyInPlace<std::string>(key); });
}

}  // namespace

void UserData::Reflect(Framework::TypeBuilder<UserData>& t) {
    using U = UserData;
    t.Name("Game", "UserData").Base<Framework::Save::SaveObject>().Implements<Framework::IGameLogic>().Constructor<>();
    t.TypeAttribute(Framework::Save::DeclareStorage<UserData>(StorageName, FileName, Framework::Save::SaveFrequency::Seconds, 0.8f));
    t.Property("charactersData", &U::charactersData, &U::setCharactersData)
        .Property("trophyRoadRewardUnlocked", &U::trophyRoadRewardUnlocked, &U::setTrophyRoadRewardUnlocked)
        .Property("validatedTutos", &U::validatedTutos, &U::setValidatedTutos)
        .Property("randomGroups", &U::randomGroups, &U::setRandomGroups)
        .Property("allABTesting", &U::allABTesting, &U::setAllABTesting)
        .Property("overrideAllABTesting", &U::overrideAllABTesting, &U::setOverrideAllABTesting);
    // For these four the name is also the key looked up in place, so it must match the key in the
    // property's getter exactly; a different name would make the save pass look for another entry.
    TextProperty<&U::pseudo, &U::setPseudo>(t, "pseudo");
    TextProperty<&U::selectedCharacter, &U::setSelectedCharacter>(t, "selectedCharacter");
    TextProperty<&U::unlockedCharacter, &U::setUnlockedCharacter>(t, "unlockedCharacter");
    TextProperty<&U::selectedCop, &U::setSelectedCop>(t, "selectedCop");
    // The names and keys agree except for the two token counters, whose bag keys are token_Small
    // and token_Big; JsonName gives those spellings for the file.
    t.Property("playTime", &U::playTime, &U::setPlayTime)
        .Property("totalFrags", &U::totalFrags, &U::setTotalFrags)
        .Property("trophies", &U::trophies, &U::setTrophies)
        .Property("maxTrophies", &U::maxTrophies, &U::setMaxTrophies)
        .Property("coins", &U::coins, &U::setCoins)
        .Property("numberOfGames", &U::numberOfGames, &U::setNumberOfGames)
        .Property("victories", &U::victories, &U::setVictories)
        .Property("copVictories", &U::copVictories, &U::setCopVictories)
        .Property("defeats", &U::defeats, &U::setDefeats)
        .Property("winStreak", &U::winStreak, &U::setWinStreak)
        .Property("tokenSmall", &U::tokenSmall, &U::setTokenSmall)
        .JsonName("token_Small")
        .Property("tokenBig", &U::tokenBig, &U::setTokenBig)
        .JsonName("token_Big")
        .Property("numberOfCharactersUnlocked", &U::numberOfCharactersUnlocked, &U::setNumberOfCharactersUnlocked)
        .Property("numberOfChestOpened", &U::numberOfChestOpened, &U::setNumberOfChestOpened)
        .Property("numberOfTrophyRoadRewardsReceived", &U::numberOfTrophyRoadRewardsReceived,
                  &U::setNumberOfTrophyRoadRewardsReceived);
}

}  // namespace Game

// Stands outside the namespace and uses the full name, like its counterpart at the end of the
// header.
CELLBLOCK_INSTANTIATE_TYPE(::Game::UserData)
