#pragma once
// The unit of a storage's save frequency.

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Save {

enum class SaveFrequency : std::int32_t { Frame = 0, Seconds = 1 };

}  // namespace Framework::Save

template <>
struct Framework::TypeDescription<Framework::Save::SaveFrequency> {
    static void Describe(TypeBuilder<Framework::Save::SaveFrequency>& t) {
        t.Name("Framework.Save", "SaveFrequency")
            .Value("Frame", Framework::Save::SaveFrequency::Frame)
            .Value("Seconds", Framework::Save::SaveFrequency::Seconds);
    }
};
