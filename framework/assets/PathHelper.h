#pragma once
// The rules that find where an asset id lives and turn a place into a path or URL.
//
// Resolving a plain id: a file at the persistent folder joined with the id wins
// (PersistentDataPath), then a file in the streaming folder (StreamingAssets), then the
// resource folder (Resources). A bundle-form id is a bundle member (AssetBundle).
//
// Full paths: persistent files are "file:///" + the joined path (so "file:////..." for a
// rooted folder); streaming files likewise, except on Android and the web player, where the
// streaming folder is already a URL and the join is used as it is; others keep the id.
// Folders and ids are joined with one "/" (an id that starts with "/" stands alone).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/AssetOrigin.h"
#include "framework/assets/AssetPath.h"

namespace Framework::AssetManagement {

class PathHelper {
public:
    static constexpr std::string_view FileProtocolHeader = "file:///";
    static constexpr std::string_view BundleSeparator = ".bdlpack#";
    static const std::vector<std::string>& Protocols();

    // A new entry for the id, resolved as above.
    static std::shared_ptr<AssetPath> GetPathInfo(const std::string& id);
    // Re-points an entry: a bundle-form path makes it a member of that bundle whatever the
    // origin; otherwise the full path of the origin. HasChanged and Bundle stay.
    static void UpdatePathInfo(const std::string& path, AssetOrigin origin, AssetPath& entry);
    // (bundle id, inner name) split at the first ".bdlpack#"; nothing without one.
    static std::optional<std::pair<std::string, std::string>> GetAssetBundlePath(std::string_view path);
    // The location search of a plain id: (full path or URL, origin).
    static std::pair<std::string, AssetOrigin> GetFullPathInfo(const std::string& path);
    static std::string GetFullAssetPath(const std::string& path, AssetOrigin origin);
    // The root folder of the persistent and streaming origins; "" for the others.
    static std::string GetAssetPath(AssetOrigin origin);
    // The path joined to that folder (no protocol); the path itself for the other origins.
    static std::string GetAssetPath(const std::string& path, AssetOrigin origin);
    // Android: a web request for the full path, waited for with 1 ms sleeps, and no error.
    // Elsewhere the file system, or, when assets come compressed and the thread may not
    // block (the web player), the asset manager's packed-file list.
    static bool FileExistAtPath(const std::string& path, AssetOrigin origin);
    // One leading "/" dropped, "file:///" put in front.
    static std::string AddFileProtocol(std::string_view path);
    // The first of Protocols the path starts with removed.
    static std::string CleanPath(std::string_view path);
    // Ž ž Ÿ and U+00A1-00AA, U+00C0-00D6, U+00D9-00F6, U+00F9-00FF become "%" and the
    // two upper-case hex digits of their Windows-1252 byte; nothing else changes.
    static std::string EscapeURL(std::string_view url);
};

}  // namespace Framework::AssetManagement
