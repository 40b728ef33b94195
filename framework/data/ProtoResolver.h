#pragma once
// The resolver of the protocol's own types (see GetFormatterHelper): one cache entry per type,
// filled on the first request for that type and unchanged afterwards.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/data/DateTimeFormatter.h"
#include "framework/data/GetFormatterHelper.h"
#include "framework/data/TimeSpanFormatter.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

class ProtoResolver {
public:
    static const ProtoResolver Instance;

    // Whether the resolver can answer for T at all: the types GetFormatterHelper knows.
    template <class T>
    static constexpr bool Handles = std::is_same_v<T, std::optional<Base::DateTime>> ||
                                    std::is_same_v<T, std::optional<TimeSpan>> || IsServiceResponse<T>::value;

    // T's formatter, or none so that the chain asks the next resolver. A formatter found for
    // T that does not handle T is an InvalidCastException.
    template <class T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        static const IMessagePackFormatter<T>* const entry = Fill<T>();
        return entry;
    }

private:
    template <class T>
    static const IMessagePackFormatter<T>* Fill() {
        std::shared_ptr<const IMessagePackFormatterBase> found = GetFormatterHelper::GetFormatter<T>();
        if (!found) return nullptr;
        const auto* typed = dynamic_cast<const IMessagePackFormatter<T>*>(found.get());
        if (!typed) throw Base::InvalidCastException("The MessagePack formatter found does not handle " + Base::DemangledName(typeid(T)) + ".");
        Keep(std::move(found));
        return typed;
    }
    // Keeps a formatter the cache entries point to for the life of the process.
    static void Keep(std::shared_ptr<const IMessagePackFormatterBase> formatter);
};

}  // namespace Framework::Online
