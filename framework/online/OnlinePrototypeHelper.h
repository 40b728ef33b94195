#pragma once
// A small client of the development prototype store, a file store behind one cloud
// function (FunctionUrl, a setting) that debug tools use to keep named files and share them
// between devices. A game's files are stored under the application identifier, ".", and the
// caller's name; the AnyGame forms take full names and reach every game's files.
//
// Each operation is a routine that the caller runs and awaits (StartUpload and StartDelete
// start theirs on the update-loop component). Each sends one POST of a JSON command
// (PrototypeRequestWriter) labelled "application/json" with the header "authorization" set
// to AccessToken and a time-out of 15 s; the whole answer body is the answer:
// - "lst": {"list": [full names]}; "get": the stored content as it is (text, Base64 text of
//   bytes, or a record's JSON text); "put" and "del": a text given back as the data.
//
// Outcomes: an operation succeeds (Code 200, Data the answer) only when the body was sent
// whole and the answer came with status 200. An answer with another status is a failure
// with that status as Code and no data; a request that got no answer leaves the result as it
// was, except that a failed byte download gets Code 404. While AccessToken is empty nothing
// is sent and a warning is logged. Results given as null are made inside the operations
// that log their outcome (uploads, text and record downloads, deletes); with `verbose` set
// they log it under LogId. Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CoroutineTask.h"
#include "core/Log.h"
#include "core/ParallelTaskList.h"
#include "framework/online/OperationResult.h"
#include "framework/online/PrototypeRequestWriter.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

// The answer of a listing: the full names of every game's files.
struct ListResult {
    std::vector<std::string> list;
};
void to_json(Json& j, const ListResult& value);
void from_json(const Json& j, ListResult& value);

class OnlinePrototypeHelper {
public:
    using Bytes = std::vector<std::uint8_t>;
    template <class T>
    using Slots = std::vector<std::optional<T>>;

    static constexpr const char* LogId = "OnlinePrototypeHelper";
    static constexpr int TimeoutSeconds = 15;

    // Settings: outcome logging, the store function's address and its access token (none
    // built in).
    static inline bool verbose = false;
    static inline std::string FunctionUrl = "https://functions.cellblock-functions.net/dev-prototype-storage";
    static inline std::string AccessToken;

    // The application identifier followed by ".".
    static std::string Prefix();
    static std::vector<std::string> GetFullGameNames(const std::vector<std::string>& names);

    // This game's names, without the prefix.
    static Engine::Routine List(OperationResult<std::vector<std::string>>* res = nullptr);
    static Engine::Routine ListAnyGame(OperationResult<std::vector<std::string>>* res = nullptr, bool verbose = true);

    static Engine::Routine Upload(std::string fileName, Bytes content, OperationResult<std::string>* res = nullptr);
    static Engine::Routine Upload(std::string fileName, std::string content, OperationResult<std::string>* res = nullptr);
    static Engine::Routine UploadAnyGame(std::string fileName, Bytes content, OperationResult<std::string>* res = nullptr);
    static Engine::Routine UploadAnyGame(std::string fileName, std::string content,
                                         OperationResult<std::string>* res = nullptr);
    // A record, stored as its JSON text.
    template <class T>
        requires(!std::is_convertible_v<T, std::string> && !std::is_same_v<T, Bytes>)
    static Engine::Routine Upload(std::string fileName, const T& content, OperationResult<std::string>* res = nullptr) {
        return UploadAnyGame(Prefix() + fileName, JsonUtils::Serialize(content), res);
    }
    template <class T>
        requires(!std::is_convertible_v<T, std::string> && !std::is_same_v<T, Bytes>)
    static Engine::Routine UploadAnyGame(std::string fileName, const T& content,
                                         OperationResult<std::string>* res = nullptr) {
        return UploadAnyGame(std::move(fileName), JsonUtils::Serialize(content), res);
    }
    // Starts a byte upload without a result on the update-loop component.
    static void StartUpload(std::string fileName, Bytes content);

    static Engine::Routine Download(std::string fileName, OperationResult<Bytes>* res);
    static Engine::Routine Download(std::string fileName, OperationResult<std::string>* res);
    static Engine::Routine DownloadAnyGame(std::string fileName, OperationResult<Bytes>* res);
    static Engine::Routine DownloadAnyGame(std::string fileName, OperationResult<std::string>* res);
    // A record read from its JSON text (none when the text does not read as a T).
    template <class T>
    static Engine::Routine Download(std::string fileName, OperationResult<T>* res) {
        return DownloadAnyGame<T>(Prefix() + fileName, res);
    }
    template <class T>
    static Engine::Routine DownloadAnyGame(std::string fileName, OperationResult<T>* res) {
        OperationResult<T> made;
        if (!res) res = &made;
        OperationResult<std::string> text;
        co_await DownloadAnyGame(std::move(fileName), &text);
        TakeRecord(text, *res);
    }

