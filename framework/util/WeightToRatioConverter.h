#pragma once
// Turns per-key weights into ratios that add up to a chosen total (1 unless given),
// recomputed lazily after a change. Enumerating the converter gives the weights themselves.
//
//   WeightToRatioConverter<std::string> w(100);
//   w.Add("common", 3); w.Add("rare", 1);
//   w["rare"];                  // 25

#include "core/util/Dictionary.h"

namespace Framework::Math {

template <class KEY_TYPE>
class WeightToRatioConverter {
public:
    using Table = Dictionary<KEY_TYPE, float>;

    explicit WeightToRatioConverter(float totalRatio) : totalRatio(totalRatio) { Recompute(); }
    explicit WeightToRatioConverter(const Table& fromConfig) : weightsConfig(fromConfig) { Recompute(); }

    // Sets the key's weight (added or replaced).
    void Add(const KEY_TYPE& key, float value) {
        weightsConfig.Set(key, value);
        isDirty = true;
    }
    void Remove(const KEY_TYPE& key) {
        weightsConfig.Remove(key);
        isDirty = true;
    }

    // The key's ratio; a key without a weight raises Base::KeyNotFoundException.
    float GetWeight(const KEY_TYPE& key) const {
        if (isDirty) Recompute();
        return weightsRatio.At(key);
    }
    float operator[](const KEY_TYPE& key) const { return GetWeight(key); }
    // A copy of the key -> ratio table.
    Table GetWeightTable() const {
        if (isDirty) Recompute();
        return weightsRatio;
    }

    // The (key, weight) pairs set by the caller, in the order they were first added.
    auto begin() const { return weightsConfig.begin(); }
    auto end() const { return weightsConfig.end(); }

private:
    Table weightsConfig;
    mutable Table weightsRatio;
    mutable bool isDirty = true;
    float totalRatio = 1;

    void Recompute() const {
        float sum = 0;
        for (const auto& [key, weight] : weightsConfig) sum += weight;
        weightsRatio.Clear();
        for (const auto& [key, weight] : weightsConfig) weightsRatio.Set(key, sum == 0 ? 0.0f : weight / sum * totalRatio);
        isDirty = false;
    }
};

}  // namespace Framework::Math
