/*
 * Turns the developer switches into bytes and back through the CheatsRecord functions, and copies
 * objects member by member through the type registry. The two byte directions treat bad input
 * differently: writing an unsupported type throws, while reading anything unusable gives an empty
 * Any.
 */
#include "game/common/Utils.h"

#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"
#include "game/common/internal/CheatsRecord.h"
#include "platform/base/Exception.h"

namespace Game {

using Framework::Any;

Any Utils::SerializeToBytes(const Any& value) {
    if (!value.HasValue()) return Any();
    if (const auto* cheats = value.TryGet<Match::Cheats>()) return Any(Internal::WriteCheatsRecord(*cheats));
    throw Base::ArgumentException("Only the developer switches have a byte form", "value");
}

Any Utils::DeserializeBytes(const Any& value) {
    const Bytes* bytes = value.HasValue() ? value.TryGet<Bytes>() : nullptr;
    if (bytes == nullptr) return Any();
    const std::optional<Match::Cheats> cheats = Internal::ReadCheatsRecord(*bytes);
    return cheats ? Any(*cheats) : Any();
}

// Fields are copied before properties, so a setter runs on a target whose fields are already in
// place, and the field pass cannot overwrite what it did. Init-only fields keep the target's
// value. The type must not be null.
void Utils::CopyAllTo(const Any& source, const Any& target, const Framework::TypeInfo* type) {
    using Framework::BindingFlags;
    using Framework::MemberTypes;
    const BindingFlags flags = BindingFlags::Instance | BindingFlags::Public;
    const std::vector<const Framework::MemberInfo*> members = type->GetMembers(flags);
    for (const Framework::MemberInfo* member : members) {
        if (member->MemberType() != MemberTypes::Field) continue;
        const auto* field = static_cast<const Framework::FieldInfo*>(member);
        if (!field->IsInitOnly()) field->SetValue(target, field->GetValue(source));
    }
    for (const Framework::MemberInfo* member : members) {
        if (member->MemberType() != MemberTypes::Property) continue;
        const auto* property = static_cast<const Framework::PropertyInfo*>(member);
        // An indexed property needs arguments that a plain copy does not have, so it is passed
        // over.
        if (property->CanRead() && property->CanWrite() && property->GetIndexParameters().empty())
            property->SetValue(target, property->GetValue(source));
    }
}

}  // namespace Game
