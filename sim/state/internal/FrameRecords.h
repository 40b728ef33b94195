/*
 * Lists, for each record of the frame, its fields as a series of calls on a visitor, each with a
 * label and the field itself. The visitor decides what happens to a field; the functions here hold
 * no state and decide only which fields are visited and in what order. They take records by
 * non-const reference, so a visitor can fill fields as well as read them. No function branches on
 * a value, so the series of calls is the same whatever the frame contains. The walk starts from
 * the two blocks at the end, the entity store and the globals, and goes down through entity
 * records to components and references.
 */
#pragma once
// The walk of every record of a match frame (see platform/sim/RecordFields.h), in the order
// the serialised frame writes them. Each record names its plain fields (integers, bools,
// enumerations, fixed-point numbers, vectors, code-unit arrays) first, in declaration
// order, then every other field (entity, typed, asset and player references, nested records
// and arrays of them, bit sets, the package's components), in declaration order. The
// entity header is the exception that the order keeps: flags, reference, next, previous.
// The same walk reads the record back and dumps it.

#include "platform/sim/RecordFields.h"
#include "sim/state/BitSet1024.h"
#include "sim/state/Components.h"
#include "sim/state/Entities.h"
#include "sim/state/Entity.h"
#include "sim/state/EntityFields.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Globals.h"
#include "sim/state/Input.h"

