// The match's analytics: "BattleEnded" at the end and "InGameLogs" during the match, their
// numbers in the invariant culture's default text and their flags as "True" or "False".

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/Any.h"
#include "core/util/TypeHelper.h"
#include "framework/app/TrackingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepManager.h"
#include "game/progression/ABTestRecords.h"
#include "game/progression/UserData.h"
#include "platform/rooms/RoomClient.h"

namespace Game {

namespace {

using Properties = Framework::TrackingManager::OrderedProperties;

// Writes an event's properties over those of the previous event in a kept list, in place:
// a property whose name and value fit the strings already there allocates nothing. Finish
// drops what the previous event had beyond this one's.
class PropertyWriter {
public:
    // Keeps a reference, so the list must outlive the writer. Writing starts at the first entry,
    // whatever the list already holds.
    explicit PropertyWriter(Properties& kept) : _kept(kept) {}

    // The name is rewritten along with the value because a place in the list can hold different
    // properties from one event to the next: without a room, for example, those after it move up
    // by one. Past the old end the list grows.
    void Set(const char* name, std::string_view value) {
        if (_count < _kept.size()) {
            _kept[_count].first.assign(name);
            _kept[_count].second.assign(value);
        } else {
            _kept.emplace_back(name, value);
        }
        ++_count;
    }
    // Must run before the list is used. If the last event left 30 properties and this one wrote
    // 27, three stale ones remain until the resize. Their strings are destroyed with them, so a
    // later event of 30 builds three anew.
    const Properties& Finish() {
        _kept.resize(_count);
        return _kept;
    }

private:
    Properties& _kept;
    std::size_t _count = 0;
};

template <class T>
void Add(PropertyWriter& properties, const char* name, T value) {
    properties.Set(name, Framework::TypeHelper::InvariantText(Framework::Any(value)));
}

// An unset text is still reported, with an empty value, so the property itself does not vanish
// from the event.
void Add(PropertyWriter& properties, const char* name, const std::optional<std::string>& text) {
    properties.Set(name, text.has_value() ? std::string_view(*text) : std::string_view());
}

// The room's name; nothing outside a room.
void AddRoom(PropertyWriter& properties) {
    LockstepManager* lockstep = LockstepManager::Instance();
    const Rooms::Room* room = lockstep != nullptr ? lockstep->Network().CurrentRoom() : nullptr;
    // Outside a room the property is left out, not sent empty.
    if (room != nullptr) properties.Set("pelluxRoomID", room->Name);
}

// From "money" to "lostHPsByInmates", as both events report them.
void AddFight(PropertyWriter& properties, const EndOfGameInfo& r) {
    // Both events call this, so a property added here appears in BattleEnded and in InGameLogs.
    Add(properties, "money", r.totalMoney);
    Add(properties, "numberOfFrags", r.totalFrags);
    Add(properties, "policeFrags", r.copKills);
    Add(properties, "inmateFrags", r.inmateFrags);
    Add(properties, "shinyDestroyed", r.shinyDestroyed);
    Add(properties, "wentToRescueZone", r.wentToRescueZone);
    Add(properties, "healthPacksConsumed", r.healthPacksConsumed);
    Add(properties, "ammunitionCollected", r.ammunitionCollected);
    Add(properties, "weaponsPicked", r.weaponsPicked);
    Add(properties, "lostHPsByPolice", r.lostHPsByPolice);
    Add(properties, "lostHPsByInmates", r.lostHPsByInmates);
}

// "BattleType", and "Ping" for an online match.
void AddBattleType(PropertyWriter& properties) {
    const std::shared_ptr<UserData> profile = UserData::Instance();
    // Any result but 0 counts as offline, including the -1 passed as second argument, and ends
    // here without a Ping. A result of 0 or a missing profile counts as online.
    if (profile != nullptr && profile->StartABTestingValue(ABTestRecords::OfflineMode, -1) != 0) {
        properties.Set("BattleType", "Offline");
        return;
    }
    properties.Set("BattleType", "Online");
    const LockstepManager* lockstep = LockstepManager::Instance();
    // Without a lockstep manager the ping is sent as 0, so a 0 need not be a measured value.
    Add(properties, "Ping", lockstep != nullptr ? lockstep->GetPing() : 0.0f);
}

}  // namespace

void GameManager::SendEOGEvent(GAMESTATES_INFO info, std::int32_t league) {
    const EndOfGameInfo& r = UserData::EOGinfo;
    // The list is shared with FTUELogDuringGame, so it still holds whichever event was sent last.
    // The two events differ in length, which is why both end with Finish().
    PropertyWriter properties(_eventProperties);
    properties.Set("type", ToString(info));
    AddRoom(properties);
    Add(properties, "gameDuration", r.gameDuration);
    Add(properties, "previousLeague", league);
    AddFight(properties, r);
    Add(properties, "trophyGains", r.trophyGains);
    Add(properties, "rank", r.rank);
    Add(properties, "previousTrophies", r.previousTrophies);
    Add(properties, "lootBoxesOpened", r.lootBoxesOpened);
    // Read from the profile at the time of sending, while the values around it come from the match
    // record.
    Add(properties, "selectedCharacter", UserData::SelectedCharacter());
    Add(properties, "copPlayTime", r.copPlayTime);
    Add(properties, "revengeSuccess", r.revengeSuccess);
    Add(properties, "rolls", r.rolls);
    Add(properties, "roomID", r.roomID);
    Add(properties, "escapist", r.escapist);
    Add(properties, "bestWeaponKilled", r.bestWeaponKilled);
    Add(properties, "bestWeaponDestruction", r.bestWeaponDestruct);
    Add(properties, "DistanceWalked", r.distanceWalked);
    Add(properties, "ShotsFired", r.shotsFired);
    AddBattleType(properties);
    Framework::TrackingManager::Instance()->LogOrderedEvent("BattleEnded", properties.Finish());
}

void GameManager::FTUELogDuringGame(float timeSpent) {
    // Other validated tutorials are not counted, so TutoDone lies between 0 and 3.
    static constexpr std::array<const char*, 3> CountedTutorials{"MoveTuto", "LookTuto", "ShootTuto"};
    const EndOfGameInfo& r = UserData::EOGinfo;
    PropertyWriter properties(_eventProperties);
    Add(properties, "timeSpent", timeSpent);
    AddRoom(properties);
    AddFight(properties, r);
    Add(properties, "lootBoxesOpened", r.lootBoxesOpened);
    Add(properties, "copPlayTime", r.copPlayTime);
    Add(properties, "revengeSuccess", r.revengeSuccess);
    Add(properties, "rolls", r.rolls);
    Add(properties, "roomID", r.roomID);
    Add(properties, "InmateAINumber", r.inmateAI);
    Add(properties, "InmatePlayerNumber", r.inmatePlayer);
    Add(properties, "CopAINumber", r.copAI);
    Add(properties, "CopPlayerNumber", r.copPlayer);
    Add(properties, "escapist", r.escapist);
    Add(properties, "DistanceWalked", r.distanceWalked);
    Add(properties, "ShotsFired", r.shotsFired);
    AddBattleType(properties);
    std::int32_t done = 0;
    // Without a list the count stays 0 and is still sent. With MoveTuto and ShootTuto validated
    // but not LookTuto, it is 2.
    if (const std::shared_ptr<UserData::TextList> validated = UserData::ValidatedTutos())
        for (const char* tutorial : CountedTutorials)
            if (validated->Contains(tutorial)) ++done;
    Add(properties, "TutoDone", done);
    Framework::TrackingManager::Instance()->LogOrderedEvent("InGameLogs", properties.Finish());
}

}  // namespace Game
