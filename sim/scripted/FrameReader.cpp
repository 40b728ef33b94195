/*
 * Answers questions about one frame from its entity pools: references are resolved by index
 * through LiveAt, while the escape count and the player lookup scan the live actors.
 */
#include "sim/scripted/FrameReader.h"

#include "sim/systems/GameSystem.h"

namespace Match {
namespace {

template <class K>
const K* LiveAt(const K* pool, Match::EntityRef ref, Match::EntityTypes type) {
    // Checked before the pool is indexed, as a reference may name another kind or lie outside the
    // pool.
    if (ref._type != type || ref._index < 0 || ref._index >= Match::KindTraits<K>::Capacity) {
        return nullptr;
    }
    const K* entity = &pool[ref._index];
    // A slot can be reused, so the stored reference must match as well; an outdated one gives
    // null.
    return FrameReader::IsLive(entity->_entity) && entity->_entity._ref == ref ? entity : nullptr;
}

}  // namespace

// Throws std::bad_cast for another kind of frame. Only a reference is kept, so the frame must
// outlive the reader.
FrameReader::FrameReader(const Lockstep::FrameBase& frame) : _frame(dynamic_cast<const Match::Frame&>(frame)) {}

int32_t FrameReader::EscapedInmates() const {
    int32_t escaped = 0;
    ForEachActor([&](const Match::Actor& actor) {
        escaped += actor.Fields.actorType == Match::ACTOR_TYPE::INMATE && actor.Fields.isEscaped ? 1 : 0;
    });
    return escaped;
}

const Match::Actor* FrameReader::Actor(Match::EntityRef ref) const {
    return LiveAt(_frame.Entities()->_Actor, ref, Match::EntityTypes::Actor);
}

const Match::Exit* FrameReader::Exit(Match::EntityRef ref) const {
    return LiveAt(_frame.Entities()->_Exit, ref, Match::EntityTypes::Exit);
}

const Match::Actor* FrameReader::ActorOfPlayer(int32_t player) const {
    const Lockstep::PlayerRef wanted = Lockstep::PlayerRef::FromPlayer(player);
    const Match::Actor* found = nullptr;
    ForEachActor([&](const Match::Actor& actor) {
        if (found == nullptr && actor.Fields.player == wanted) {
            found = &actor;
        }
    });
    return found;
}

bool FrameReader::IsGameOver() const {
    // A negative index means the system was not found, and the match then counts as still running.
    const int32_t index = _frame.FindSystem<Match::GameSystem>().second;
    return index >= 0 && !_frame.IsSystemEnabled(index);
}

}  // namespace Match
