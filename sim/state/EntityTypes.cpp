/*
 * Turns an entity type into text, with one case generated per row of the kind list.
 */
#include "sim/state/EntityTypes.h"

namespace Match {

std::string EntityTypeName(EntityTypes type) {
    switch (type) {
        case EntityTypes::None:
            return "None";
#define MATCH_ENTITY_TYPE_NAME(Kind, Id, Capacity) \
    case EntityTypes::Kind:                        \
        return #Kind;
            MATCH_ENTITY_KINDS(MATCH_ENTITY_TYPE_NAME)
#undef MATCH_ENTITY_TYPE_NAME
    }
    // Reached by values that name no kind: 12 gives "12".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Match
