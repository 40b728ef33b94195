/*
 * Throws the typed-reference cast error out of line, so the header's template holds only a call.
 */
#include "sim/state/EntityRef.h"

namespace Match {
namespace detail {

void ThrowTypedRefCast(const char* target, EntityTypes actual) {
    throw Lockstep::InvalidCast(std::string("entity_ref can't be converted to ") + target + ", it has type " +
                                EntityTypeName(actual));
}

}  // namespace detail
}  // namespace Match
