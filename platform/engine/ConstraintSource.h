#pragma once
// Constraints: components that would move or turn their object after the sources it follows,
// each source weighted. Nothing is solved here: a constraint records its sources, its weight
// and whether it is active, which copies take along.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Engine {

// One followed transform and its weight; the transform reads nullptr once its object is gone.
class ConstraintSource {
public:
    ConstraintSource() = default;
    ConstraintSource(const Transform* source, float weight)
        : _source(source != nullptr ? source->gameObject() : nullptr), weight(weight) {}

    Transform* sourceTransform() const {
        GameObject* o = _source.Get();
        return o != nullptr ? o->transform() : nullptr;
    }
    void SetSourceTransform(const Transform* source) {
        _source = Handle<GameObject>(source != nullptr ? source->gameObject() : nullptr);
    }

private:
    Handle<GameObject> _source;

public:
    float weight = 0;
};

// What every constraint kind records.
class SourcedConstraint : public Behaviour {
public:
    bool constraintActive() const { return _active; }
    void SetConstraintActive(bool value) { _active = value; }
    float weight() const { return _weight; }
    void SetWeight(float value) { _weight = value; }

    int sourceCount() const { return static_cast<int>(_sources.size()); }
    const std::vector<ConstraintSource>& sources() const { return _sources; }
    // Replaces the sources with the list's.
    void SetSources(const std::vector<ConstraintSource>& sources) { _sources = sources; }
    // Appends a source and returns its index.
    int AddSource(const ConstraintSource& source) {
        _sources.push_back(source);
        return sourceCount() - 1;
    }
    void RemoveSource(int index) {
        if (index >= 0 && index < sourceCount()) _sources.erase(_sources.begin() + index);
    }

protected:
    SourcedConstraint() = default;
    template <class T>
    std::unique_ptr<Component> CloneAs() const {
        auto copy = std::make_unique<T>();
        copy->_active = _active;
        copy->_weight = _weight;
        copy->_sources = _sources;
        return copy;
    }

private:
    bool _active = true;
    float _weight = 1;
    std::vector<ConstraintSource> _sources;
};

// Keeps the object placed as if it were a child of its sources.
class ParentConstraint final : public SourcedConstraint {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<ParentConstraint>(); }
};

// Keeps the object's forward axis pointed at its sources.
class LookAtConstraint final : public SourcedConstraint {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<LookAtConstraint>(); }
};

}  // namespace Engine
