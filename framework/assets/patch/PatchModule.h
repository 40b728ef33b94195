#pragma once
// Lists the patch types in the framework's module (the package manager among them, so the
// game-data loader finds it) and registers the asset index's keys in the game-data type
// model: 44 AssetsIndexTable, 45 PackageInfo and 52 the entry of a package map (a name and
// a PackageInfo). Called once at start-up (the index file functions call it too); later
// calls do nothing.
//
// Messages. AssetsIndexTable: 1 Assets entry (once per entry), 2 Version (always), 3
// Packages entry, 5 AppVersion (when present), 6 PackagesByAsset entry, 7 owner entry. A text
// entry: 1 key, 2 value, each when present; a package entry: 1 key, 2 the PackageInfo
// message; an owner entry: 1 asset id, 2 package name, 3 path (when present), one per owner
// in order, written only for ids whose owners are more than the one their fields 1 and 6
// give (an index without field 7, older ones included, reads each id's PackagesByAsset
// entry as its one owner). PackageInfo: 1 Name (when present), 2 Version, 3 Type (0 Hotfix
// or 1 Content; any other value fails), 4 generation, all three always. Reading takes fields
// in any order and skips unknown ones; an entry without a key, a key already read, a package
// entry without its PackageInfo, or an owner entry without its id or package, or listed
// twice, fails the read. A package entry whose key is not its package's Name is logged and
// dropped; the others are kept.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/assets/patch/PackageInfo.h"

namespace Framework::Patch {

// The entry of a package map (type key 52).
using PackageEntry = std::pair<std::optional<std::string>, std::shared_ptr<PackageInfo>>;

void RegisterPatchModule();

}  // namespace Framework::Patch
