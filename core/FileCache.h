#pragma once
// Downloaded files kept under the folder "cache" of the application's persistent data
// folder, addressed by names relative to that folder ("images/a.png"). Leading separators
// of a name are dropped ("/images/a.png" is "images/a.png").
//
// A name that resolves outside the cache folder (through "..", or through a symbolic link
// that leads out) addresses nothing: Contains gives false, Read nothing, GetSize 0, and
// Write and Delete do nothing.
//
// Failures of the file system reach the caller as IOException. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::IO {

class FileCache {
public:
    // The persistent data folder joined with "cache", fixed at the first use (which also
    // creates the folder).
    static std::string CachePath();

    // A file is at the name's path.
    static bool Contains(std::string_view file);
    // Writes the bytes to the name's path, replacing a file there; missing folders of the
    // name are created.
    static void Write(std::string_view file, std::span<const std::uint8_t> bytes);
    // The file's bytes; nothing when no file is there.
    static std::optional<std::vector<std::uint8_t>> Read(std::string_view file);
    // Deletes every file lying directly in the cache folder (sub-folders and their files
    // stay).
    static void Delete();
    // Deletes the file at the name's path, or else the folder there, which must be empty
    // (IOException otherwise). Nothing when neither is there.
    static void Delete(std::string_view path);
    // GetSize("").
    static double GetSize();
    // The total length, in mebibytes, of the files lying directly in the folder (sub-folders
    // are not counted). IOException when there is no such folder.
    static double GetSize(std::string_view path);
};

}  // namespace Framework::IO
