// ActorSystem: the bots made when the match starts, a human inmate made when his player
// data arrives, the set-up and reset every actor shares, and the release of a bot's
// blackboard memory.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/SimpleNicknameGenerator.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {

namespace {

using Lockstep::Transform2D;

// The first UTF-16 code units of a UTF-8 text, as many as `out` holds; returns how many
// were written. A byte that starts no valid sequence counts as U+FFFD, so every peer
// decodes the same bytes the same way.
size_t ToUtf16(std::string_view text, std::span<char16_t> out) {
    // Decodes one sequence per round: the lead byte gives the number of continuation bytes, the
    // checks decide whether they count, and the code point is written as one or two units.
    size_t written = 0;
    const auto put = [&](char16_t unit) {
        if (written < out.size()) {
            out[written++] = unit;
        }
    };
    size_t i = 0;
    while (i < text.size() && written < out.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // These defaults cover a byte that cannot start a sequence, such as a stray 0x80: it gives
        // one U+FFFD and uses up one byte.
        uint32_t point = 0xFFFD;
        size_t length = 1;
        size_t extra = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // minimum is the smallest code point that needs this many bytes. It rejects overlong
            // forms: C0 80 decodes to 0, which is below 0x80.
            extra = 1, point = lead & 0x1Fu, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, point = lead & 0x0Fu, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, point = lead & 0x07u, minimum = 0x10000;
        }
        if (extra > 0) {
            bool valid = i + extra < text.size();
            for (size_t k = 1; valid && k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                } else {
                    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to
                    // 0x20AC, the euro sign.
                    point = (point << 6) | (next & 0x3Fu);
                }
            }
            // Surrogate values and anything above 0x10FFFF are refused too. After a refusal length
            // stays 1, so decoding resumes at the very next byte: 41 E2 42 gives 'A', U+FFFD, 'B'.
            if (valid && point >= minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF)) {
                length = extra + 1;
            } else {
                point = 0xFFFD;
            }
        }
        // Points beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
        // upper ten bits give 0xD83D and lower ten bits 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (point >> 10)));
            put(static_cast<char16_t>(0xDC00 + (point & 0x3FFu)));
        } else {
            put(static_cast<char16_t>(point));
        }
        i += length;
    }
    return written;
}

}  // namespace

// Fills the places the players leave free: with maxPlayers 10 and 3 players, 7 bots are made and
// counted here, and OnPlayerDataSet adds the other 3 one at a time.
void ActorSystem::OnInit(Frame& f) {
    const Match::RuntimeConfig& config = f.RuntimeConfig();
    if (config.cheats.bypassSpawnInmates) {
        return;
    }
    // Negative when more players came than the match has places: the inmate count then
    // comes down to maxPlayers once every player has joined.
    int32_t bots = static_cast<int32_t>(config.gameConfig.maxPlayers) - config.numberOfPlayers;
    if (bots > 0) {
        const ActorData& data = ActorCommon::Require<ActorData>(f, InmateAIDataPath);
        const WeaponData* melee = data.defaultMeleeWeapon.Instance(f.Assets());
        for (int32_t i = 0; i < bots; ++i) {
            Actor* actor = ActorCommon::NewActor(f, "bot inmate");
            if (actor == nullptr) {
                // When the pool is full, only the bots already made may enter the inmate count;
                // otherwise the count could not fall to 0 and the match would not end by deaths.
                bots = i;
                break;
            }
            // Set before InitActor, which reads the shape, mover and life from this data.
            actor->Fields.actorData(&data);
            actor->Fields.actorType = ACTOR_TYPE::INMATE;
            actor->Fields.controllerType = CONTROLLER_TYPE::AI;
            actor->Fields.characterIndex = f.RNG()->Next(0, BotCharacterCount);
            InitActor(f, actor, *f.Global()->randomizedInmateSpawnPoints(InmateSpawnIndex(f, actor->EntityIndex())));
            ActorCommon::InitBotBrain(f, actor);
            SetNickname(actor, SimpleNicknameGenerator::GenerateDeterministic(*f.RNG()));
            ActorCommon::StartBotBrain(f, actor);
            // The weapon comes after InitActor, whose reset empties weapon slots 1 and 2.
            ActorCommon::GiveWeapon(f, actor, melee);
        }
    }
    f.Global()->inmateNumber += bots;
}

