#pragma once
// The outcome of an asynchronous operation that ends with an HTTP status code: finished or
// not, and whether it failed on the client side, on the server side, or because the server
// was unavailable. Held by shared pointer (one status is updated in place by its operation).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Varnok::Async {

class OperationStatus {
public:
    enum class RunState : std::int32_t { NotStarted = 0, Running = 1, Complete = 2 };

    OperationStatus() = default;
    OperationStatus(bool clientFailure, bool serverFailure, bool unavailable, std::optional<std::string> message);

    RunState State() const { return _state; }
    bool Finished() const { return _state == RunState::Complete; }
    // No failure flag is set; the state is not considered.
    bool Successful() const { return !Failed(); }
    bool Failed() const { return _clientFailed || _serverFailed || _serverUnavailable; }

    bool ClientFailed() const { return _clientFailed; }
    void SetClientFailed(bool value) { _clientFailed = value; }
    bool ServerFailed() const { return _serverFailed; }
    void SetServerFailed(bool value) { _serverFailed = value; }
    bool ServerUnavailable() const { return _serverUnavailable; }
    void SetServerUnavailable(bool value) { _serverUnavailable = value; }
    const std::optional<std::string>& Message() const { return _message; }
    void SetMessage(std::optional<std::string> value) { _message = std::move(value); }

    // Completes the status and sets exactly the flag the code calls for (none for 2xx):
    // client failure for 0 or below and 4xx, server unavailable for 502 and 503, server
    // failure for every other code. The message is left as it is.
    void SetHttpStatus(std::int64_t code);
    // Not started, no flag set, no message.
    void ResetStatus();
    // Resets the given status and returns it, or returns a new reset status for none.
    static std::shared_ptr<OperationStatus> MakeOrReset(std::shared_ptr<OperationStatus> status);

    // "ClientFailed", else "ServerUnavailable", else "ServerFailed", else "Success".
    std::string ToString() const;

private:
    RunState _state = RunState::NotStarted;
    bool _clientFailed = false;
    bool _serverFailed = false;
    bool _serverUnavailable = false;
    std::optional<std::string> _message;
};

}  // namespace Varnok::Async
