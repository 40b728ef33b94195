#pragma once
// Lists of statistics records as JSON lines in the durable storage: each record's
// MessagePack form rendered as JSON (its MessagePack keys are the JSON keys), followed by a
// line feed. A player writes its own stats to "<profile id>/stats/<category>"; stats are read
// from the shared "stats/<category>", written by the backend. A service on the online
// object, over the blob storage of the same object; results are used as ObjectStorage's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DummyObject.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/internal/BlobRecords.h"
#include "framework/online/internal/Companions.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

class StatsStorage : public ServiceComponent<StatsStorage> {
public:
    // Where the logged-in player writes the category, and where the category is read.
    static std::string PlayerStatsPath(std::string_view profileId, std::string_view category);
    static std::string SharedStatsPath(std::string_view category);

    // The entries, one JSON line each, as one "application/json" blob (no entries: an empty
    // blob) under the player's stats path. Without a result, one of the routine's own.
    template <class T>
    Engine::Routine PushStats(std::string category, std::vector<T> entries, OperationResult<DummyObject>* result) {
        OperationResult<DummyObject> own;
        if (result == nullptr) result = &own;
        std::string text;
        for (const T& entry : entries) {
            text += MessagePack().SerializeJson<T>(entry);
            text += '\n';
        }
        Blob blob;
        blob.Content = std::vector<std::uint8_t>(text.begin(), text.end());
        blob.ContentType = "application/json";
        blob.Name = PlayerStatsPath(Internal::ProfileIdOf(Core()), category);
        OperationResult<Blob> inner;
        if (BlobStorage* blobs = Blobs()) co_await blobs->PutPlayerBlob(std::move(blob), &inner);
        result->Code = inner.Code;
        result->Finish();
    }

    // The shared stats of the category: on success Data lists one record per line, in
    // order, each handed to ItemCallback first. Empty lines (the end after the last line
    // feed) hold no record. Without a result, one of the routine's own.
    template <class T>
    Engine::Routine DownloadStats(std::string category, BatchOperationResult<T>* batchResult) {
        BatchOperationResult<T> own;
        if (batchResult == nullptr) batchResult = &own;
        std::string path = SharedStatsPath(category);
        OperationResult<Blob> inner;
        if (BlobStorage* blobs = Blobs()) co_await blobs->GetBlob(std::move(path), &inner);
        batchResult->Code = inner.Code;
        if (inner.Successful()) {
            std::optional<std::vector<T>> records = DecodeLines<T>(inner.Data.value_or(Blob{}), *batchResult);
            if (!records) co_return;
            batchResult->Data = std::move(records);
        }
        batchResult->Finish();
    }

protected:
    void InitComponent(StatsStorage* instance) override;

private:
    BlobStorage* Blobs() { return Internal::FindSibling(*this, _blobStorage); }
    // The non-empty lines of the blob's text.
    static std::vector<std::string_view> Lines(std::string_view text);

    // The record of each line, each yielded; none when a line does not decode.
    template <class T>
    std::optional<std::vector<T>> DecodeLines(const Blob& blob, const BatchOperationResult<T>& batchResult) const {
        const std::span<const std::uint8_t> content = Internal::ContentOf(blob);
        const std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
        std::vector<T> records;
        for (std::string_view line : Lines(text)) {
            std::optional<T> record = Internal::DecodeRecord<T>([&] { return MessagePack().DeserializeJson<T>(line); });
            if (!record) return std::nullopt;
            batchResult.YieldSingle(*record);
            records.push_back(std::move(*record));
        }
        return records;
    }

    Engine::Handle<BlobStorage> _blobStorage;
};

}  // namespace Framework::Online