void ActorSystem::OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) {
    // A player has one actor, so data that arrives again is logged and changes neither the actor
    // nor the counters.
    if (f.FindActor(player) != nullptr) {
        Lockstep::Log::Error("Actor already exists for playerIndex: " + std::to_string(player._index));
        return;
    }
    if (!f.IsVerified()) {
        return;
    }
    const RuntimePlayer* record = f.GetPlayerData(player);
    const ActorData& data = ActorCommon::Require<ActorData>(f, InmateDataPath);
    Actor* actor = ActorCommon::NewActor(f, "human inmate");
    if (actor == nullptr) {
        return;
    }
    // Without a player record the actor is still made; it just gets no nickname or character from
    // one.
    if (record != nullptr) {
        SetNickname(actor, record->nickname.value_or(std::string()));
        actor->Fields.characterIndex = record->characterIndex;
    }
    actor->Fields.player = player;
    actor->Fields.actorType = ACTOR_TYPE::INMATE;
    actor->Fields.controllerType = CONTROLLER_TYPE::PLAYER;
    actor->Properties.killNumber = 0;
    actor->Fields.actorData(&data);
    InitActor(f, actor, *f.Global()->randomizedInmateSpawnPoints(InmateSpawnIndex(f, actor->EntityIndex())));
    ActorCommon::GiveWeapon(f, actor, data.defaultMeleeWeapon.Instance(f.Assets()));

    _globals_* g = f.Global();
    // Reached only once the actor exists: a full pool returns earlier, so the counters do not
    // include a player without an actor.
    g->inmateNumber += 1;
    g->playerInmateNumber += 1;
    f.Events().OnInmateNumberChanged(g->inmateNumber, g->playerInmateNumber);
}

// Maps a pool index to a place in the spawn table. Indexes inside the table are used as they are;
// later ones wrap around the map's own positions. With a table of 32 and 20 positions, index 35
// gives 35 % 20 = 15; without a map it gives 35 % 32 = 3.
int32_t ActorSystem::InmateSpawnIndex(const Frame& f, int32_t poolIndex) {
    constexpr int32_t tableSize = _globals_::randomizedInmateSpawnPointsSize;
    if (poolIndex < tableSize) {
        return poolIndex;
    }
    int32_t points = tableSize;
    if (const ZudiduMapData* map = ZudiduUtils::GetMap(f)) {
        const auto mapPoints = static_cast<int32_t>(map->inmatesSpawnPointsData.positions.size());
        if (mapPoints > 0) {
            // Capped at the table size, so a map with more positions than the table cannot produce
            // an index beyond its end.
            points = std::min(mapPoints, tableSize);
        }
    }
    return poolIndex % points;
}

void ActorSystem::SetNickname(Actor* actor, std::string_view text) {
    ToUtf16(text, std::span<char16_t>(actor->Fields.nickname, static_cast<size_t>(ActorFields::nicknameSize)));
}

// Set-up of a new entity, which needs actorData set beforehand. A revival goes through ResetActor
// alone, so what is set here (mover, body, view distance) is not built again for the cop.
void ActorSystem::InitActor(Frame& f, Actor* actor, const Transform2D& spawn) {
    const ActorData& data = ActorCommon::DataOf(f, *actor);
    const KCCData* kcc = data.kcc.Instance(f.Assets());
    Lockstep::Assert(kcc != nullptr, [&] { return "ActorSystem: the actor data '" + data.Path() + "' links no mover (kcc)"; });
    kcc->Init(actor->KCC);
    // The body is made before ResetActor is called, because that enables it.
    actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(data.shapeConfig);
    actor->DynamicBody.SetLayer("Hitboxes", f.GetPhysicsLayers());
    actor->Fields.visibilityDistance = data.distanceOfView;
    ResetActor(f, actor, spawn);
}

// Brings an actor to its starting state, for a new entity as well as for a dead inmate coming
// back. It undoes what OnDied did to alive, HP and the body, and takes life and view from whatever
// data the actor has now.
void ActorSystem::ResetActor(Frame& f, Actor* actor, const Transform2D& spawn) {
    const ActorData& data = ActorCommon::DataOf(f, *actor);
    actor->DynamicBody.Enabled = true;
    actor->ViewTemplate.View =
        Lockstep::AssetRefT<Lockstep::EntityView>::From(f.Assets().Find<Lockstep::EntityView>(data.prefabName));
    // The actor appears at a new place, so the rooms noted for the old one no longer hold.
    for (EntityRef& room : actor->Fields._rooms) {
        room = EntityRef::None;
    }
    actor->Transform2D = spawn;
    actor->Stats.HP = data.baseHP;
    actor->Fields.canRoll = true;
    actor->Fields.alive = true;
    actor->Fields.canUseAmeliorator = true;
    const TimersData* timers = ActorCommon::Timers(f);
    actor->Fields.invincibleTimer = timers != nullptr ? timers->invincibleReviveDuration : FP::Zero;
    // OnHit ignores hits while this is set, which protects an actor who has just appeared. It is
    // set even when there is no timer asset and the timer starts at 0.
    actor->Fields.invincible = true;
    *actor->Fields.weapons(1) = EntityRefWeapon::None;
    *actor->Fields.weapons(2) = EntityRefWeapon::None;
}

void ActorSystem::OnActorDestroy(Frame& f, Actor* entity) {
    if (ActorCommon::IsHumanDriven(*entity)) {
        return;
    }
    // The blackboard memory is held in the frame's store under the entity's identifier and not in
    // the actor, so it has to be released when the entity goes.
    f.Blackboards().Free(entity->EntityRef().ToEntityId(), entity->AIBlackboardComponent);
}

}  // namespace Match
