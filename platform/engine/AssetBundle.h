#pragma once
// An asset bundle: named members with their object kind, read from a ".bdlpack" file in
// memory. The format, all numbers little-endian:
//
//   "BDLPACK" 0x01            8 bytes: the signature and the format version (1)
//   u32 count                 the number of members
//   per member:
//     u8  kind                ObjectKind: Texture2D (2), AudioClip (3) or TextAsset (4)
//     u32 name length, name   UTF-8, unique within the bundle
//     u32 data length, data   a texture's PNG or JPEG bytes, a clip's bytes, the text
//
// A file that breaks any of this (short, unknown kind, a repeated name, bytes after the
// last member) is refused as a whole. AssetBundleWriter writes the format.
//
// A bundle is held (found by Find under its name, which its loader sets) until Unload.
// A member's object is made on its first load and given again while it is alive.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LoadRequest.h"
#include "platform/engine/ObjectKind.h"

namespace Engine {

class AssetBundle final : public AssetObject {
public:
    static constexpr std::string_view signature{"BDLPACK\x01", 8};

    struct Member {
        std::string name;
        ObjectKind kind;
        std::vector<std::uint8_t> data;
        Handle<Object> loaded;  // the object made from it, while alive
    };

    explicit AssetBundle(std::vector<Member> members) : _members(std::move(members)) {}

    // A new held bundle (unnamed) from the file's bytes; nullptr for bytes that break the
    // format, with the reason in `error` when given.
    static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The held bundle of that name (the earliest loaded), or nullptr.
    static AssetBundle* Find(std::string_view name);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // Unloads every held bundle, in load order, as Unload does each.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    bool Contains(std::string_view name) const { return FindMember(name) != nullptr; }
    std::vector<std::string> GetAllAssetNames() const;

    // The member's object, named after the member: nullptr for an unknown name, or when the
    // member is not of the kind asked (ObjectKind::Object takes any member).
    Object* LoadAsset(std::string_view name, ObjectKind kind);
    // The same as a request for routines.
    std::shared_ptr<LoadRequest> LoadAssetAsync(std::string_view name, ObjectKind kind);

    // Destroys the bundle at once; the objects taken from it stay unless asked otherwise.
    void Unload(bool unloadAllLoadedObjects);

private:
    const Member* FindMember(std::string_view name) const;
    std::vector<Member> _members;
};

}  // namespace Engine
