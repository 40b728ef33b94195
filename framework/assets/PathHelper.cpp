#include "framework/assets/PathHelper.h"

#include <array>
#include <chrono>
#include <thread>

#include "core/SystemCoreBase.h"
#include "framework/assets/AssetManager.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement {

namespace {

// The escaped characters: code point and Windows-1252 byte, in the table's order.
struct SpecialChar {
    char32_t codePoint;
    std::uint8_t code;
};

std::vector<SpecialChar> BuildSpecialChars() {
    std::vector<SpecialChar> table{{U'\u017D', 0x8E}, {U'\u017E', 0x9E}, {U'\u0178', 0x9F}};
    const std::pair<char32_t, char32_t> ranges[] = {{0xA1, 0xAA}, {0xC0, 0xD6}, {0xD9, 0xF6}, {0xF9, 0xFF}};
    for (const auto& [first, last] : ranges)
        for (char32_t c = first; c <= last; ++c) table.push_back({c, static_cast<std::uint8_t>(c)});
    return table;
}

const std::vector<SpecialChar>& SpecialChars() {
    static const std::vector<SpecialChar> table = BuildSpecialChars();
    return table;
}

// The UTF-8 sequence at `at` of at most 2 bytes (every escaped character has 2), or 0.
char32_t TwoByteCodePoint(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if ((lead & 0xE0) != 0xC0 || at + 1 >= text.size()) return 0;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if ((next & 0xC0) != 0x80) return 0;
    return static_cast<char32_t>((lead & 0x1F) << 6 | (next & 0x3F));
}

bool WaitForNoError(const std::string& url) {
    auto request = Engine::WebRequest::Get(url);
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !request->HasError();
}

bool StreamingFolderIsUrl() {
    const auto platform = Engine::Application::platform();
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::WebPlayer;
}

}  // namespace

const std::vector<std::string>& PathHelper::Protocols() {
    static const std::vector<std::string> protocols{std::string(FileProtocolHeader)};
    return protocols;
}

std::optional<std::pair<std::string, std::string>> PathHelper::GetAssetBundlePath(std::string_view path) {
    const std::size_t at = path.find(BundleSeparator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t bundleEnd = at + BundleSeparator.size() - 1;
    return std::make_pair(std::string(path.substr(0, bundleEnd)), std::string(path.substr(bundleEnd + 1)));
}

std::shared_ptr<AssetPath> PathHelper::GetPathInfo(const std::string& id) {
    auto entry = std::make_shared<AssetPath>(id);
    if (auto bundle = GetAssetBundlePath(id)) {
        entry->SetOrigin(AssetOrigin::AssetBundle);
        entry->SetBundleName(std::move(bundle->first));
        entry->SetSource(std::move(bundle->second));
        return entry;
    }
    auto [source, origin] = GetFullPathInfo(id);
    entry->SetOrigin(origin);
    entry->SetSource(std::move(source));
    return entry;
}

std::pair<std::string, AssetOrigin> PathHelper::GetFullPathInfo(const std::string& path) {
    AssetOrigin origin = AssetOrigin::Resources;
    if (Base::File::Exists(Base::Path::Combine(Engine::Application::persistentDataPath(), path)))
        origin = AssetOrigin::PersistentDataPath;
    else if (FileExistAtPath(path, AssetOrigin::StreamingAssets))
        origin = AssetOrigin::StreamingAssets;
    return {GetFullAssetPath(path, origin), origin};
}

void PathHelper::UpdatePathInfo(const std::string& path, AssetOrigin origin, AssetPath& entry) {
    if (auto bundle = GetAssetBundlePath(path)) {
        entry.SetSource(std::move(bundle->second));
        entry.SetOrigin(AssetOrigin::AssetBundle);
        entry.SetBundleName(std::move(bundle->first));
        return;
    }
    entry.SetSource(GetFullAssetPath(path, origin));
    entry.SetOrigin(origin);
    entry.SetBundleName(std::nullopt);
}

std::string PathHelper::GetFullAssetPath(const std::string& path, AssetOrigin origin) {
    switch (origin) {
        case AssetOrigin::PersistentDataPath:
            return std::string(FileProtocolHeader) + Base::Path::Combine(Engine::Application::persistentDataPath(), path);
        case AssetOrigin::StreamingAssets: {
            std::string joined = Base::Path::Combine(Engine::Application::streamingAssetsPath(), path);
            return StreamingFolderIsUrl() ? joined : std::string(FileProtocolHeader) + joined;
        }
        default: return path;
    }
}

std::string PathHelper::GetAssetPath(AssetOrigin origin) {
    switch (origin) {
        case AssetOrigin::PersistentDataPath: return Engine::Application::persistentDataPath();
        case AssetOrigin::StreamingAssets: return Engine::Application::streamingAssetsPath();
        default: return "";
    }
}

std::string PathHelper::GetAssetPath(const std::string& path, AssetOrigin origin) {
    if (origin != AssetOrigin::PersistentDataPath && origin != AssetOrigin::StreamingAssets) return path;
    return Base::Path::Combine(GetAssetPath(origin), path);
}

bool PathHelper::FileExistAtPath(const std::string& path, AssetOrigin origin) {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
        return WaitForNoError(GetFullAssetPath(path, origin));
    const SystemCoreBase* core = SystemCoreBase::Instance();
    if (!core->UseCompressedAssets() || core->AllowThreadBlock()) return Base::File::Exists(GetAssetPath(path, origin));
    const AssetManager* manager = AssetManager::Instance();
    return manager != nullptr && manager->FileExistsInStreamingAssets(path);
}

std::string PathHelper::AddFileProtocol(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(FileProtocolHeader) + std::string(path);
}

std::string PathHelper::CleanPath(std::string_view path) {
    for (const std::string& protocol : Protocols())
        if (path.substr(0, protocol.size()) == protocol) return std::string(path.substr(protocol.size()));
    return std::string(path);
}

std::string PathHelper::EscapeURL(std::string_view url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char32_t c = TwoByteCodePoint(url, i);
        const SpecialChar* special = nullptr;
        if (c != 0)
            for (const SpecialChar& s : SpecialChars())
                if (s.codePoint == c) special = &s;
        if (special == nullptr) {
            out.push_back(url[i]);
            continue;
        }
        out += '%';
        out += hex[special->code >> 4];
        out += hex[special->code & 0xF];
        ++i;
    }
    return out;
}

}  // namespace Framework::AssetManagement