    // One slot per name, in order; a failed name's slot stays empty, and a name asked twice
    // fills only its first slot. The result is set when at least one download succeeded.
    static Engine::Routine Download(std::vector<std::string> fileNames, OperationResult<Slots<Bytes>>* res);
    static Engine::Routine Download(std::vector<std::string> fileNames, OperationResult<Slots<std::string>>* res);
    static Engine::Routine DownloadAnyGame(std::vector<std::string> fileNames, OperationResult<Slots<Bytes>>* res);
    static Engine::Routine DownloadAnyGame(std::vector<std::string> fileNames,
                                           OperationResult<Slots<std::string>>* res);
    template <class T>
    static Engine::Routine Download(std::vector<std::string> fileNames, OperationResult<Slots<T>>* res) {
        return DownloadAnyGame<T>(GetFullGameNames(fileNames), res);
    }
    template <class T>
    static Engine::Routine DownloadAnyGame(std::vector<std::string> fileNames, OperationResult<Slots<T>>* res) {
        return DownloadAnyGameImpl<T>(std::move(fileNames), res, [](std::string name, OperationResult<T>* one) {
            return DownloadAnyGame<T>(std::move(name), one);
        });
    }

    static Engine::Routine Delete(std::string fileName, OperationResult<std::string>* res = nullptr);
    static Engine::Routine DeleteAnyGame(std::string fileName, OperationResult<std::string>* res = nullptr);
    // Starts a delete without a result on the update-loop component.
    static void StartDelete(std::string fileName);

    // Sends a request text and forgets the answer.
    static Engine::Routine Run(std::string request);
    // Sends a request text; the answer is the data itself for text, else read as JSON into
    // a T (none when it does not read).
    template <class T>
    static Engine::Routine Run(std::string request, OperationResult<T>* res) {
        if constexpr (std::is_same_v<T, std::string>) {
            co_await Send(std::move(request), res);
        } else {
            OperationResult<std::string> text;
            co_await Send(std::move(request), &text);
            if (res) TakeRecord(text, *res);
        }
    }

private:
    // The one request of every operation: on success `res` gets Code 200 and the answer text.
    static Engine::Routine Send(std::string request, OperationResult<std::string>* res);

    // Copies a text outcome into a record result: success with the record read from the
    // text (none when it does not read), or the failure's code when there is one.
    template <class T>
    static void TakeRecord(const OperationResult<std::string>& text, OperationResult<T>& res) {
        if (text.Successful()) {
            res.Code = 200;
            res.Data = ReadRecord<T>(text.Data.value_or(""));
        } else if (text.Code != 0) {
            res.Code = text.Code;
        }
    }
    template <class T>
    static std::optional<T> ReadRecord(const std::string& text) {
        if (!Json::accept(text)) return std::nullopt;
        try {
            return JsonUtils::TryDeserialize<T>(text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <class T>
    struct ManyDownload {
        std::vector<std::string> names;
        Slots<T> slots;
        bool succeeded = false;
    };
    template <class T>
    using OneDownload = std::function<Engine::Routine(std::string name, OperationResult<T>* res)>;

    // The parallel engine of the many-name downloads: one task per name, all under way in
    // the same frame.
    template <class T>
    static Engine::Routine DownloadAnyGameImpl(std::vector<std::string> fileNames, OperationResult<Slots<T>>* res,
                                               OneDownload<T> one) {
        auto state = std::make_shared<ManyDownload<T>>();
        state->names = std::move(fileNames);
        state->slots.resize(state->names.size());
        ParallelTaskList tasks;
        for (const std::string& name : state->names)
            tasks.AddTask(std::make_shared<CoroutineTask>(
                CoroutineTask::Process([one, name, state]() { return DownloadInto<T>(one, name, state); })));
        Engine::Routine all = tasks.WaitFinish();
        co_await all;
        if (res && state->succeeded) {
            res->Code = 200;
            res->Data = std::move(state->slots);
        }
    }
    template <class T>
    static Engine::Routine DownloadInto(OneDownload<T> one, std::string name, std::shared_ptr<ManyDownload<T>> state) {
        OperationResult<T> result;
        Engine::Routine download = one(name, &result);
        co_await download;
        if (!result.Successful()) co_return;
        state->succeeded = true;
        const auto first = std::find(state->names.begin(), state->names.end(), name);
        state->slots[static_cast<std::size_t>(first - state->names.begin())] = std::move(result.Data);
    }

    // The outcome line of an operation, when `verbose` is set.
    static void LogOutcome(bool success, const char* traced, const char* warned, const std::string& fullName);
};

}  // namespace Framework::Online
