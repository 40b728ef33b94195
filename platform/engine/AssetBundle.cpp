/*
 * Turns a block of bytes into a bundle of named members and makes engine objects from them on
 * demand. LoadFromMemory parses and copies the whole input first, then creates the bundle and
 * records its id in Internal::State, the list that Find and GetAllLoadedAssetBundles read.
 * LoadAsset builds a member's object when it is asked for and keeps a handle to it, so repeated
 * loads share one object while it lives. Unload takes the bundle off the list and destroys it,
 * with or without the objects it made.
 */
#include "platform/engine/AssetBundle.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/AudioClip.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

// Reads the format front to back; any overrun makes it fail.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
        // _at never passes the size, so the subtraction cannot wrap, whereas _at + n could. With
        // 10 bytes and _at at 8, asking for 4 compares 2 with 4 and fails. A failed call leaves
        // the position and out as they were.
        if (_bytes.size() - _at < n) return false;
        out = _bytes.subspan(_at, n);
        _at += n;
        return true;
    }
    bool U8(std::uint8_t& value) {
        std::span<const std::uint8_t> b;
        if (!Take(1, b)) return false;
        value = b[0];
        return true;
    }
    bool U32(std::uint32_t& value) {
        std::span<const std::uint8_t> b;
        if (!Take(4, b)) return false;
        // Lowest byte first, whatever the machine's own order: the bytes 05 01 00 00 give 5 + 256
        // = 261.
        value = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        return true;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

// Layout: signature, member count, then per member a kind byte, name length, name, data length and
// data. A text member "a" holding "hi" takes 1 + 4 + 1 + 4 + 2 = 12 bytes. A count of 0 gives a
// valid empty bundle.
std::optional<std::vector<AssetBundle::Member>> ParseMembers(std::span<const std::uint8_t> bytes, std::string& error) {
    Reader reader(bytes);
    std::span<const std::uint8_t> head;
    if (!reader.Take(AssetBundle::signature.size(), head) ||
        std::memcmp(head.data(), AssetBundle::signature.data(), head.size()) != 0) {
        error = "not an asset bundle (bad signature)";
        return std::nullopt;
    }
    std::uint32_t count = 0;
    if (!reader.U32(count)) {
        error = "truncated asset bundle";
        return std::nullopt;
    }
    std::vector<AssetBundle::Member> members;
    // The count is not used to reserve memory. A member takes at least 9 bytes, so a count too
    // large for the input ends in the truncation error.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        std::uint32_t length = 0;
        std::span<const std::uint8_t> name, data;
        // The order of these reads is the format itself. length serves twice, first for the name
        // and then for the data, which works because || evaluates left to right.
        if (!reader.U8(kind) || !reader.U32(length) || !reader.Take(length, name) || !reader.U32(length) ||
            !reader.Take(length, data)) {
            error = "truncated asset bundle";
            return std::nullopt;
        }
        const auto k = static_cast<ObjectKind>(kind);
        if (k != ObjectKind::Texture2D && k != ObjectKind::AudioClip && k != ObjectKind::TextAsset) {
            error = "unknown member kind in asset bundle";
            return std::nullopt;
        }
        std::string memberName(name.begin(), name.end());
        // FindMember returns the first match, so a second member of the same name could never be
        // loaded.
        if (std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.name == memberName; })) {
            error = "repeated member name in asset bundle";
            return std::nullopt;
        }
        // Copies the data, so the bundle does not depend on the caller's bytes after loading.
        members.push_back({std::move(memberName), k, {data.begin(), data.end()}, {}});
    }
    if (!reader.AtEnd()) {
        error = "bytes after the last member of the asset bundle";
        return std::nullopt;
    }
    return members;
}

Object* MakeMemberObject(const AssetBundle::Member& member) {
    AssetObject* made = nullptr;
    switch (member.kind) {
        case ObjectKind::Texture2D: {
            auto* texture = AssetObject::Create<Texture2D>(0, 0);
            texture->LoadImage(member.data);
            made = texture;
            break;
        }
        case ObjectKind::AudioClip: made = AssetObject::Create<AudioClip>(member.data); break;
        case ObjectKind::TextAsset:
            made = AssetObject::Create<TextAsset>(std::string(member.data.begin(), member.data.end()));
            break;
        // ParseMembers lets no other kind through; a kind added there needs a case here too.
        default: return nullptr;
    }
    made->SetName(member.name);
    return made;
}

}  // namespace

AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string reason;
    std::optional<std::vector<Member>> members = ParseMembers(bytes, reason);
    // A parse failure returns before anything is created or listed. error is written only in this
    // case and is left alone on success.
    if (!members) {
        if (error != nullptr) *error = reason;
        return nullptr;
    }
    AssetBundle* bundle = Create<AssetBundle>(std::move(*members));
    Internal::State().bundles.push_back(bundle->Id());
    return bundle;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    auto& ids = Internal::State().bundles;
    // The list holds ids, not pointers, so a bundle destroyed without Unload resolves to null and
    // is dropped here before the casts below.
    std::erase_if(ids, [](SlotId id) { return ResolveObject(id) == nullptr; });
    std::vector<AssetBundle*> out;
    for (SlotId id : ids) out.push_back(static_cast<AssetBundle*>(ResolveObject(id)));
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks the returned copy, because Unload erases from the shared list as it goes.
    for (AssetBundle* bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

AssetBundle* AssetBundle::Find(std::string_view name) {
    for (SlotId id : Internal::State().bundles) {
        auto* bundle = static_cast<AssetBundle*>(ResolveObject(id));
        // Ids of destroyed bundles may still be listed, hence the null check. With equal names the
        // bundle loaded earliest is returned.
        if (bundle != nullptr && bundle->name() == name) return bundle;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Member& m : _members) names.push_back(m.name);
    return names;
}

const AssetBundle::Member* AssetBundle::FindMember(std::string_view name) const {
    for (const Member& m : _members)
        if (m.name == name) return &m;
    return nullptr;
}

Object* AssetBundle::LoadAsset(std::string_view name, ObjectKind kind) {
    auto* member = const_cast<Member*>(FindMember(name));
    // ObjectKind::Object accepts a member of any kind; another kind must match exactly, so asking
    // for a Texture2D under a text member's name gives nullptr.
    if (member == nullptr || (kind != ObjectKind::Object && kind != member->kind)) return nullptr;
    // Once the earlier object has been destroyed the handle gives null, and a new object is made
    // from the member's kept bytes.
    if (Object* alive = member->loaded.Get()) return alive;
    Object* made = MakeMemberObject(*member);
    member->loaded = Handle<Object>(made);
    return made;
}

std::shared_ptr<LoadRequest> AssetBundle::LoadAssetAsync(std::string_view name, ObjectKind kind) {
    // The asset is loaded during this call, and the request merely carries the result, which may
    // be null.
    return std::make_shared<LoadRequest>(LoadAsset(name, kind));
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Members never loaded, or whose object is already gone, give a null handle and are
        // skipped.
        for (Member& m : _members)
            if (auto* taken = dynamic_cast<AssetObject*>(m.loaded.Get())) DestroyImmediate(taken);
    }
    // The id is removed while the bundle still exists. Destroying it must stay the last step, as
    // no member may be touched afterwards; callers must drop their pointer too.
    std::erase(Internal::State().bundles, Id());
    DestroyImmediate(this);
}

}  // namespace Engine
