// The save files of the cloud save: which files travel, their reading from the save folder
// one per frame, and the decoding of downloaded files into save objects.

#include <algorithm>
#include <functional>

#include "core/IOException.h"
#include "core/Log.h"
#include "core/util/TypeDetector.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/GameplayException.h"
#include "framework/assets/download/CompressionHelper.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StorageAttribute.h"
#include "framework/util/JsonException.h"
#include "platform/base/Exception.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Format.h"
#include "platform/engine/Waits.h"

namespace Framework::Save {

namespace {

constexpr std::string_view kOnlineSaveLogId = "OnlineSave";
constexpr std::size_t kFailureContentLength = 1000;

// The bytes come as a mutable reference so that a conversion can move them out instead of copying.
// An absent result means the file could not be decoded; ReadRawSaveData logs that and leaves the
// file out.
template <class T>
using Conversion = std::function<std::optional<T>(const std::string& filename, std::vector<std::uint8_t>& bytes)>;

void LogReadFailure(const std::string& path, const std::string& reason) {
    // Built only to carry the reason into the log and not thrown, so one unreadable file does not
    // stop the files after it.
    const IOException failure(reason);
    Log::ExceptionCategory(FileStorageManager::LogId, failure, "Exception reading: {0}", path);
}

// The conversion is taken by pointer: it lives in the calling routine's frame.
template <class T>
Engine::Routine ReadRawSaveData(std::map<std::string, T>* dataOutputPointer, const Conversion<T>* convertPointer) {
    std::map<std::string, T>& dataOutput = *dataOutputPointer;
    const Conversion<T>& convert = *convertPointer;
    const FileStorageManager::SavedTypes files = FileStorageManager::savedTypes();
    for (const auto& entry : files) {
        const std::string filename = entry.first;
        const std::string path = FileStorageManager::saveFolderFullPath() + "/" + filename;
        Base::FileError error;
        std::optional<std::vector<std::uint8_t>> bytes = Base::FileSystem::Current()->ReadAllBytes(path, &error);
        if (!bytes) {
            LogReadFailure(path, error.Message);
        } else if (bytes->empty()) {
            Log::ErrorCategory(FileStorageManager::LogId, "Skipping a {0} for upload because it had 0 length", path);
        } else if (dataOutput.contains(filename)) {
            // savedTypes lists each file once, so a match means the entry was put into the map
            // outside this run. The existing entry is kept and the conversion is not run.
            LogReadFailure(path, "An entry named " + filename + " was read already");
        } else if (std::optional<T> converted = convert(filename, *bytes)) {
            dataOutput.emplace(filename, std::move(*converted));
        } else {
            LogReadFailure(path, "The save file could not be decoded");
        }
        // Reached after skipped files too, so five saved files give five waits. The caller's map
        // is written between them and must outlive the routine.
        co_await Engine::NextFrame{};
    }
}

// Goes through the same ConvertToSaveInfo step as the fallback in DecompressSaveDataImpl. A
// missing record and a record without content both come back as absent, so callers have one
// failure to handle.
std::optional<std::string> Content(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
    std::optional<SaveInfo> record = FileStorageManager::ConvertToSaveInfo(bytes, filename, false);
    if (!record || !record->Content()) return std::nullopt;
    return record->Content();
}

// The name must match exactly; null tells the caller that no cloud-saved class uses this file.
const TypeInfo* SavedTypeOf(const std::string& filename) {
    for (const auto& [file, type] : FileStorageManager::savedTypes())
        if (file == filename) return type;
    return nullptr;
}

// The type is dereferenced for the message, so it must not be null; DecompressSaveDataImpl returns
// early for an unknown file before it can get here. The context props are added ahead of the
// LogException call.
void ReportDeserializationFailure(const std::exception& failure, const std::string& filename, const TypeInfo* type,
                                  const std::optional<std::string>& content) {
    const std::string message = Base::FormatV("Processing {0} with type {1}", filename, type->ToString());
    Log::ExceptionCategory(kOnlineSaveLogId, failure, "CloudSave Deserialization: {0} with text:\n{1}\n", message,
                           content.value_or(""));
    // The log line above takes the whole text, while the context prop takes at most the first 1000
    // bytes. Without content no such prop is added.
    if (content) Log::AddContextProp("CloudSaveFailureFileContent", content->substr(0, kFailureContentLength));
    Log::AddContextProp("CloudSave Deserialization Exception", Log::FormatInnerException(failure));
    CrashlyticsHelper::LogException(GameplayException("CloudSave Deserialization", message));
}

}  // namespace

std::string FileStorageManager::saveFolderFullPath() { return SaveManager::SaveDirectory(); }

const FileStorageManager::SavedTypes& FileStorageManager::savedTypes() {
    // Built once, on the first call, from the type detector that is current at that moment; a
    // detector set later does not change the table.
    static const SavedTypes types = [] {
        SavedTypes found;
        for (const TypeInfo* type : Reflection::TypeDetector::Current()->GetTypeByParent<SaveData>(true)) {
            const auto declarations = StorageAttribute::Of(type);
            // When a class has several storage declarations, the last one alone decides both
            // whether the class travels and under which file name.
            if (declarations.empty() || !declarations.back()->CloudSaved()) continue;
            const std::string& file = declarations.back()->File();
            // A later class takes over the file of an earlier one but keeps its position: A with
            // "x", B with "y", then C with "x" gives x to C, followed by y to B.
            auto same = std::find_if(found.begin(), found.end(), [&](const auto& entry) { return entry.first == file; });
            if (same != found.end())
                same->second = type;
            else
                found.emplace_back(file, type);
        }
        return found;
    }();
    return types;
}

Engine::Routine FileStorageManager::GetAllSaveDataRaw(std::map<std::string, std::vector<std::uint8_t>>& outputData) {
    // The lambda is a local of this routine, which stays suspended while the inner one runs, so
    // the pointer passed below remains valid across frames.
    const Conversion<std::vector<std::uint8_t>> keep = [](const std::string&, std::vector<std::uint8_t>& bytes) {
        return std::optional<std::vector<std::uint8_t>>(std::move(bytes));
    };
    co_await ReadRawSaveData(&outputData, &keep);
}

Engine::Routine FileStorageManager::GetAllSaveData(std::map<std::string, std::string>& outputData) {
    const Conversion<std::string> decode = [](const std::string& filename, std::vector<std::uint8_t>& bytes) {
        return Content(filename, bytes);
    };
    co_await ReadRawSaveData(&outputData, &decode);
}

Engine::Routine FileStorageManager::GetAllSaveDataCompressed(std::map<std::string, std::vector<std::uint8_t>>& outputData) {
    const Conversion<std::vector<std::uint8_t>> compress =
        [](const std::string& filename, std::vector<std::uint8_t>& bytes) -> std::optional<std::vector<std::uint8_t>> {
        std::optional<std::string> content = Content(filename, bytes);
        if (!content) return std::nullopt;
        const auto* text = reinterpret_cast<const std::uint8_t*>(content->data());
        // The span views the string's own buffer, so content has to stay alive and unchanged until
        // the compression returns.
        return Download::CompressionHelper::GZipCompress(std::span<const std::uint8_t>(text, content->size()));
    };
    co_await ReadRawSaveData(&outputData, &compress);
}

Any FileStorageManager::DecompressSaveDataImpl(const std::string& filePath, std::span<const std::uint8_t> rawData) {
    const std::size_t slash = filePath.find_last_of("/\\");
    // Types are looked up by bare file name, so folders are cut at the last slash of either kind:
    // "a/b\c.json" becomes "c.json", and a name without a slash is used whole.
    const std::string filename = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    const TypeInfo* type = SavedTypeOf(filename);
    if (!type) return {};
    // Declared outside the try so that the outer handler can report the text when parsing fails;
    // it is still absent if the failure came earlier.
    std::optional<std::string> content;
    try {
        try {
            const std::vector<std::uint8_t> text = Download::CompressionHelper::GZipDecompress(rawData);
            content = std::string(text.begin(), text.end());
        } catch (const Download::InvalidDataException&) {
            // Data that is not valid gzip is taken as a save file in its stored form, the form
            // GetAllSaveDataRaw collects. Only InvalidDataException leads here; other errors go to
            // the outer handler.
            Log::WarningCategory(LogId, "retro-compatibility triggered for file {0}", filename);
            std::optional<SaveInfo> record = ConvertToSaveInfo(rawData, filename, false);
            if (!record || !record->Content()) {
                ReportDeserializationFailure(Base::FormatException("The save file could not be decoded"), filename, type,
                                             std::nullopt);
                return {};
            }
            content = record->Content();
        }
        // Both forms meet here as JSON text. An exception from parsing or object creation is
        // reported below and turned into an empty result, so one damaged file does not end the
        // caller's loop.
        return DeserializeSaveInfo(*content, type);
    } catch (const std::exception& failure) {
        ReportDeserializationFailure(failure, filename, type, content);
        return {};
    }
}

// The text must be a JSON array, of which only the first element becomes an object; further
// elements are ignored. Exceptions are left to the caller.
Any FileStorageManager::DeserializeSaveInfo(const std::string& saveContent, const TypeInfo* serializedType) {
    const Json list = SaveDataJson::Parse(saveContent);
    if (!list.is_array()) return {};
    if (list.empty()) {
        Log::WarningCategory(LogId, "A downloaded {0} save holds no object", serializedType->ToString());
        return {};
    }
    Any first = SaveDataJson::FromJson(list.front(), serializedType);
    // An object that is not a SaveData is turned into an empty result, so a value returned from
    // here can be used as one.
    if (!first.HasValue() || !first.TryGet<SaveData>()) return {};
    return first;
}

Engine::Routine FileStorageManager::DecompressSaveData(const std::map<std::string, std::vector<std::uint8_t>>& rawData,
                                                       std::vector<Any>* deserializedData) {
    if (!deserializedData) throw Base::ArgumentNullException("deserializedData");
    // Builds the type table before the loop, so the class scan does not fall into the handling of
    // the first file.
    savedTypes();
    for (const auto& [path, bytes] : rawData) {
        Any data = DecompressSaveDataImpl(path, bytes);
        // Files that gave no object are left out, so positions in the output do not correspond to
        // positions in rawData. Objects are appended to whatever the vector already holds.
        if (data.HasValue()) deserializedData->push_back(std::move(data));
        co_await Engine::NextFrame{};
    }
}

// Decodes everything in one call without waiting for frames. Failed files keep an empty entry: if
// the second of three fails, three results come back with the second empty, matching the key order
// of rawData.
std::vector<Any> FileStorageManager::DecompressSaveData(const std::map<std::string, std::vector<std::uint8_t>>& rawData) {
    std::vector<Any> results;
    results.reserve(rawData.size());
    for (const auto& [path, bytes] : rawData) results.push_back(DecompressSaveDataImpl(path, bytes));
    return results;
}

}  // namespace Framework::Save
