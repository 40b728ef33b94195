#pragma once
// Packing of common values on MessagePack streams: lists of self-packing objects, GUIDs in
// a byte order other platforms share, and date-times as milliseconds since the Unix epoch.
//
// A GUID is packed as an array of two integers, the high and the low half of its 128-bit
// value as written: 00112233-4455-6677-8899-aabbccddeeff packs as
// [0x0011223344556677, 0x8899aabbccddeeff] (the low half as a negative signed value).
// The cross-platform byte form is the 16 bytes whose two little-endian 64-bit words are
// those halves: 77 66 55 44 33 22 11 00 FF EE DD CC BB AA 99 88.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Guid.h"
#include "core/util/IPackable.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"

namespace Varnok::Serialization {

namespace Internal {
template <class T>
struct PackedElement {
    using Type = T;
    static const T* Get(const T& element) { return &element; }
    static T* Get(T& element) { return &element; }
    static T Make() { return T{}; }
};
// Lists of shared objects: the elements must be present.
template <class T>
struct PackedElement<std::shared_ptr<T>> {
    using Type = T;
    static T* Get(const std::shared_ptr<T>& element) { return element.get(); }
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};
}  // namespace Internal

class PackerUtils {
public:
    // 1970-01-01T00:00:00 UTC.
    static const Base::DateTime EPOCH_DATETIME;

    // Platform byte order to the cross-platform one, and back; fewer than 16 bytes is an
    // ArgumentException, bytes after the sixteenth are ignored.
    static std::array<std::uint8_t, 16> MakeCrossPlatformGuid(std::span<const std::uint8_t> platformGuid);
    static std::array<std::uint8_t, 16> MakePlatformGuid(std::span<const std::uint8_t> crossPlatformGuid);

    // An array of 2: the high half, then the low half, each in its shortest integer form.
    static void PackGuid(MessagePackWriter& writer, const Framework::Guid& guid);
    // No GUID when the array announces fewer than 2 elements (they are passed over);
    // elements after the second are passed over too.
    static std::optional<Framework::Guid> UnpackGuid(MessagePackReader& reader);

    // An array header with the list's length, then each element packing itself. A null list
    // is written as nil; a list of shared objects must not hold null (NullReferenceException).
    template <class E>
    static void PackArray(MessagePackWriter& writer, const PackingOptions& options, const std::vector<E>* list) {
        if (list == nullptr) {
            writer.PackNil();
            return;
        }
        PackArray(writer, options, *list);
    }
    template <class E>
    static void PackArray(MessagePackWriter& writer, const PackingOptions& options, const std::vector<E>& list) {
        using Element = Internal::PackedElement<E>;
        for (const E& e : list)
            if (Element::Get(e) == nullptr) throw Base::NullReferenceException();
        writer.PackArrayHeader(static_cast<std::uint32_t>(list.size()));
        for (const E& e : list)
            MessagePackSerializer<typename Element::Type>::Pack(writer, *Element::Get(e), options);
    }

    // An array header N, then N elements each made new and unpacked from the reader. The
    // list given is emptied and filled only when every element was read: a failure leaves it
    // as it was.
    template <class E>
    static std::vector<E> UnpackArray(MessagePackReader& reader) {
        std::vector<E> list;
        UnpackArray(reader, list);
        return list;
    }
    template <class E>
    static std::vector<E>& UnpackArray(MessagePackReader& reader, std::vector<E>& list) {
        using Element = Internal::PackedElement<E>;
        const std::uint32_t n = reader.ReadArrayLength();
        std::vector<E> read;
        read.reserve(n);  // bounded by the bytes left
        for (std::uint32_t i = 0; i < n; ++i) {
            E element = Element::Make();
            Element::Get(element)->UnpackFromMessage(reader);
            read.push_back(std::move(element));
        }
        list = std::move(read);
        return list;
    }

    // EPOCH_DATETIME plus the milliseconds (UTC).
    static Base::DateTime DateTimeFromMillis(std::int64_t ms);
    // Whole milliseconds from the epoch, truncated toward zero; the date-time's reading is
    // taken as UTC whatever its kind.
    static void PackDateTime(MessagePackWriter& writer, const Base::DateTime& dateTime);
    // Nil gives the epoch itself; an integer the epoch plus that many milliseconds.
    static Base::DateTime UnpackDateTime(MessagePackReader& reader);
};

}  // namespace Varnok::Serialization
