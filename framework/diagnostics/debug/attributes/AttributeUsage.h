#pragma once
// Where an editor annotation may stand, whether it may stand twice on one member and whether
// it passes to derived classes. Each annotation class says so in its `Usage`; attaching it
// in a registration elsewhere, or twice on one member, is a programming error.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/util/Any.h"

namespace Framework::Diagnostics {

enum class AttributeTargets : std::uint8_t {
    Class = 1u << 0,
    Struct = 1u << 1,
    Property = 1u << 2,
    Field = 1u << 3,
};

constexpr AttributeTargets operator|(AttributeTargets a, AttributeTargets b) {
    return static_cast<AttributeTargets>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct AttributeUsage {
    AttributeTargets validOn = AttributeTargets::Field;
    bool allowMultiple = false;
    bool inherited = true;

    constexpr bool ValidOn(AttributeTargets target) const {
        return (static_cast<std::uint8_t>(validOn) & static_cast<std::uint8_t>(target)) != 0;
    }
};

// Fields only, once per member, passed to derived classes: the usage of most annotations.
inline constexpr AttributeUsage FieldAnnotation{};
// Also on properties, classes and structures.
inline constexpr AttributeUsage ConditionAnnotation{AttributeTargets::Field | AttributeTargets::Property |
                                                        AttributeTargets::Class | AttributeTargets::Struct};

// An annotation as a registration attaches it:
//   t.Field("open", &Door::open).Attribute(Annotation<ButtonAttribute>("OpenDoor", false));
template <class A, class... Args>
Any Annotation(Args&&... args) {
    return Any(std::make_shared<A>(std::forward<Args>(args)...));
}

}  // namespace Framework::Diagnostics
