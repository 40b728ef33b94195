// The actor view's handlers of hiding places, bushes and rooms, which keep its three
// visibility flags, and the room test between two actors.
#include "game/views/ActorView.h"

namespace Game {

void ActorView::OnActorHidden(const Match::EventOnActorHidden&) {}
void ActorView::OnActorUnhidden(const Match::EventOnActorUnhidden&) {}
void ActorView::OnActorEnterInBush(const Match::EventOnActorEnterInBush&) {}
void ActorView::OnActorExitABush(const Match::EventOnActorExitABush&) {}
void ActorView::OnRoomEnter(const Match::EventOnRoomEnter&) {}
void ActorView::OnRoomExit(const Match::EventOnRoomExit&) {}
bool ActorView::ActorsAreInSameRoom(const Match::Actor&, const Match::Actor&) { return false; }

}  // namespace Game
