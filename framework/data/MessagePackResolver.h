#pragma once
// The resolver chain of backend MessagePack bodies. For each type the first resolver with a
// formatter for it wins:
//   1. enumerations, as the text of their member's name (EnumAsStringFormatter);
//   2. the protocol's own types: optional date-times, optional time spans and the answer
//      envelope ServiceResponse (ProtoResolver);
//   3. the built-in forms of primitive and standard types (MessagePackBuiltinFormatters.h);
//   4. records marked with MessagePack keys (KeyedRecordFormatter);
//   5. other records described in the type model, as maps of their public members
//      (PublicMemberMapFormatter);
//   6. the engine's value types (EngineValueFormatters.h).
// The answer for a type is found on its first use and kept; a type that no resolver handles
// does not compile. MessagePackProtocol::Install makes this chain the default.

#include <type_traits>

#include "framework/data/EngineValueFormatters.h"
#include "framework/data/EnumAsStringFormatter.h"
#include "framework/data/IMessagePackFormatter.h"
#include "framework/data/KeyedRecordFormatter.h"
#include "framework/data/MessagePackBuiltinFormatters.h"
#include "framework/data/ProtoResolver.h"
#include "framework/data/PublicMemberMapFormatter.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

class MessagePackResolver {
public:
    template <class T>
    static const IMessagePackFormatter<T>* Resolve() {
        if constexpr (std::is_enum_v<T>) {
            static const EnumAsStringFormatter<T> formatter;
            return &formatter;
        } else {
            if (const IMessagePackFormatter<T>* found = ProtoResolver::Instance.GetFormatter<T>()) return found;
            if constexpr (ProtoResolver::Handles<T>) {
                throw Base::InvalidOperationException("The protocol resolver has no MessagePack formatter for " +
                                                      Base::DemangledName(typeid(T)) + ".");
            } else if constexpr (BuiltinFormatter<T>::available) {
                static const BuiltinFormatter<T> formatter;
                return &formatter;
            } else if constexpr (KeyedRecord<T>) {
                static const KeyedRecordFormatter<T> formatter;
                return &formatter;
            } else if constexpr (EngineValueForm<T>::available) {
                // The engine's value types are not records, whether the type model describes them or not.
                static const EngineValueFormatter<T> formatter;
                return &formatter;
            } else if constexpr (DescribedRecord<T>) {
                static const PublicMemberMapFormatter<T> formatter;
                return &formatter;
            } else {
                static_assert(std::is_enum_v<T>, "No MessagePack formatter for this type: mark it with MessagePack keys or describe it in the type model.");
                return nullptr;
            }
        }
    }
};

template <class T>
const IMessagePackFormatter<T>& FormatterOf() {
    static const IMessagePackFormatter<T>* const formatter = MessagePackResolver::Resolve<T>();
    return *formatter;
}

}  // namespace Framework::Online
