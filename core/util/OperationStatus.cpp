#include "core/util/OperationStatus.h"

namespace Varnok::Async {

OperationStatus::OperationStatus(bool clientFailure, bool serverFailure, bool unavailable,
                                 std::optional<std::string> message)
    : _clientFailed(clientFailure),
      _serverFailed(serverFailure),
      _serverUnavailable(unavailable),
      _message(std::move(message)) {}

void OperationStatus::SetHttpStatus(std::int64_t code) {
    _state = RunState::Complete;
    const bool success = code >= 200 && code <= 299;
    _clientFailed = code <= 0 || (code >= 400 && code <= 499);
    _serverUnavailable = code == 502 || code == 503;
    _serverFailed = !success && !_clientFailed && !_serverUnavailable;
}

void OperationStatus::ResetStatus() {
    _message.reset();
    _clientFailed = false;
    _serverFailed = false;
    _serverUnavailable = false;
    _state = RunState::NotStarted;
}

std::shared_ptr<OperationStatus> OperationStatus::MakeOrReset(std::shared_ptr<OperationStatus> status) {
    if (!status) return std::make_shared<OperationStatus>();
    status->ResetStatus();
    return status;
}

std::string OperationStatus::ToString() const {
    if (_clientFailed) return "ClientFailed";
    if (_serverUnavailable) return "ServerUnavailable";
    if (_serverFailed) return "ServerFailed";
    return "Success";
}

}  // namespace Varnok::Async
