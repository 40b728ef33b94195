#pragma once
// Records kept in blobs by the typed storages: the blobs' names, decoding that logs instead
// of throwing, and the records of a batch of blobs.

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "framework/data/MessagePackHelper.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/Blob.h"
#include "platform/base/Demangle.h"

namespace Framework::Online::Internal {

// A record's blob name: the parts one after the other ("p1" "/obj/" "player").
inline std::string BlobPath(std::string_view first, std::string_view second, std::string_view third = {}) {
    std::string path;
    path.reserve(first.size() + second.size() + third.size());
    path.append(first).append(second).append(third);
    return path;
}

// What `decode` returns; none (logged with the type) when it throws.
template <class T, class Decode>
std::optional<T> DecodeRecord(const Decode& decode) {
    try {
        return decode();
    } catch (const std::exception& e) {
        Log::Exception(e, "From type {0}", Base::DemangledName(typeid(T)));
        return std::nullopt;
    }
}

inline std::span<const std::uint8_t> ContentOf(const Blob& blob) {
    if (!blob.Content) return {};
    return *blob.Content;
}

// The MessagePack record of each blob, in the blobs' order, each handed to the result's
// ItemCallback first when `yield`; none when one of them does not decode.
template <class T>
std::optional<std::vector<T>> DecodeBlobs(const MessagePackHelper& codec, const std::vector<Blob>& blobs,
                                          const BatchOperationResult<T>& result, bool yield) {
    std::vector<T> records;
    records.reserve(blobs.size());
    for (const Blob& blob : blobs) {
        std::optional<T> record = DecodeRecord<T>([&] { return codec.Deserialize<T>(ContentOf(blob)); });
        if (!record) return std::nullopt;
        if (yield) result.YieldSingle(*record);
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace Framework::Online::Internal
