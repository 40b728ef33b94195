/*
 * Keeps an animator's parameters, layer weights, cross-fade requests and state behaviours as plain
 * data. The overloads taking a name hash the text first, then join the overloads taking a hash in
 * Find, which searches _values by hash and type. Small static helpers act on what Find returns and
 * accept nullptr, so a missing parameter needs no check in the setters and getters. A parameter
 * has to be added before it can be set or read. Attached behaviours wait until NotifyState calls
 * them.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

// Hashes with the standard CRC-32, so "123456789" gives 0xCBF43926, returned as the int
// -873187034. Negative hashes are normal, and the empty text hashes to 0.
int Animator::StringToHash(std::string_view name) {
    // CRC-32 (reflected, polynomial 0xEDB88320) of the text's bytes.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name) {
        crc ^= c;
        // The term 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type) {
    // The hash is taken before the name is moved into _parameters below.
    const int hash = StringToHash(name);
    // Duplicates are judged by hash alone. Adding a known name with another type keeps the first
    // type and the current value.
    for (const Value& v : _values)
        if (v.hash == hash) return;
    _parameters.push_back({std::move(name), hash, type});
    // Both vectors grow together, which keeps _values in step with _parameters. The value starts
    // as 0, false and no sets.
    _values.push_back({hash, type});
}

// Shares the const search; the cast only gives back the write access that this non-const object
// already had.
Animator::Value* Animator::Find(int hash, AnimatorControllerParameterType type, std::string_view name) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(hash, type, name));
}

const Animator::Value* Animator::Find(int hash, AnimatorControllerParameterType type, std::string_view name) const {
    // The type must match too: reading a Bool through GetFloat finds nothing, warns as if the
    // parameter were absent and answers 0.
    for (const Value& v : _values)
        if (v.hash == hash && v.type == type) return &v;
    WarnMissing(hash, name);
    return nullptr;
}

// Remembers reported hashes in _warned, which is mutable because the const getters come here as
// well. Hash and type are not told apart here, so one warning for a hash also silences later ones
// for another type. Without a name the message shows the hash in decimal.
void Animator::WarnMissing(int hash, std::string_view name) const {
    if (std::find(_warned.begin(), _warned.end(), hash) != _warned.end()) return;
    _warned.push_back(hash);
    Debug::LogWarning("Parameter '" + (name.empty() ? std::to_string(hash) : std::string(name)) + "' does not exist.",
                      this);
}

namespace {
using Type = AnimatorControllerParameterType;
}

void Animator::SetTrigger(std::string_view name) { Fire(Find(StringToHash(name), Type::Trigger, name)); }
void Animator::SetTrigger(int hash) { Fire(Find(hash, Type::Trigger)); }
// Clears the flag but leaves the number of sets: set, reset, set gives a TriggerCount of 2.
void Animator::ResetTrigger(std::string_view name) { Unset(Find(StringToHash(name), Type::Trigger, name)); }
void Animator::ResetTrigger(int hash) { Unset(Find(hash, Type::Trigger)); }
bool Animator::IsTriggerSet(int hash) const { return Flag(Find(hash, Type::Trigger)); }
int Animator::TriggerCount(std::string_view name) const { return Sets(Find(StringToHash(name), Type::Trigger, name)); }
int Animator::TriggerCount(int hash) const { return Sets(Find(hash, Type::Trigger)); }

void Animator::SetBool(std::string_view name, bool value) { SetFlag(Find(StringToHash(name), Type::Bool, name), value); }
void Animator::SetBool(int hash, bool value) { SetFlag(Find(hash, Type::Bool), value); }
bool Animator::GetBool(std::string_view name) const { return Flag(Find(StringToHash(name), Type::Bool, name)); }
bool Animator::GetBool(int hash) const { return Flag(Find(hash, Type::Bool)); }

void Animator::SetFloat(std::string_view name, float value) { SetNumber(Find(StringToHash(name), Type::Float, name), value); }
void Animator::SetFloat(int hash, float value) { SetNumber(Find(hash, Type::Float), value); }
float Animator::GetFloat(std::string_view name) const { return Number(Find(StringToHash(name), Type::Float, name)); }
float Animator::GetFloat(int hash) const { return Number(Find(hash, Type::Float)); }

void Animator::SetInteger(std::string_view name, int value) {
    SetNumber(Find(StringToHash(name), Type::Int, name), static_cast<float>(value));
}
void Animator::SetInteger(int hash, int value) { SetNumber(Find(hash, Type::Int), static_cast<float>(value)); }
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Number(Find(StringToHash(name), Type::Int, name)));
}
int Animator::GetInteger(int hash) const { return static_cast<int>(Number(Find(hash, Type::Int))); }

// Counts below 1 become 1, so the base layer and its weight survive. Shrinking drops weights for
// good: going from 3 layers to 1 and back to 3 leaves layers 1 and 2 at weight 0.
void Animator::SetLayerCount(int count) { _layerWeights.resize(static_cast<std::size_t>(std::max(count, 1)), 0.0f); }

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= layerCount()) return;
    _layerWeights[static_cast<std::size_t>(layerIndex)] = weight;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return _layerWeights[static_cast<std::size_t>(layerIndex)];
}

// Appends to the record without checking that the state or the layer exists.
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    _crossFades.push_back({std::string(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset});
}

void Animator::NotifyState(AnimatorStateEvent moment, std::string_view stateName, int layerIndex) {
    const int hash = StringToHash(stateName);
    const AnimatorStateInfo info{hash, hash, 0, 1};
    for (const AttachedBehaviour& entry : _behaviours) {
        // Behaviours are matched by the exact text of the state name, not by its hash.
        if (entry.state != stateName) continue;
        StateMachineBehaviour* b = entry.behaviour.get();
        switch (moment) {
            case AnimatorStateEvent::Enter: b->OnStateEnter(this, info, layerIndex); break;
            case AnimatorStateEvent::Update: b->OnStateUpdate(this, info, layerIndex); break;
            case AnimatorStateEvent::Exit: b->OnStateExit(this, info, layerIndex); break;
            case AnimatorStateEvent::Move: b->OnStateMove(this, info, layerIndex); break;
            case AnimatorStateEvent::IK: b->OnStateIK(this, info, layerIndex); break;
            case AnimatorStateEvent::MachineEnter: b->OnStateMachineEnter(this, hash); break;
            case AnimatorStateEvent::MachineExit: b->OnStateMachineExit(this, hash); break;
        }
    }
}

namespace {

// Tests a child, then its whole subtree, before the next sibling. With children A and Hand, where
// A also holds a Hand, the one under A is found. The starting transform itself is not tested.
Transform* AnimatorFindBone(Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = AnimatorFindBone(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Animator::SetBoneName(HumanBodyBones bone, std::string name) {
    (bone == HumanBodyBones::LeftHand ? _leftHand : _rightHand) = std::move(name);
}

// Searches anew on each call, so a renamed or moved object is taken into account at once.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const std::string& name = bone == HumanBodyBones::LeftHand ? _leftHand : _rightHand;
    if (name.empty()) return nullptr;
    return AnimatorFindBone(const_cast<Animator*>(this)->transform(), name);
}

std::unique_ptr<Component> Animator::Clone() const {
    // The copy also starts with an empty _warned, so it reports missing parameters again by
    // itself.
    auto copy = std::make_unique<Animator>();
    copy->_cullingMode = _cullingMode;
    copy->_parameters = _parameters;
    copy->_values = _values;
    copy->_layerWeights = _layerWeights;
    copy->_leftHand = _leftHand;
    copy->_rightHand = _rightHand;
    // A behaviour whose Clone gives null is left out; the others keep their order and state names.
    for (const AttachedBehaviour& entry : _behaviours)
        if (auto cloned = entry.behaviour->Clone()) copy->_behaviours.push_back({entry.state, std::move(cloned)});
    return copy;
}

}  // namespace Engine
