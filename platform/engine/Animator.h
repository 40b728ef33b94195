#pragma once
// An animator: nothing is animated here. It records what it is told and answers from that:
// its culling mode (what it still does while none of its renderers is seen), the parameters
// of its controller (by name and by name hash: floats, integers, bools and triggers, with
// their current values and how many times each trigger was set), its layers' weights, the
// cross-fades it was asked for, and the behaviours attached to its states, which the host of
// the animation calls through NotifyState. Its hand bones are objects of its own hierarchy,
// named in its avatar: GetBoneTransform finds the first one of that name below the
// animator's object (depth first), or none. Copies take the settings, the parameters with
// their values, the layers, the bone names and copies of the behaviours along; not the
// cross-fade record.
//
// Setting or reading a parameter the controller lacks does nothing (a read gives the
// default) and logs the warning "Parameter '<name>' does not exist." once per name hash.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/StateMachineBehaviour.h"

namespace Engine {

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// The bones an animator's avatar names (the hands only).
enum class HumanBodyBones { LeftHand = 17, RightHand = 18 };

class Transform;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
};

// The moments at which state behaviours are called.
enum class AnimatorStateEvent { Enter, Update, Exit, Move, IK, MachineEnter, MachineExit };

struct AnimatorCrossFade {
    std::string stateName;
    float normalizedTransitionDuration = 0;
    int layer = -1;
    float normalizedTimeOffset = 0;
};

class Animator final : public Behaviour {
public:
    // The hash of a parameter or state name (the same for the same text in every run).
    static int StringToHash(std::string_view name);

    AnimatorCullingMode cullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode value) { _cullingMode = value; }

    // ---- The controller's parameters ----
    // Adds a parameter to the controller (a name it has already is left as it is).
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
    int parameterCount() const { return static_cast<int>(_parameters.size()); }

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Whether the trigger is set and not reset since; how many times it was set.
    bool IsTriggerSet(int hash) const;
    int TriggerCount(int hash) const;
    int TriggerCount(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;

    // ---- Layers ----
    // An animator has one layer (the base, weight 1) unless given more (new ones weigh 0).
    void SetLayerCount(int count);
    int layerCount() const { return static_cast<int>(_layerWeights.size()); }
    // A layer out of range is ignored (its weight reads 0).
    void SetLayerWeight(int layerIndex, float weight);
    float GetLayerWeight(int layerIndex) const;

    // ---- States ----
    // Records a cross-fade to the named state (layer -1: the state's own layer).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    const std::vector<AnimatorCrossFade>& crossFades() const { return _crossFades; }

    // Attaches a behaviour to the named state (or sub-state machine) and returns it.
    template <class T, class... Args>
    T* AddStateBehaviour(std::string stateName, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* behaviour = owned.get();
        _behaviours.push_back({std::move(stateName), std::move(owned)});
        return behaviour;
    }
    // The first behaviour of type T, or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& entry : _behaviours)
            if (auto* t = dynamic_cast<T*>(entry.behaviour.get())) return t;
        return nullptr;
    }
    // The host's report of a moment of the named state: calls that callback of every
    // behaviour attached to the state, in the order they were attached. The state info
    // carries the state's name hashes; a machine callback gets the state's hash as the
    // machine's path hash.
    void NotifyState(AnimatorStateEvent moment, std::string_view stateName, int layerIndex = 0);

    // ---- Bones ----
    // Names the object of the animator's hierarchy that is that bone; an empty name, none.
    void SetBoneName(HumanBodyBones bone, std::string name);
    // The bone's object below the animator's object; null when unnamed or not found.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    std::unique_ptr<Component> Clone() const override;

private:
    struct Value {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float number = 0;  // float and int values
        bool flag = false; // bool values and set triggers
        int sets = 0;      // triggers: times set
    };
    struct AttachedBehaviour {
        std::string state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    // The parameter of that hash and type; nullptr (and the warning, named by `name` or else
    // by the hash) when the controller has none.
    Value* Find(int hash, AnimatorControllerParameterType type, std::string_view name = {});
    const Value* Find(int hash, AnimatorControllerParameterType type, std::string_view name = {}) const;
    void WarnMissing(int hash, std::string_view name) const;
    // What the setters and getters do with a found parameter (nothing with nullptr).
    static void Fire(Value* v) {
        if (v != nullptr) v->flag = true, ++v->sets;
    }
    static void Unset(Value* v) {
        if (v != nullptr) v->flag = false;
    }
    static void SetFlag(Value* v, bool value) {
        if (v != nullptr) v->flag = value;
    }
    static void SetNumber(Value* v, float value) {
        if (v != nullptr) v->number = value;
    }
    static bool Flag(const Value* v) { return v != nullptr && v->flag; }
    static int Sets(const Value* v) { return v != nullptr ? v->sets : 0; }
    static float Number(const Value* v) { return v != nullptr ? v->number : 0.0f; }

    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<Value> _values;  // one per parameter, in the same order
    std::vector<float> _layerWeights{1.0f};
    std::vector<AnimatorCrossFade> _crossFades;
    std::vector<AttachedBehaviour> _behaviours;
    mutable std::vector<int> _warned;
    std::string _leftHand;
    std::string _rightHand;
};

}  // namespace Engine
