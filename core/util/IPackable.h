#pragma once
// The self-packing contract: an object that appends its own items to a MessagePack writer
// and fills itself back from a reader, and the default serializer through which generic
// containers (the LRU cache, PackerUtils::PackArray) write their values.
//
//   class Score : public IPackable {
//   public:
//       void PackToMessage(MessagePackWriter& w, const PackingOptions&) const override { w.PackInt64(points); }
//       void UnpackFromMessage(MessagePackReader& r) override { points = r.ReadInt64(); }
//       std::int64_t points = 0;
//   };
//
// A type need not derive from IPackable to be packed by the generic containers: having the
// two operations (the SelfPacking concept) is enough; IPackable is for code that keeps
// packable objects of several types behind one base.

#include <concepts>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"

namespace Varnok::Serialization {

// Options of one packing run, handed through to every object packed in it. None of the
// packable types of the core library looks at them.
struct PackingOptions {};

class IPackable {
public:
    virtual ~IPackable() = default;
    virtual void PackToMessage(MessagePackWriter& writer, const PackingOptions& options) const = 0;
    // Throws MessagePackException for data it cannot read.
    virtual void UnpackFromMessage(MessagePackReader& reader) = 0;
};

template <class T>
concept SelfPacking = requires(const T& value, T& target, MessagePackWriter& writer, const PackingOptions& options,
                               MessagePackReader& reader) {
    value.PackToMessage(writer, options);
    target.UnpackFromMessage(reader);
};

// How a value of T is written when nothing else is said: a self-packing value writes
// itself. Specialise it to write another type.
template <class T>
struct MessagePackSerializer {
    static void Pack(MessagePackWriter& writer, const T& value, const PackingOptions& options)
        requires SelfPacking<T>
    {
        value.PackToMessage(writer, options);
    }
};

}  // namespace Varnok::Serialization
