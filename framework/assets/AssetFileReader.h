#pragma once
// A file read at once: from the file system for the persistent folder (and for every origin
// on the iPhone), otherwise through a web request waited for with 1 ms sleeps. A failure
// on the way becomes the reader's error and leaves no bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/AssetOrigin.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Texture2D.h"

namespace Framework::AssetManagement {

class AssetFileReader {
public:
    AssetFileReader(std::string path, AssetOrigin origin);

    const std::string& Path() const { return _path; }
    const std::optional<std::string>& Error() const { return _error; }
    std::size_t BytesRead() const { return _bytes ? _bytes->size() : 0; }

    // After a failed read these give nothing (and log the failure, see CheckLoadState).
    std::optional<std::vector<std::uint8_t>> Bytes() const;
    std::optional<std::string> Text() const;
    // A new texture decoded from the bytes (PNG or JPEG; the placeholder for other bytes).
    Engine::Texture2D* Texture() const;
    // A bundle loaded from the bytes; a failed load becomes the reader's error, is logged
    // and gives nullptr.
    Engine::AssetBundle* AssetBundle();

    // With an error: "Cannot load <path> - <error>" in category "AssetFileReader".
    void CheckLoadState() const;

private:
    std::optional<std::vector<std::uint8_t>> _bytes;
    std::string _path;
    std::optional<std::string> _error;
};

}  // namespace Framework::AssetManagement
