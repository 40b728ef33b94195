/*
 * Gathers one result per actor over the course of a match from two sources. Observe copies the
 * current state of the actors out of a frame, while the death event, subscribed to for the
 * ledger's lifetime, adds up deaths and kills. Both reach their row through RowOf, in either
 * order, and Results returns the rows seen in a frame by first appearance.
 */
#include "apps/match/ActorLedger.h"

#include <algorithm>
#include <string>

#include "platform/base/Utf16.h"
#include "sim/state/Events.h"

namespace MatchApp {
namespace {

// The nickname ends at the first zero unit; a name that fills the whole array has none, and the
// search then stops at the array's end.
std::string NicknameOf(const Match::Actor& actor) {
    const char16_t* units = actor.Fields.nickname;
    const auto end = std::find(units, units + Match::ActorFields::nicknameSize, u'\0');
    return Base::Utf16::ToUtf8(std::u16string_view(units, static_cast<size_t>(end - units)));
}

}  // namespace

ActorLedger::ActorLedger() {
    // Map nodes can only be made by a map, so each round inserts one row and extracts it again.
    // That leaves the map empty, and the same default key works every time. RowOf can later insert
    // these nodes without allocating.
    std::map<Key, Row> making;
    _readyRows.reserve(ReadyRows);
    for (size_t i = 0; i < ReadyRows; ++i) {
        making.try_emplace(Key{});
        _readyRows.push_back(making.extract(making.begin()));
    }
    // The handler captures this, so the subscription must not outlive the ledger; the destructor
    // removes it.
    _subscription = Match::EventOnActorDied::OnRaised.Add(
        [this](Match::EventOnActorDied& event) { OnDied(event.dmg().target, event.dmg().shooter); });
}

ActorLedger::~ActorLedger() { Match::EventOnActorDied::OnRaised.Remove(_subscription); }

// Finds or creates the row of an entity. The version is part of the key, so a later entity that
// reuses an index gets its own row. Once the ready nodes run out, the map allocates as usual.
ActorLedger::Row& ActorLedger::RowOf(Match::EntityRef ref) {
    const Key key{ref._index, ref._version};
    if (const auto found = _rows.find(key); found != _rows.end()) {
        return found->second;
    }
    if (_readyRows.empty()) {
        return _rows[key];
    }
    auto node = std::move(_readyRows.back());
    _readyRows.pop_back();
    // A key may be changed only while its node is outside a map.
    node.key() = key;
    return _rows.insert(std::move(node)).position->second;
}

void ActorLedger::Observe(const Match::FrameReader& frame) {
    frame.ForEachActor([&](const Match::Actor& actor) {
        Row& row = RowOf(actor.EntityRef());
        // A death event may have created the row already, so its existence does not show whether
        // the actor was observed; Seen does.
        if (!row.Seen) {
            row.Seen = true;
            row.Order = _nextOrder++;
        }
        ActorResult& result = row.Result;
        const bool inmate = actor.Fields.actorType == Match::ACTOR_TYPE::INMATE;
        result.Kind = inmate ? "inmate" : "cop";
        // Converts to UTF-8 only when the raw units differ from the cached copy, or while no text
        // is held yet.
        if (!std::equal(row.NicknameUnits.begin(), row.NicknameUnits.end(), actor.Fields.nickname) ||
            result.Nickname.empty()) {
            std::copy(actor.Fields.nickname, actor.Fields.nickname + Match::ActorFields::nicknameSize,
                      row.NicknameUnits.begin());
            result.Nickname = NicknameOf(actor);
        }
        const bool human = actor.Fields.controllerType == Match::CONTROLLER_TYPE::PLAYER && actor.Fields.player.IsValid();
        result.Player = human ? std::optional<int32_t>(actor.Fields.player.Player()) : std::nullopt;
        // The end of the match marks every winner escaped, cops too; only inmates escape.
        result.Escaped = inmate && actor.Fields.isEscaped;
        // Assigned, not added: the last observed frame decides, and an actor missing from later
        // frames keeps its last values.
        result.Points = actor.Properties.copKillNumber;
    });
}

void ActorLedger::OnDied(Match::EntityRef victim, Match::EntityRef killer) {
    if (victim._type != Match::EntityTypes::Actor) {
        return;
    }
    ++RowOf(victim).Result.Deaths;
    // A death with no other actor behind it still counts for the victim: an actor that kills
    // itself gets one death and no kill.
    if (killer._type == Match::EntityTypes::Actor && killer != victim) {
        ++RowOf(killer).Result.Kills;
    }
}

std::vector<ActorResult> ActorLedger::Results() const {
    std::vector<const Row*> rows;
    for (const auto& [key, row] : _rows) {
        // Rows known only from death events have no kind or nickname and are left out.
        if (row.Seen) {
            rows.push_back(&row);
        }
    }
    // The map is sorted by entity key, so the order of first appearance has to be restored.
    std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Order < b->Order; });
    std::vector<ActorResult> results;
    results.reserve(rows.size());
    for (const Row* row : rows) {
        results.push_back(row->Result);
    }
    return results;
}

}  // namespace MatchApp
