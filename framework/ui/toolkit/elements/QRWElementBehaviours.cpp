// The behaviours of elements (see QRWElement.h).
#include <string>
#include <unordered_map>

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {

namespace {

// Attaches behaviours to an element by class name, runs their hooks and takes them off again. A
// name is resolved to a registered type through a cache, then made either as a component on the
// scene object or, for classes with a remap, as a shared fast object; both kinds share one list in
// the order they were added. InitBehaviours fills that list from the object's components and then
// the models, and hands over the element before the other hooks are due. Hooks run inside a
// counted pass, and the list refuses changes while a pass is open.
struct NameHash {
    using is_transparent = void;
    // With is_transparent and equal_to<>, this lets the map be searched by string_view without
    // building a string. It relies on the standard's promise that a string and a string_view of
    // the same characters hash alike.
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using BehaviourTypes = std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>>;

// Behaviour classes by every name they were asked for.
BehaviourTypes& Cache() {
    static BehaviourTypes types;
    return types;
}

const std::string kClickScale = "Behaviors.ClickScale";
const std::string kClickScaleFast = "Behaviors.ClickScaleFast";

// The component classes made as a fast class instead, by full name.
const std::unordered_map<std::string, std::string>& Remaps() {
    static const std::unordered_map<std::string, std::string> remaps = {{kClickScale, kClickScaleFast}};
    return remaps;
}

// The fast stand-in of a behaviour class; nullptr when it has none (or it is not registered).
const TypeInfo* ReplacementOf(const TypeInfo* type) {
    if (!type) return nullptr;
    // The key is the full name of the resolved type, so a class asked for by its short name is
    // remapped too.
    auto it = Remaps().find(type->FullName());
    return it == Remaps().end() ? nullptr : QRWElement::GetOrRegisterBehaviorType(it->second);
}

// Compares the dynamic class, so an instance of a class derived from the given type does not
// match. A type without a C++ type matches nothing.
bool IsExactly(const QRWAbstractBehaviourInterface& behaviour, const TypeInfo* type) {
    return type->CppType() && typeid(behaviour) == *type->CppType();
}

}  // namespace

// An entry holds one of two kinds, and the fast one is looked at first. The result can be null for
// a component entry, which is why the loops over the list test it before use.
QRWAbstractBehaviourInterface* QRWElement::BehaviourEntry::Get() const {
    if (fast) return fast.get();
    return component.Get();
}

// ---- Lookup -------------------------------------------------------------------------------------

const TypeInfo* QRWElement::GetOrRegisterBehaviorType(const std::string& behaviourName) {
    BehaviourTypes& cache = Cache();
    if (auto it = cache.find(behaviourName); it != cache.end()) return it->second;
    std::string other;
    const TypeInfo* type = nullptr;
    // Both branches ask the registry for the prefixed name; they differ in which spelling is left
    // over as the alias. A name given with the prefix gets its short form as alias, a short name
    // gets the prefixed form.
    if (behaviourName.starts_with(behaviorsNamespace)) {
        other = behaviourName.substr(behaviorsNamespace.size());
        type = TypeRegistry::Instance().GetType(behaviourName);
    } else {
        other = std::string(behaviorsNamespace) + behaviourName;
        type = TypeRegistry::Instance().GetType(other);
    }
    // Only hits are cached, under both spellings. A name that fails now is looked up again next
    // time, so a type registered later is still found.
    if (type) {
        cache.emplace(behaviourName, type);
        cache.emplace(std::move(other), type);
    }
    return type;
}

// Reads the cache and never asks the registry, so null means that the name has not been resolved
// yet, not that no such class exists.
const TypeInfo* QRWElement::CachedBehaviorType(std::string_view behaviourName) {
    const BehaviourTypes& cache = Cache();
    auto it = cache.find(behaviourName);
    return it == cache.end() ? nullptr : it->second;
}

QRWAbstractBehaviourInterface* QRWElement::GetQRWBehavior(const TypeInfo* behaviourType) const {
    if (!behaviourType) return nullptr;
    // Searches from the newest entry back, so with two behaviours of the same class the one added
    // last is returned.
    for (auto it = _behaviours.rbegin(); it != _behaviours.rend(); ++it)
        if (QRWAbstractBehaviourInterface* b = it->Get(); b && IsExactly(*b, behaviourType)) return b;
    return nullptr;
}

std::vector<QRWAbstractBehaviourInterface*> QRWElement::QRWBehaviors() const {
    std::vector<QRWAbstractBehaviourInterface*> live;
    for (const BehaviourEntry& entry : _behaviours)
        if (QRWAbstractBehaviourInterface* b = entry.Get()) live.push_back(b);
    return live;
}

// ---- Adding -------------------------------------------------------------------------------------

void QRWElement::CheckBehavioursCanChange() const {
    // A count rather than a flag, because a hook may start another pass on the same element;
    // changes are allowed again once the outermost pass has ended. Throwing here keeps the list
    // from growing or shrinking under a running loop.
    if (_behaviourPasses > 0)
        throw Base::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute (a behaviour of " +
            _id.value_or("null") + " was added or removed inside a behaviour hook).");
}

void QRWElement::AppendComponentBehaviour(QRWAbstractBehaviour* behaviour) {
    _behaviours.push_back({Engine::MakeHandle(behaviour), nullptr});
}

// Makes and lists the behaviour without running any hook on it. InitBehaviours sets the element
// and calls OnCreated in its own pass afterwards.
std::shared_ptr<QRWAbstractBehaviourFast> QRWElement::AddBehaviourFastFromType(const TypeInfo* behaviourType) {
    if (!behaviourType) throw Base::ArgumentNullException("behaviourType");
    CheckBehavioursCanChange();
    std::shared_ptr<QRWAbstractBehaviourFast> behaviour =
        behaviourType->CreateInstance().AsShared<QRWAbstractBehaviourFast>();
    _behaviours.push_back({nullptr, behaviour});
    // Keeps a direct pointer to the latest fast click scale next to the list. The removal methods
    // clear it when that very object goes, so the two have to be changed together.
    if (behaviourType == GetOrRegisterBehaviorType(kClickScaleFast)) behaviorClickScaleFast = behaviour;
    return behaviour;
}

void QRWElement::AddBehaviour(const std::string& behaviourName) {
    const TypeInfo* type = GetOrRegisterBehaviorType(behaviourName);
    if (!type) {
        Log::Error("Could not create QRWBehaviour " + behaviourName);
        return;
    }
    // Comes after the name check, so an unknown name inside a hook is logged, while a known one
    // throws.
    CheckBehavioursCanChange();
    // The remap is tried before the scene object is needed, so "Behaviors.ClickScale" becomes a
    // "Behaviors.ClickScaleFast" entry even on an element that has no scene object. If the fast
    // class is not registered, the component is made as usual.
    if (const TypeInfo* replacement = ReplacementOf(type)) {
        AddBehaviourFastFromType(replacement);
        return;
    }
    Engine::GameObject* o = SceneObject();
    // Leaves without a log entry when there is no scene object or the type is not a
    // QRWAbstractBehaviour component.
    if (!o || !type->CppType() || !TypeOf<QRWAbstractBehaviour>()->IsAssignableFrom(type)) return;
    auto* behaviour = dynamic_cast<QRWAbstractBehaviour*>(o->AddComponent(*type->CppType()));
    if (behaviour) AppendComponentBehaviour(behaviour);
}

// Appends to the list without clearing it or looking for duplicates, so a second call would list
// the same components again.
void QRWElement::InitBehaviours() {
    CheckBehavioursCanChange();
    if (Engine::GameObject* o = SceneObject()) {
        for (QRWAbstractBehaviour* component : o->GetComponents<QRWAbstractBehaviour>()) {
            // A component already on its way out may still be returned by the object; listing it
            // would bring it back into the passes.
            if (component->IsDestroyScheduled()) continue;
            const TypeInfo* replacement = ReplacementOf(TypeRegistry::Instance().Find(typeid(*component)));
            if (!replacement) {
                AppendComponentBehaviour(component);
                continue;
            }
            // The fast object takes its settings from the component, so InitFrom has to come
            // before the component is destroyed.
            AddBehaviourFastFromType(replacement)->InitFrom(*component);
            Engine::Object::Destroy(component);
        }
    }
    for (const std::shared_ptr<QRWBehaviorModel>& model : QRWBehaviorsModels)
        if (model) AddBehaviour(model->Type.value_or(""));
    // Null when no shared_ptr owns the element yet, as in its constructor; the behaviours would
    // then be given a null element.
    const std::shared_ptr<QRWElement> self = weak_from_this().lock();
    // Starts after the list is complete, so OnCreated of the first behaviour can already find the
    // later ones. Those later ones have not had their element set at that moment.
    RunBehaviourPass([&self](QRWAbstractBehaviourInterface& b) {
        b.SetElement(self);
        b.OnCreated();
    });
}

// ---- Passes -------------------------------------------------------------------------------------

template <class Hook>
void QRWElement::RunBehaviourPass(Hook&& hook) {
    // Counts the pass down in its destructor, so a hook that throws does not leave the list locked
    // for good.
    struct Pass {
        int& passes;
        explicit Pass(int& p) : passes(p) { ++passes; }
        ~Pass() { --passes; }
    } pass(_behaviourPasses);
    // The list cannot change during the pass; entries are read by index all the same.
    for (std::size_t i = 0; i < _behaviours.size(); ++i)
        if (QRWAbstractBehaviourInterface* b = _behaviours[i].Get()) hook(*b);
}

void QRWElement::OnInitBehaviours() {
    RunBehaviourPass([](QRWAbstractBehaviourInterface& b) { b.OnInit(); });
}

void QRWElement::UpdateBehaviours() {
    if (_behaviours.empty()) return;
    RunBehaviourPass([](QRWAbstractBehaviourInterface& b) { b.UpdateBehaviour(); });
}

// Runs the hook only; the entries stay in the list.
void QRWElement::DestroyBehaviours() {
    RunBehaviourPass([](QRWAbstractBehaviourInterface& b) { b.DestroyBehaviour(); });
}

// ---- Removing -----------------------------------------------------------------------------------

void QRWElement::RemoveBehaviour(QRWAbstractBehaviour* behaviour) {
    if (!behaviour) return;
    CheckBehavioursCanChange();
    for (auto it = _behaviours.begin(); it != _behaviours.end(); ++it) {
        // Fast entries are passed over first, since their component side is null and belongs to
        // the other removal method.
        if (it->fast || it->component.Get() != behaviour) continue;
        _behaviours.erase(it);
        Engine::Object::Destroy(behaviour);
        return;
    }
}

void QRWElement::RemoveBehaviourFast(QRWAbstractBehaviourFast* behaviour) {
    if (!behaviour) return;
    CheckBehavioursCanChange();
    for (auto it = _behaviours.begin(); it != _behaviours.end(); ++it) {
        if (it->fast.get() != behaviour) continue;
        // Held until its DestroyBehaviour has returned.
        const std::shared_ptr<QRWAbstractBehaviourFast> keep = it->fast;
        if (behaviorClickScaleFast == keep) behaviorClickScaleFast.reset();
        // The entry goes before the hook runs, so DestroyBehaviour sees a list without this
        // behaviour. No pass is open here, so the hook may change the list; the method returns
        // without touching the iterator again.
        _behaviours.erase(it);
        keep->DestroyBehaviour();
        return;
    }
}

void QRWElement::RemoveBehaviours(const std::string& behaviourName) {
    const TypeInfo* type = GetOrRegisterBehaviorType(behaviourName);
    if (!type) {
        Log::Error("Trying to remove unknown type " + behaviourName);
        return;
    }
    RemoveBehaviours(type);
}

void QRWElement::RemoveBehaviours(const TypeInfo* behaviourType) {
    if (!behaviourType) return;
    CheckBehavioursCanChange();
    // Walks backwards because an erase shifts just the entries behind it, which have been visited.
    // With A, B, A and type A, index 2 is erased, 1 is kept and 0 is erased. Testing before the
    // decrement ends the unsigned index at 0 and skips an empty list.
    for (std::size_t i = _behaviours.size(); i-- > 0;) {
        BehaviourEntry& entry = _behaviours[i];
        QRWAbstractBehaviourInterface* b = entry.Get();
        if (!b || !IsExactly(*b, behaviourType)) continue;
        // Copied, not referenced: after the erase, entry no longer refers to this behaviour, and
        // the copy keeps the object alive through DestroyBehaviour.
        if (std::shared_ptr<QRWAbstractBehaviourFast> fast = entry.fast) {
            if (behaviorClickScaleFast == fast) behaviorClickScaleFast.reset();
            _behaviours.erase(_behaviours.begin() + static_cast<std::ptrdiff_t>(i));
            fast->DestroyBehaviour();
        } else {
            // Read before the erase for the same reason.
            QRWAbstractBehaviour* component = entry.component.Get();
            _behaviours.erase(_behaviours.begin() + static_cast<std::ptrdiff_t>(i));
            Engine::Object::Destroy(component);
        }
    }
}

}  // namespace Framework::QuorWin
