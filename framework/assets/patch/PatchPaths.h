#pragma once
// Places of patch files on the device. Every path that comes from a manifest or from the
// asset index is relative to the persistent data folder (or to its patch folder) and must
// stay inside it: a path with a ".." segment, a rooted path ("/x", "C:x"), a backslash or a
// NUL is refused, with an error logged under "Patch".

#include <optional>
#include <string>
#include <string_view>

namespace Framework::Patch::PatchPaths {

// Whether the relative path stays inside the folder it is joined to.
bool IsContained(std::string_view relative);
// The path cut after its bundle file name (everything from the "#" of ".bdlpack#" on is
// dropped); other paths unchanged.
std::string WithoutBundleEntry(std::string_view path);
// The persistent data folder joined to the relative path; nothing (logged) when the path
// would leave the folder.
std::optional<std::string> InPersistentFolder(std::string_view relative);
// The persistent data folder's patch folder.
std::string PatchFolder();
// The place of a manifest path's file: the patch folder, "/" and the path cut after its
// bundle file name; nothing (logged) when the path would leave the folder.
std::optional<std::string> FileLocation(std::string_view manifestPath);

}  // namespace Framework::Patch::PatchPaths
