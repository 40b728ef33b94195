#pragma once
// A formatter of backend MessagePack bodies: writes values of one type at the writer's end
// and reads them from the reader's position. Formatters keep no state between calls, so one
// instance per type serves every caller (see MessagePackResolver.h).

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"

namespace Framework::Online {

// What every formatter is, whatever its type: what the lookup tables hold.
class IMessagePackFormatterBase {
public:
    virtual ~IMessagePackFormatterBase() = default;
};

template <class T>
class IMessagePackFormatter : public IMessagePackFormatterBase {
public:
    virtual void Serialize(Varnok::Serialization::MessagePackWriter& writer, const T& value) const = 0;
    // Malformed input is a MessagePackException (or the exception of the value's own range check).
    virtual T Deserialize(Varnok::Serialization::MessagePackReader& reader) const = 0;
};

// The formatter of T found by the default resolver chain, looked up on the first call for T
// and reused afterwards (MessagePackResolver.h defines it).
template <class T>
const IMessagePackFormatter<T>& FormatterOf();

}  // namespace Framework::Online
