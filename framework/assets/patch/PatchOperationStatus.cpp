/*
 * Gives the status and detail enums the texts that PatchOperation::FillMap stores in its
 * properties. A value outside the enumerators comes out as its decimal number instead of failing.
 */
#include "framework/assets/patch/PatchOperationStatus.h"

namespace Framework::Patch {

std::string ToString(PatchOperationStatus status) {
    switch (status) {
        case PatchOperationStatus::Success: return "Success";
        case PatchOperationStatus::Cancel: return "Cancel";
        case PatchOperationStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the enum, which gives
    // "7". With no default case, compilers can warn when a new enumerator has no text.
    return std::to_string(static_cast<int>(status));
}

std::string ToString(PatchOperationDetail detail) {
    switch (detail) {
        case PatchOperationDetail::None: return "None";
        case PatchOperationDetail::SearchRestart: return "SearchRestart";
        case PatchOperationDetail::NetworkOff: return "NetworkOff";
        case PatchOperationDetail::DownloadError: return "DownloadError";
        case PatchOperationDetail::DownloadCanceled: return "DownloadCanceled";
        case PatchOperationDetail::NoUpdateRequired: return "NoUpdateRequired";
        case PatchOperationDetail::ManifestVersionMismatch: return "ManifestVersionMismatch";
        case PatchOperationDetail::ApplicationQuit: return "ApplicationQuit";
    }
    return std::to_string(static_cast<int>(detail));
}

}  // namespace Framework::Patch
