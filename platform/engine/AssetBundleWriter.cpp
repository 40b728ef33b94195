/*
 * Collects bundle members in the order they are added and serialises them into one byte vector.
 * Add refuses bad input before it stores its own copy of the data, so ToBytes has only the sizes
 * left to check. ToBytes changes no entry, so it can be called again after more members are added.
 */
#include "platform/engine/AssetBundleWriter.h"

#include <algorithm>
#include <limits>

#include "platform/base/Exception.h"
#include "platform/engine/AssetBundle.h"

namespace Engine {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::size_t value) {
    // A size past 32 bits throws instead of being cut, since a shortened length would make a
    // reader misplace everything after it.
    if (value > std::numeric_limits<std::uint32_t>::max()) throw Base::ArgumentOutOfRangeException("data");
    // Low byte first whatever the host's byte order: 0x0102 goes out as 02 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

AssetBundleWriter& AssetBundleWriter::Add(std::string_view name, ObjectKind kind, std::span<const std::uint8_t> data) {
    if (kind != ObjectKind::Texture2D && kind != ObjectKind::AudioClip && kind != ObjectKind::TextAsset)
        throw Base::ArgumentException("A bundle member is a texture, an audio clip or a text resource.", "kind");
    if (std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; }))
        throw Base::ArgumentException("A bundle member of this name was already added.", "name");
    _entries.push_back({std::string(name), kind, {data.begin(), data.end()}});
    return *this;
}

AssetBundleWriter& AssetBundleWriter::AddText(std::string_view name, std::string_view text) {
    return Add(name, ObjectKind::TextAsset,
               {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::vector<std::uint8_t> AssetBundleWriter::ToBytes() const {
    std::vector<std::uint8_t> out(AssetBundle::signature.begin(), AssetBundle::signature.end());
    PutU32(out, _entries.size());
    for (const Entry& e : _entries) {
        out.push_back(static_cast<std::uint8_t>(e.kind));
        PutU32(out, e.name.size());
        out.insert(out.end(), e.name.begin(), e.name.end());
        PutU32(out, e.data.size());
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

}  // namespace Engine
