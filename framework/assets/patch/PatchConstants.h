#pragma once
// The fixed names and values of the patch system.

#include <cstdint>

namespace Framework::Patch::PatchConstants {

// The log category of every patch message.
inline constexpr const char* LogCategory = "Patch";
// The folder of installed patch files inside the persistent data folder.
inline constexpr const char* PatchFolder = "patch";
// A manifest path naming an asset inside a bundle: the bundle's file name, then "#" and the
// inner path.
inline constexpr const char* BundleExtension = ".bdlpack";
inline constexpr const char* BundleSeparator = ".bdlpack#";
// The manifest file of a package's folder.
inline constexpr const char* ManifestName = "manifest.patch";
// The index of installed patch files inside the patch folder.
inline constexpr const char* IndexFileName = "index.assets";
// A version blob holding this value orders the removal of its package from the device.
inline constexpr std::int32_t VERSION_REMOVE_LOCAL = -666;
// The generation of a package looked up under the build's version category.
inline constexpr std::int32_t GENERATION_NONE = -1;

}  // namespace Framework::Patch::PatchConstants
