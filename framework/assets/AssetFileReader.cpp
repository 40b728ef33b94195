/*
 * Reads a whole file in the constructor and lets the accessors derive bytes, text, a texture or a
 * bundle from it. A failure is stored as the error and logged when an accessor is called, again on
 * each call, not while reading.
 */
#include "framework/assets/AssetFileReader.h"

#include <chrono>
#include <thread>

#include "core/Log.h"
#include "platform/base/Encoding.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement {

AssetFileReader::AssetFileReader(std::string path, AssetOrigin origin) : _path(std::move(path)) {
    try {
        if (origin == AssetOrigin::PersistentDataPath ||
            Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer) {
            _bytes = Base::File::ReadAllBytes(_path);
            if (!_bytes) _error = "Could not find file '" + _path + "'";
            return;
        }
        auto request = Engine::WebRequest::Get(_path);
        // The calling thread is blocked from here until the request is done.
        request->SendWebRequest();
        while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (request->HasError()) {
            _error = request->error();
        } else {
            _bytes = request->data();
        }
    } catch (const std::exception& e) {
        // A standard exception ends as the stored error, so construction itself still succeeds.
        _error = e.what();
        _bytes.reset();
    }
}

void AssetFileReader::CheckLoadState() const {
    if (_error && !_error->empty()) Log::ErrorCategory("AssetFileReader", "Cannot load " + _path + " - " + *_error);
}

std::optional<std::vector<std::uint8_t>> AssetFileReader::Bytes() const {
    CheckLoadState();
    return _bytes;
}

std::optional<std::string> AssetFileReader::Text() const {
    CheckLoadState();
    if (!_bytes) return std::nullopt;
    std::span<const std::uint8_t> bytes(*_bytes);
    // The UTF-8 byte order mark is dropped; otherwise it would be decoded as an extra first
    // character.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
    return Base::Encoding::UTF8.GetString(bytes);
}

Engine::Texture2D* AssetFileReader::Texture() const {
    CheckLoadState();
    if (!_bytes) return nullptr;
    // Nothing is cached: each call with bytes creates another texture.
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(0, 0);
    texture->LoadImage(*_bytes);
    return texture;
}

Engine::AssetBundle* AssetFileReader::AssetBundle() {
    // A failed bundle load sets the error, so later calls skip the load and do not try again.
    if (!_error && _bytes) {
        std::string reason;
        if (Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromMemory(*_bytes, &reason)) return bundle;
        _error = reason;
    }
    CheckLoadState();
    return nullptr;
}

}  // namespace Framework::AssetManagement
