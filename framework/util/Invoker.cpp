/*
 * Schedules delayed actions as tweens and keeps the pending ones per invoker, so that they can be
 * paused, resumed, killed or completed together. Invoke adds a tween to the invoker's list and the
 * invoker to a shared static set; when the delay ends, the tween's callback goes through Fire,
 * which takes the tween off the list and runs the action. An invoker leaves the set when its list
 * empties after an action, or through Leave.
 */
#include "framework/util/Invoker.h"

#include <algorithm>

#include "core/Log.h"
#include "core/util/HashSetHelper.h"
#include "platform/tween/Tweens.h"

namespace Framework::Game {

namespace {

// What a scheduled call keeps: its invoker, its action and its tween (set once made).
struct CallRecord {
    Invoker* invoker = nullptr;
    Action action;
    // Raw pointer, used just for identity in Fire; the record takes no ownership of the tween
    // whose callback holds it.
    const Tween::Tweener* handle = nullptr;
};

}  // namespace

std::unordered_set<Invoker*>& Invoker::instances() {
    static std::unordered_set<Invoker*> set;
    return set;
}

int Invoker::NextUID() {
    static int globalUID = 0;
    return globalUID++;
}

Invoker::Invoker() : UID(NextUID()) {}

Invoker::Invoker(std::string id) : objectId(std::move(id)), UID(NextUID()) {}

// Pending callbacks keep a raw pointer to this invoker, so they are killed before it goes away.
Invoker::~Invoker() { ForceKillAll(); }

Tween::TweenerPtr Invoker::Invoke(float delay, Action del) {
    auto record = std::make_shared<CallRecord>();
    record->invoker = this;
    record->action = std::move(del);
    Tween::TweenerPtr tween = Tween::Tweens::DelayedCall(
        delay, [record] { record->invoker->Fire(record->handle, record->action); }, false);
    // Filled in afterwards because the callback has to be built before its tween exists; both
    // share the record.
    record->handle = tween.get();
    _tweeners.push_back(tween);
    instances().insert(this);
    // A call scheduled during a pause waits for Resume like the others.
    if (_paused) tween->Pause();
    return tween;
}

void Invoker::Fire(const Tween::Tweener* handle, const Action& action) {
    auto it = std::find_if(_tweeners.begin(), _tweeners.end(),
                           [handle](const Tween::TweenerPtr& t) { return t.get() == handle; });
    if (it == _tweeners.end()) {
        Log::WarningCategory("Invoker",
                             "Unexpected Invoker behaviour: a delayed call of {0} fired but is no longer pending. "
                             "Please report this case.",
                             GetUID());
        return;
    }
    // Removed before the action runs, so an action that calls KillAll or Invoke sees a list
    // without the call being run.
    _tweeners.erase(it);
    // The invoker leaves the set once its last call has run, also when the action fails;
    // an action that schedules a new call keeps it in.
    struct AfterAction {
        Invoker* invoker;
        // Expires if the action destroys the invoker; tested first, so the destructor then leaves
        // the dangling pointer alone.
        std::weak_ptr<bool> alive;
        ~AfterAction() {
            if (!alive.expired() && invoker->_tweeners.empty()) instances().erase(invoker);
        }
    } after{this, _alive};
    if (action) action();
}

void Invoker::Pause() {
    _paused = true;
    for (const Tween::TweenerPtr& t : _tweeners) t->Pause();
}

void Invoker::Resume() {
    _paused = false;
    for (const Tween::TweenerPtr& t : _tweeners)
        if (!t->IsComplete()) t->PlayForward();
}

void Invoker::KillAll() {
    for (const Tween::TweenerPtr& t : _tweeners)
        if (!t->IsComplete()) t->Kill();
    Leave();
}

void Invoker::ForceKillAll() {
    for (const Tween::TweenerPtr& t : _tweeners) t->Kill();
    Leave();
}

void Invoker::CompleteAll() {
    for (const Tween::TweenerPtr& t : _tweeners)
        if (!t->IsComplete()) t->Complete();
    Leave();
}

void Invoker::Leave() {
    _tweeners.clear();
    instances().erase(this);
}

std::string Invoker::GetUID() const {
    if (objectId.empty()) return "Invoker_" + std::to_string(UID);
    // With id "door" and UID 3 this gives "Invoker-door-3"; without an id, "Invoker_3".
    return "Invoker-" + objectId + "-" + std::to_string(UID);
}

void Invoker::Reset() {
    // Iterates over a copy because KillAll erases each invoker from the set.
    const std::vector<Invoker*> members(instances().begin(), instances().end());
    for (Invoker* invoker : members) invoker->KillAll();
    instances().clear();
}

Array<Invoker*> Invoker::GetInstances() { return *HashSetHelper::ToArray(&instances()); }

}  // namespace Framework::Game
