/*
 * Converts the asset index and its packages to and from tagged binary fields. The writers nest
 * each map entry as a message of its own, and the readers loop over field headers until a header
 * of 0 ends the message. Owners are written only where the other fields don't already imply them,
 * and ReadAssetsIndexTable rebuilds the rest with CompleteOwners as its last step. The omission in
 * WriteOwnerEntries and that completion therefore have to change together.
 */
#include "framework/assets/patch/internal/AssetsIndexCodec.h"

#include <utility>

#include "core/Log.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/data/proto/ProtoFields.h"

namespace Framework::Patch::Internal {

using namespace Data::ProtoFields;
using Data::ProtoException;
using Data::ProtoReader;
using Data::ProtoWriter;

namespace {

using TextEntry = std::pair<std::optional<std::string>, std::optional<std::string>>;

void WriteTextEntries(const AssetsIndexTable::TextMap& map, int field, ProtoWriter& w) {
    for (const auto& [key, value] : map)
        WriteMessage(w, field, [&] {
            // The key as it is (a present text), without an optional copy of it.
            w.WriteFieldHeader(1, Data::WireType::String);
            w.WriteString(key);
            WriteString(w, 2, value);
        });
}
// Both fields are gathered before anything is inserted, since the value may come before its key. A
// field repeated within one entry overwrites the earlier one.
void ReadTextEntry(AssetsIndexTable::TextMap& map, ProtoReader& r) {
    TextEntry entry;
    ReadMessage(r, [&] {
        while (int field = r.ReadFieldHeader()) {
            switch (field) {
                case 1: entry.first = r.ReadString(); break;
                case 2: entry.second = r.ReadString(); break;
                default: r.SkipField();
            }
        }
    });
    if (!entry.first) throw ProtoException("A map entry has no key");
    // emplace leaves an existing entry alone and reports false, which is how a repeated key is
    // noticed.
    if (!map.emplace(std::move(*entry.first), std::move(entry.second)).second)
        throw ProtoException("An item with the same key has already been added.");
}

// Field 7: one entry per owner of an id whose owners say more than its PackagesByAsset and
// Assets entries (see CompleteOwners).
void WriteOwnerEntries(const AssetsIndexTable& t, ProtoWriter& w) {
    for (const auto& [id, owners] : t.OwnersByAsset) {
        // Skipping these ids keeps the index small; reading gets their owners back through
        // CompleteOwners.
        if (t.HasOnlyDerivedOwners(id)) continue;
        // The id is repeated in each message: an asset "a" owned by P and then Q gives two field 7
        // messages, "a" with P and "a" with Q. Their order is the order of the owners.
        for (const AssetsIndexTable::AssetOwner& owner : owners)
            WriteMessage(w, 7, [&] {
                w.WriteFieldHeader(1, Data::WireType::String);
                w.WriteString(id);
                w.WriteFieldHeader(2, Data::WireType::String);
                w.WriteString(owner.Package);
                WriteString(w, 3, owner.Path);
            });
    }
}
void ReadOwnerEntry(AssetsIndexTable::OwnerMap& map, ProtoReader& r) {
    std::optional<std::string> id, package, path;
    ReadMessage(r, [&] {
        while (int field = r.ReadFieldHeader()) {
            switch (field) {
                case 1: id = r.ReadString(); break;
                case 2: package = r.ReadString(); break;
                case 3: path = r.ReadString(); break;
                default: r.SkipField();
            }
        }
    });
    if (!id || !package) throw ProtoException("An owner entry has no asset id or no package");
    // The first entry of an id creates its list and later ones append to it, so the owners come
    // back in the order they were written.
    std::vector<AssetsIndexTable::AssetOwner>& owners = map[*id];
    for (const auto& owner : owners)
        if (owner.Package == *package) throw ProtoException("The package '" + *package + "' owns '" + *id + "' twice");
    owners.push_back(AssetsIndexTable::AssetOwner{std::move(*package), std::move(path)});
}

}  // namespace

void WritePackageInfo(const PackageInfo& p, ProtoWriter& w) {
    WriteString(w, 1, p.Name);
    WriteInt32(w, 2, p.Version);
    WriteEnum(w, 3, p.Type);
    WriteInt32(w, 4, p.generation);
}
// Fields that are not in the message keep the values the PackageInfo already holds, so callers
// pass a new object when they want defaults.
void ReadPackageInfo(PackageInfo& p, ProtoReader& r) {
    while (int field = r.ReadFieldHeader()) {
        switch (field) {
            case 1: p.Name = r.ReadString(); break;
            case 2: p.Version = r.ReadInt32(); break;
            case 3: p.Type = ReadEnum<Data::PackageType>(r); break;
            case 4: p.generation = r.ReadInt32(); break;
            default: r.SkipField();
        }
    }
}

void WritePackageEntry(const PackageEntry& e, ProtoWriter& w) {
    WriteString(w, 1, e.first);
    if (e.second) WriteMessage(w, 2, [&] { WritePackageInfo(*e.second, w); });
}
void ReadPackageEntry(PackageEntry& e, ProtoReader& r) {
    while (int field = r.ReadFieldHeader()) {
        switch (field) {
            case 1: e.first = r.ReadString(); break;
            case 2:
                // The object is created once, so if field 2 appears again its fields are read over
                // the same PackageInfo and those it lacks keep their earlier values.
                if (!e.second) e.second = std::make_shared<PackageInfo>();
                ReadMessage(r, [&] { ReadPackageInfo(*e.second, r); });
                break;
            default: r.SkipField();
        }
    }
}

void WriteAssetsIndexTable(const AssetsIndexTable& t, ProtoWriter& w) {
    WriteTextEntries(t.Assets, 1, w);
    WriteInt32(w, 2, t.Version);
    for (const auto& [name, package] : t.Packages)
        WriteMessage(w, 3, [&] { WritePackageEntry(PackageEntry(name, package), w); });
    WriteString(w, 5, t.AppVersion);
    WriteTextEntries(t.PackagesByAsset, 6, w);
    WriteOwnerEntries(t, w);
}
void ReadAssetsIndexTable(AssetsIndexTable& t, ProtoReader& r) {
    while (int field = r.ReadFieldHeader()) {
        switch (field) {
            case 1: ReadTextEntry(t.Assets, r); break;
            case 2: t.Version = r.ReadInt32(); break;
            case 3: {
                // Declared inside the loop so that each entry starts empty; a key or package left
                // from the previous one would hide a missing field.
                PackageEntry entry;
                ReadMessage(r, [&] { ReadPackageEntry(entry, r); });
                if (!entry.first) throw ProtoException("A map entry has no key");
                if (!entry.second) throw ProtoException("A package entry has no package");
                // Removal works by the name inside the entry: an entry filed under another
                // name is damage. It is dropped; the next patch check fetches what is missing.
                if (const std::string name = entry.second->Name.value_or(std::string()); name != *entry.first) {
                    Log::ErrorCategory(PatchConstants::LogCategory,
                                       "Dropped the package entry '{0}' of the asset index: it holds the package '{1}'",
                                       *entry.first, name);
                    // Leaves the switch and not the loop: reading goes on with the next field.
                    break;
                }
                if (!t.Packages.emplace(std::move(*entry.first), std::move(entry.second)).second)
                    throw ProtoException("An item with the same key has already been added.");
                break;
            }
            case 5: t.AppVersion = r.ReadString(); break;
            case 6: ReadTextEntry(t.PackagesByAsset, r); break;
            case 7: ReadOwnerEntry(t.OwnersByAsset, r); break;
            default: r.SkipField();
        }
    }
    // Has to wait for the end of the loop: fields come in any order, so the Assets and
    // PackagesByAsset entries that the owners are derived from may follow the owner entries.
    t.CompleteOwners();
}
}  // namespace Framework::Patch::Internal