namespace Match {

// The untyped reference carries its entity type as a value, so the type has to be visited along
// with index and version for the reference to be complete.
template <class V>
void VisitRecord(V& v, EntityRef& ref) {
    v("_index", ref._index);
    v("_version", ref._version);
    v("_type", ref._type);
}

// The type is fixed by the template argument K and is not visited. A reference to index 3, version
// 2 therefore gives two values here but three as a plain EntityRef, so changing a field from one
// form to the other shifts everything that follows it in a stream. K is deduced from the field,
// which lets this one overload serve every typed reference.
template <class V, EntityTypes K>
void VisitRecord(V& v, EntityRefT<K>& ref) {
    v("_index", ref._index);
    v("_version", ref._version);
}

// Every entity record in this header starts with this one. The links to neighbouring entities are
// part of the walk and belong with FreePtr and UsedPtr of the pool headers, so the two have to be
// restored together from the same frame.
template <class V>
void VisitRecord(V& v, Entity& entity) {
    v("_flags", entity._flags);
    v("_ref", entity._ref);
    v("_next", entity._next);
    v("_prev", entity._prev);
}

// One per pool. These are visited after all the slots, so when a frame is read back the slots are
// already filled by the time the pool's count and pointers arrive.
template <class V>
void VisitRecord(V& v, EntityCollectionHeader& header) {
    v("Count", header.Count);
    v("FreePtr", header.FreePtr);
    v("UsedPtr", header.UsedPtr);
}

// The whole array is handed over as one field, so the visitor has to accept arrays and go through
// the elements itself.
template <class V>
void VisitRecord(V& v, BitSet1024& bits) {
    v("Bits", bits.Bits);
}

template <class V>
void VisitRecord(V& v, Stats& stats) {
    v("HP", stats.HP);
    v("Shield", stats.Shield);
}

template <class V>
void VisitRecord(V& v, Properties& properties) {
    v("moneyCollected", properties.moneyCollected);
    v("tokensCollected", properties.tokensCollected);
    v("killNumber", properties.killNumber);
    v("copKillNumber", properties.copKillNumber);
    v("shotsFired", properties.shotsFired);
    v("hits", properties.hits);
    v("distanceWalked", properties.distanceWalked);
    v("copPlayTime", properties.copPlayTime);
}

template <class V>
void VisitRecord(V& v, Ammunition& ammunition) {
    v("light", ammunition.light);
    v("medium", ammunition.medium);
    v("heavy", ammunition.heavy);
    v("special", ammunition.special);
}

// Used by both Actor and DynamicDestructible, so a field added here lengthens the records of both
// kinds.
template <class V>
void VisitRecord(V& v, Pushable& pushable) {
    v("initialVelocity", pushable.initialVelocity);
    v("direction", pushable.direction);
    v("velocity", pushable.velocity);
    v("blockMovement", pushable.blockMovement);
}

template <class V>
void VisitRecord(V& v, KCC& kcc) {
    v("velocity", kcc.velocity);
    v("correction", kcc.correction);
    v("finalMotion", kcc.finalMotion);
    v("_data", kcc._data);
}

// The record's own bit-stream form: buttons as one bit in an input stream, as their three
// frame numbers in a snapshot.
template <class V>
void VisitRecord(V& v, Input& input) {
    // Has the same fields as InputComponent below, plus ui, which sits third, between rotation and
    // fire. The two lists are separate, so an input that belongs to both records has to be added
    // in both places.
    v("movement", input.movement);
    v("rotation", input.rotation);
    v("ui", input.ui);
    v("fire", input.fire);
    v("running", input.running);
    v("roll", input.roll);
    v("heal", input.heal);
    v("shield", input.shield);
    v("interactObject", input.interactObject);
}

template <class V>
void VisitRecord(V& v, InputComponent& input) {
    v("movement", input.movement);
    v("rotation", input.rotation);
    v("fire", input.fire);
    v("running", input.running);
    v("roll", input.roll);
    v("heal", input.heal);
    v("shield", input.shield);
    v("interactObject", input.interactObject);
}

template <class V>
void VisitRecord(V& v, Collector& collector) {
    // The time comes before the reference to the picker because plain fields lead, whatever their
    // importance to the record.
    v("time", collector.time);
    v("picker", collector.picker);
}

template <class V>
void VisitRecord(V& v, CollidedActor& collided) {
    v("actor", collided.actor);
}

template <class V>
void VisitRecord(V& v, ExitingActor& exiting) {
    v("hasMoney", exiting.hasMoney);
    v("time", exiting.time);
    v("actor", exiting.actor);
}

template <class V>
void VisitRecord(V& v, DestructibleInfo& info) {
    v("health", info.health);
    v("epic", info.epic);
    v("spawnToken", info.spawnToken);
}

template <class V>
void VisitRecord(V& v, AOEFields& fields) {
    v("delayTimer", fields.delayTimer);
    v("attachedActor", fields.attachedActor);
    v("shooter", fields.shooter);
    // The label drops the member's leading underscore, while _AOEData on the next line keeps it.
    // Labels are literal strings and do not follow the member: renaming a member leaves its label
    // as it was, so anything that matches labels by text must use the spelling given here.
    v("ignoredActors", fields._ignoredActors);
    v("_AOEData", fields._AOEData);
}

// A field that is missing from this list is neither written nor read back: after a frame is
// restored it would keep whatever the target object held before, and two copies of the same frame
// could then differ. Any field added to ActorFields that is part of the simulation state therefore
// needs a line here, at the place its group and declaration give it.
template <class V>
void VisitRecord(V& v, ActorFields& fields) {
    v("nickname", fields.nickname);
    v("actorType", fields.actorType);
    v("controllerType", fields.controllerType);
    v("characterIndex", fields.characterIndex);
    v("numberOfHides", fields.numberOfHides);
    v("currentWeaponIndex", fields.currentWeaponIndex);
    v("lifePackNumber", fields.lifePackNumber);
    v("shieldPackNumber", fields.shieldPackNumber);
    v("visibilityDistance", fields.visibilityDistance);
    v("alive", fields.alive);
    v("isEscaping", fields.isEscaping);
    v("isEscaped", fields.isEscaped);
    v("invincible", fields.invincible);
    v("hideInBush", fields.hideInBush);
    v("isInExterior", fields.isInExterior);
    v("invincibleTimer", fields.invincibleTimer);
    v("respawnTimer", fields.respawnTimer);
    v("hpRegenTimer", fields.hpRegenTimer);
    v("hpRegenIntervalTimer", fields.hpRegenIntervalTimer);
    // The plain fields are not sorted by type or subject: this flag and the roll flags stand
    // between timers because the walk follows the declaration. Tidying the order here would change
    // the serialised frame.
    v("visibleInBush", fields.visibleInBush);
    v("canRoll", fields.canRoll);
    v("isRolling", fields.isRolling);
    v("currentRollTimer", fields.currentRollTimer);
    v("isUsingAmeliorator", fields.isUsingAmeliorator);
    v("canUseAmeliorator", fields.canUseAmeliorator);
    v("currentAmelioratorTimer", fields.currentAmelioratorTimer);
    v("currentCancelAmelioratorTimer", fields.currentCancelAmelioratorTimer);
    v("previousPosition", fields.previousPosition);
    v("timeWithoutMovement", fields.timeWithoutMovement);
    v("currentCopHelpTimer", fields.currentCopHelpTimer);
    // The second group starts here, with references, nested records and arrays. A new plain field
    // goes above this line, even if it is declared further down among the references.
    v("_actorData", fields._actorData);
    v("player", fields.player);
    v("rooms", fields._rooms);
    v("hides", fields._hides);
    v("interactibleObjects", fields._interactibleObjects);
    v("actorTarget", fields.actorTarget);
    v("dynamicTarget", fields.dynamicTarget);
    v("shooter", fields.shooter);
    v("killer", fields.killer);
    v("weapons", fields._weapons);
    v("hiddingPlace", fields.hiddingPlace);
    v("_currentAmelioratorData", fields._currentAmelioratorData);
    v("HFSMAgent", fields.HFSMAgent);
}

template <class V>
void VisitRecord(V& v, DynamicDestructibleFields& fields) {
    v("index", fields.index);
    v("invincible", fields.invincible);
    v("alive", fields.alive);
    v("maxDistToTargetBeforeActor", fields.maxDistToTargetBeforeActor);
    v("mass", fields.mass);
    v("room", fields.room);
    v("playerHide", fields.playerHide);
}

template <class V>
void VisitRecord(V& v, DoorFields& fields) {
    v("actorInside", fields.actorInside);
    v("_doorData", fields._doorData);
    v("actors", fields._actors);
}

template <class V>
void VisitRecord(V& v, ExitFields& fields) {
    v("currentExitPlaces", fields.currentExitPlaces);
    v("escapingInmatesNumber", fields.escapingInmatesNumber);
    v("chopperIsComing", fields.chopperIsComing);
    v("chopperAvailable", fields.chopperAvailable);
    v("timeLeftForChopper", fields.timeLeftForChopper);
    v("_exitData", fields._exitData);
    v("actors", fields._actors);
}

template <class V>
void VisitRecord(V& v, HideFields& fields) {
    v("_hideData", fields._hideData);
}

template <class V>
void VisitRecord(V& v, PickupFields& fields) {
    v("gatherTime", fields.gatherTime);
    v("value", fields.value);
    v("isOpening", fields.isOpening);
    v("_pickupData", fields._pickupData);
    v("collectors", fields._collectors);
    v("persistentEntity", fields.persistentEntity);
    v("room", fields.room);
}

template <class V>
void VisitRecord(V& v, ProjectileFields& fields) {
    v("previousPos", fields.previousPos);
    v("lifeTimer", fields.lifeTimer);
    v("shooter", fields.shooter);
    v("_projectileData", fields._projectileData);
}

template <class V>
void VisitRecord(V& v, RoomFields& fields) {
    v("roomDataIndex", fields.roomDataIndex);
    v("destructiblesRegionsActive", fields.destructiblesRegionsActive);
    // Room is the only entity kind whose record has no Transform2D, so its position is carried
    // here among its own fields.
    v("position", fields.position);
    v("numberOfTargettableDynamics", fields.numberOfTargettableDynamics);
    v("triggers", fields._triggers);
    v("players", fields._players);
    v("pickups", fields._pickups);
    v("destructiblesTargetable", fields._destructiblesTargetable);
}

template <class V>
void VisitRecord(V& v, RoomTriggerFields& fields) {
    v("room", fields.room);
}

template <class V>
void VisitRecord(V& v, WeaponFields& fields) {
    v("isShooting", fields.isShooting);
    v("firstScan", fields.firstScan);
    v("previousElapsedTime", fields.previousElapsedTime);
    v("previousFireRateUsed", fields.previousFireRateUsed);
    v("currentBurstIndex", fields.currentBurstIndex);
    v("ammoInMagazine", fields.ammoInMagazine);
    v("lastShotTime", fields.lastShotTime);
    v("reloadTimeInSeconds", fields.reloadTimeInSeconds);
    // From here on come the references; the firing state above is plain, and includes the
    // ammunition left in the magazine and the reload time.
    v("_weaponData", fields._weaponData);
    v("actor", fields.actor);
}

// --- Entity records: the header, the components in record order, then the Fields ---

template <class V>
void VisitRecord(V& v, AOE& e) {
    // The pattern shared by all the entity records below: the header comes first, the kind's own
    // Fields come last, and the components stand between them.
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("Fields", e.Fields);
}

// The longest of the entity records. Transform2D, DynamicBody, ViewTemplate, NavMeshAgent and
// AIBlackboardComponent have no field list in this header, so a change in one of them moves
// everything behind it in the record without any change here.
template <class V>
void VisitRecord(V& v, Actor& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("KCC", e.KCC);
    v("DynamicBody", e.DynamicBody);
    v("Stats", e.Stats);
    v("Properties", e.Properties);
    v("ViewTemplate", e.ViewTemplate);
    v("InputComponent", e.InputComponent);
    v("NavMeshAgent", e.NavMeshAgent);
    v("AIBlackboardComponent", e.AIBlackboardComponent);
    v("Ammunition", e.Ammunition);
    v("Pushable", e.Pushable);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, DynamicDestructible& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("ViewTemplate", e.ViewTemplate);
    v("Pushable", e.Pushable);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Door& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Exit& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Hide& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Pickup& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("ViewTemplate", e.ViewTemplate);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Projectile& e) {
    v("_entity", e._entity);
    // ViewTemplate comes before Transform2D here, while Actor, DynamicDestructible, Pickup and
    // Weapon have them the other way round. Do not align it with the others, as the order is that
    // of the record.
    v("ViewTemplate", e.ViewTemplate);
    v("Transform2D", e.Transform2D);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Room& e) {
    v("_entity", e._entity);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, RoomTrigger& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("DynamicBody", e.DynamicBody);
    v("Fields", e.Fields);
}

template <class V>
void VisitRecord(V& v, Weapon& e) {
    v("_entity", e._entity);
    v("Transform2D", e.Transform2D);
    v("ViewTemplate", e.ViewTemplate);
    v("Fields", e.Fields);
}

// --- The two blocks ---

// Every slot of every pool, live or not, in kind order, then the eleven pool headers.
template <class V>
void VisitRecord(V& v, _entities_& store) {
// The kind's name gives both the label and the member: Door becomes v("Door", store._Door), and in
// the second expansion v("DoorHeader", store.DoorHeader). TypeId and Capacity are ignored, since
// the array is passed whole.
#define MATCH_VISIT_POOL(Kind, TypeId, Capacity) v(#Kind, store._##Kind);
    // Pools and headers need two separate expansions, because a single one would place each header
    // right behind its own pool. Visiting unused slots too keeps the number of visited fields the
    // same however many entities are alive, and keeps the header of a free slot in the frame. A
    // kind added to the list joins both expansions by itself, but its record also needs a
    // VisitRecord overload like those above.
    MATCH_ENTITY_KINDS(MATCH_VISIT_POOL)
#undef MATCH_VISIT_POOL
#define MATCH_VISIT_HEADER(Kind, TypeId, Capacity) v(#Kind "Header", store.Kind##Header);
    MATCH_ENTITY_KINDS(MATCH_VISIT_HEADER)
#undef MATCH_VISIT_HEADER
}

template <class V>
void VisitRecord(V& v, _globals_& g) {
    v("DeltaTime", g.DeltaTime);
    v("NavMeshRegions", g.NavMeshRegions);
    v("maxStaticDestructibles", g.maxStaticDestructibles);
    v("maxDynamicDestructibles", g.maxDynamicDestructibles);
    // Neighbours of the same type are the easiest to get wrong. In a stream that holds only
    // values, a writer that puts timerLeft 90 before currentTimerLeft 40 and a reader that visits
    // them the other way round agree on the length, yet the reader ends up with 40 in timerLeft
    // and nothing reports it.
    v("timerLeft", g.timerLeft);
    v("currentTimerLeft", g.currentTimerLeft);
    v("timeLeftAfterFirstEscape", g.timeLeftAfterFirstEscape);
    v("emergencyMode", g.emergencyMode);
    v("timerCops", g.timerCops);
    v("actorEscaped", g.actorEscaped);
    v("inmateNumber", g.inmateNumber);
    v("copNumber", g.copNumber);
    v("playerInmateNumber", g.playerInmateNumber);
    v("playerCopNumber", g.playerCopNumber);
    v("tokenRemaining", g.tokenRemaining);
    v("elapsedTime", g.elapsedTime);
    // The label is input although the member is _input, and the same holds for the destructible
    // records and the spawn point lists below.
    v("input", g._input);
    v("PhysicsSettings", g.PhysicsSettings);
    v("RngSession", g.RngSession);
    v("Map", g.Map);
    v("Systems", g.Systems);
    v("shinyDestructibles", g.shinyDestructibles);
    v("disabledStaticDestructibles", g.disabledStaticDestructibles);
    v("destructiblesInfo", g._destructiblesInfo);
    v("dynamicDestructibleInfo", g._dynamicDestructibleInfo);
    v("_gameplayData", g._gameplayData);
    v("_layerData", g._layerData);
    v("exitActive", g.exitActive);
    v("randomizedInmateSpawnPoints", g._randomizedInmateSpawnPoints);
    v("randomizedCopSpawnPoints", g._randomizedCopSpawnPoints);
    // Stands at the end and not beside _gameplayData and _layerData, since fields of the second
    // group keep their declaration order and are not gathered by kind.
    v("_timersData", g._timersData);
}

}  // namespace Match
