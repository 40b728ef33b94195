// The actor view's handlers of rolls, heal and shield packs, hits, deaths, kills, kill
// counters and the cops' revenge.
#include "game/views/ActorView.h"

namespace Game {

void ActorView::OnRoll(const Match::EventOnActorRoll&) {}
void ActorView::OnActorUsedAmeliorator(const Match::EventOnActorUsedAmeliorator&) {}
void ActorView::OnActorCanceledAmeliorator(const Match::EventOnActorCanceledAmeliorator&) {}
void ActorView::OnActorAmeliorated(const Match::EventOnActorAmeliorated&) {}
void ActorView::OnActorDamaged(const Match::EventOnActorDamaged&) {}
void ActorView::OnActorDied(const Match::EventOnActorDied&) {}
void ActorView::OnActorFragged(const Match::EventOnActorFragged&) {}
void ActorView::OnKillNumberChanged(const Match::EventOnKillNumberChanged&) {}
void ActorView::OnCopKillNumberChanged(const Match::EventOnCopKillNumberChanged&) {}
void ActorView::OnCopRevenge(const Match::EventOnCopRevenge&) {}

}  // namespace Game
