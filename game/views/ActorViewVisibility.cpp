// The actor view's handlers of hiding places, bushes and rooms, which keep its three
// visibility flags, and the room test between two actors.
//
// Hiding places and bushes concern only the view of the actor that hides. A room event of
// the local player's actor concerns every view (whom he now meets, whom he left behind); a
// room event of any other actor concerns its own view only (does it now meet the local
// player, or has it left him). Two actors both in the exterior area always see each other.
// Once the actor has won, leaving a room no longer hides it.
//
// The handlers only read the frame and the view's own fields: nothing here allocates (the
// character's property block holds its hide colour from set-up, so writing it is in place).
#include "game/views/ActorView.h"

#include "game/progression/UserData.h"
#include "game/views/ViewFrame.h"
#include "sim/systems/data/ActorData.h"

namespace Game {

namespace {

// Whether one of the room's player slots names the actor.
bool VisRoomLists(const Match::Room& room, const Match::EntityRef& actor) {
    for (int32_t slot = 0; slot < Match::RoomFields::playersSize; ++slot)
        if (*room.Fields.players(slot) == actor) return true;
    return false;
}

// The frame, the moving actor and the room of a room event (actor or room null when gone).
struct VisRoomEvent {
    Match::Frame* frame = nullptr;
    const Match::Actor* actor = nullptr;
    const Match::Room* room = nullptr;
};

VisRoomEvent VisFetch(const Match::EntityRef& actor, const Match::EntityRef& room) {
    VisRoomEvent event;
    event.frame = ViewFrame();
    if (event.frame == nullptr) return event;
    event.actor = event.frame->GetActor(Match::EntityRefActor(actor));
    event.room = event.frame->GetRoom(Match::EntityRefRoom(room));
    return event;
}

}  // namespace

// ---- Shared pieces ----

bool ActorView::BothOutside(const Match::Actor& first, const Match::Actor& second) {
    return first.Fields.isInExterior && second.Fields.isInExterior;
}

const Match::Actor* ActorView::NextLocalPlayerIn(Match::Frame& frame, const Match::Room& room, int32_t& slot) {
    while (slot < Match::RoomFields::playersSize) {
        const Match::EntityRef& ref = *room.Fields.players(slot++);
        if (ref == Match::EntityRef::None) continue;
        const Match::Actor* actor = frame.GetActor(Match::EntityRefActor(ref));
        if (actor != nullptr && ViewIsLocalPlayer(*actor)) return actor;
    }
    return nullptr;
}

bool ActorView::SeenFromLocalBush(Match::Frame& frame, const Match::Actor& actor) {
    const Match::Actor* local = localPlayerActor();
    const Match::ActorData* data = actor.Fields.actorData(frame);
    if (local == nullptr || !local->Fields.hideInBush || data == nullptr) return false;
    return Lockstep::FPVector2::Distance(local->Transform2D.Position, actor.Transform2D.Position) <=
           data->distanceOfViewInBush;
}

void ActorView::SetHideColor(const Engine::Color& color) {
    hideModifier.SetColor(HideColorProperty, color);
    if (Engine::SkinnedMeshRenderer* mesh = characterMesh.Get()) mesh->SetPropertyBlock(&hideModifier);
}

void ActorView::SetRoomVisibility(bool value) {
    roomLogicVisibility = value;
    SwitchVisibility();
}

bool ActorView::ActorsAreInSameRoom(const Match::Actor& first, const Match::Actor& second) {
    if (first.Fields.isInExterior || second.Fields.isInExterior) return BothOutside(first, second);
    for (int32_t i = 0; i < Match::ActorFields::roomsSize; ++i) {
        const Match::EntityRef& room = *first.Fields.rooms(i);
        if (room == Match::EntityRef::None) continue;
        for (int32_t j = 0; j < Match::ActorFields::roomsSize; ++j)
            if (*second.Fields.rooms(j) == room) return true;
    }
    return false;
}

// ---- Hiding places ----

void ActorView::RefreshHideVisibility(const Match::EntityRef& actorRef) {
    if (!IsOwn(actorRef)) return;
    const Match::Actor* actor = Actor();
    if (actor == nullptr) return;
    hideLogicVisibility = actor->Fields.hiddingPlace == Match::EntityRef::None;
    SwitchVisibility();
}

void ActorView::OnActorHidden(const Match::EventOnActorHidden& e) { RefreshHideVisibility(e.actor()); }

void ActorView::OnActorUnhidden(const Match::EventOnActorUnhidden& e) { RefreshHideVisibility(e.actor()); }

// ---- Bushes ----

void ActorView::OnActorEnterInBush(const Match::EventOnActorEnterInBush& e) {
    if (!IsOwn(e.actor())) return;
    isInABush = true;
    // Only the local player sees his own character tinted; others simply lose sight of it.
    if (isLocal) SetHideColor(hideColor);
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    bushLogicVisibility = SeenFromLocalBush(*frame, *actor);
    SwitchVisibility();
}

void ActorView::OnActorExitABush(const Match::EventOnActorExitABush& e) {
    if (!IsOwn(e.actor())) return;
    SetHideColor(Engine::Color::white());
    bushLogicVisibility = true;
    isInABush = false;
    SwitchVisibility();
}

// ---- Rooms ----

bool ActorView::ShowWhenBothOutside(const Match::Actor* first, const Match::Actor& second) {
    if (first == nullptr || !BothOutside(*first, second)) return false;
    SetRoomVisibility(true);
    return true;
}

void ActorView::OnRoomEnter(const Match::EventOnRoomEnter& e) {
    const VisRoomEvent event = VisFetch(e.actor(), e.room());
    if (event.actor == nullptr) return;
    if (ViewIsLocalPlayer(*event.actor)) {
        // The local player walked in: every actor the room lists comes into sight. His own
        // view has nothing to do.
        if (IsOwn(e.actor())) return;
        const Match::Actor* own = Actor();
        if (own == nullptr || ShowWhenBothOutside(own, *event.actor)) return;
        if (event.room != nullptr && VisRoomLists(*event.room, own->EntityRef())) {
            UserData::EOGinfo.roomID = event.room->Fields.roomDataIndex;
            SetRoomVisibility(true);
        }
        return;
    }
    // This actor walked in: it comes into sight when the local player is in that room.
    if (!IsOwn(e.actor()) || ShowWhenBothOutside(localPlayerActor(), *event.actor)) return;
    int32_t slot = 0;
    if (event.room != nullptr && NextLocalPlayerIn(*event.frame, *event.room, slot) != nullptr) {
        UserData::EOGinfo.roomID = event.room->Fields.roomDataIndex;
        SetRoomVisibility(true);
    }
}

void ActorView::OnRoomExit(const Match::EventOnRoomExit& e) {
    const VisRoomEvent event = VisFetch(e.actor(), e.room());
    if (event.actor == nullptr) return;
    if (ViewIsLocalPlayer(*event.actor)) {
        // The local player walked out: the actors of that room he no longer shares a room
        // with go out of sight.
        const Match::Actor* own = Actor();
        if (own == nullptr || ShowWhenBothOutside(own, *event.actor)) return;
        if (!win && event.room != nullptr && VisRoomLists(*event.room, own->EntityRef()) &&
            !ActorsAreInSameRoom(*event.actor, *own))
            SetRoomVisibility(false);
        return;
    }
    // This actor walked out: it goes out of sight when it left the local player behind.
    if (!IsOwn(e.actor()) || ShowWhenBothOutside(localPlayerActor(), *event.actor)) return;
    if (win || event.room == nullptr) return;
    for (int32_t slot = 0; const Match::Actor* player = NextLocalPlayerIn(*event.frame, *event.room, slot);) {
        if (!ActorsAreInSameRoom(*event.actor, *player)) {
            SetRoomVisibility(false);
            return;
        }
    }
}

}  // namespace Game
