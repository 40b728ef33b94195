#include "framework/diagnostics/remote/CommunicationChannel.h"

#include <chrono>
#include <exception>
#include <utility>

#include "core/Log.h"
#include "framework/diagnostics/remote/ParameterForm.h"
#include "framework/diagnostics/remote/internal/WireFormat.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exception.h"

namespace Framework::Diagnostics::Remote {

namespace {

constexpr const char* kChannelCategory = "RemoteChannel";
constexpr int kReaderWaitMs = 50;
constexpr auto kReaderStopLimit = std::chrono::milliseconds(3000);

}  // namespace

CommunicationChannel::CommunicationChannel(std::unique_ptr<Base::TcpClient> client)
    : _client(std::move(client)), _maxPayloadBytes(Internal::kMaxPayloadBytes) {
    if (!_client) throw Base::ArgumentNullException("client");
}

CommunicationChannel::~CommunicationChannel() {
    Dispose();
    const auto join = [](std::thread& t) {
        if (!t.joinable()) return;
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else
            t.join();
    };
    join(_readThread);
    for (std::thread& stray : _strayReaders) join(stray);
}

void CommunicationChannel::Connect() {
    Base::NetworkStream& stream = _client->GetStream();
    {
        std::lock_guard lock(_writeLock);
        _netStream.store(&stream);
    }
    if (_readThread.joinable()) {
        const std::uint64_t previous = _generation.fetch_add(1);
        std::unique_lock lock(_readerStateLock);
        const bool ended = _readThread.get_id() != std::this_thread::get_id() &&
                           _readerEnded.wait_for(lock, kReaderStopLimit, [&] { return _endedGeneration > previous; });
        lock.unlock();
        if (ended)
            _readThread.join();
        else
            _strayReaders.push_back(std::move(_readThread));
    }
    _readThread = std::thread(&CommunicationChannel::Read, this, _generation.load());
}

bool CommunicationChannel::Send(const std::string& command, std::span<const std::uint8_t> payload) {
    if (!_isOpen.load()) return false;
    std::unique_lock lock(_writeLock);
    return SendLocked(lock, command, payload);
}

bool CommunicationChannel::Send(const std::string& command, const std::vector<std::uint8_t>* payload) {
    return payload ? Send(command, std::span<const std::uint8_t>(*payload)) : Send(command, std::span<const std::uint8_t>());
}

bool CommunicationChannel::Send(const std::string& command, const std::vector<std::string>& parameters) {
    if (!_isOpen.load()) return false;
    std::unique_lock lock(_writeLock);
    _tempPayload.clear();
    ParameterForm::Append(_tempPayload, parameters);
    return SendLocked(lock, command, _tempPayload);
}

bool CommunicationChannel::SendLocked(std::unique_lock<std::mutex>& lock, const std::string& command,
                                      std::span<const std::uint8_t> payload) {
    Base::NetworkStream* stream = _netStream.load();
    if (stream == nullptr || !_isOpen.load()) return false;
    _sendBuffer.clear();
    Internal::AppendMessage(_sendBuffer, command, payload);
    if (stream->Write(_sendBuffer.data(), _sendBuffer.size()) && stream->Flush()) return true;
    lock.unlock();
    OnConnectionLost();
    return false;
}

void CommunicationChannel::Read(std::uint64_t generation) {
    try {
        while (Running(generation) && ReadTurn(generation)) {
        }
    } catch (const std::exception& error) {  // a ConnectionLost handler's; the thread ends all the same
        Log::ExceptionCategory(kChannelCategory, error, "A handler of the lost connection failed");
    } catch (...) {
        Log::ErrorCategory(kChannelCategory, "A handler of the lost connection failed");
    }
    std::lock_guard lock(_readerStateLock);
    if (generation + 1 > _endedGeneration) _endedGeneration = generation + 1;
    _readerEnded.notify_all();
}

bool CommunicationChannel::ReadTurn(std::uint64_t generation) {
    Base::NetworkStream* stream = _netStream.load();
    if (stream == nullptr) return false;
    switch (stream->WaitReadable(kReaderWaitMs)) {
        case Base::NetworkStream::WaitResult::TimedOut:
            if (DeadlinePassed()) {
                OnConnectionLost();
                return false;
            }
            return true;
        case Base::NetworkStream::WaitResult::Failed:
            OnConnectionLost();
            return false;
        case Base::NetworkStream::WaitResult::Readable:
            break;
    }
    // The name's length, 7 bits a byte.
    std::uint64_t nameLength = 0;
    for (int i = 0;; ++i) {
        std::uint8_t byte = 0;
        const Fill got = ReadExactly(generation, &byte, 1);
        if (got != Fill::Done) return got == Fill::Lost ? (OnConnectionLost(), false) : false;
        nameLength |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) break;
        if (i + 1 == Internal::kMaxLengthPrefixBytes) {
            Log::ErrorCategory(kChannelCategory, "A message's name length runs past {0} bytes; the connection is closed",
                               Internal::kMaxLengthPrefixBytes);
            OnConnectionLost();
            return false;
        }
    }
    if (nameLength > Internal::kMaxNameBytes) {
        Log::ErrorCategory(kChannelCategory, "A message's name of {0} bytes is over the bound of {1}; the connection is closed",
                           static_cast<long long>(nameLength), static_cast<long long>(Internal::kMaxNameBytes));
        OnConnectionLost();
        return false;
    }
    _nameBuffer.resize(nameLength);
    std::uint8_t lengthBytes[4] = {};
    Fill got = ReadExactly(generation, _nameBuffer.data(), _nameBuffer.size());
    if (got == Fill::Done) got = ReadExactly(generation, lengthBytes, 4);
    if (got != Fill::Done) return got == Fill::Lost ? (OnConnectionLost(), false) : false;
    const auto payloadLength = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(lengthBytes[0]) | static_cast<std::uint32_t>(lengthBytes[1]) << 8 |
        static_cast<std::uint32_t>(lengthBytes[2]) << 16 | static_cast<std::uint32_t>(lengthBytes[3]) << 24);
    if (payloadLength < 0 || payloadLength > _maxPayloadBytes.load()) {
        Log::ErrorCategory(kChannelCategory, "A message's payload length {0} is out of bounds; the connection is closed",
                           payloadLength);
        OnConnectionLost();
        return false;
    }
    std::vector<std::uint8_t> payload(static_cast<std::size_t>(payloadLength));
    got = ReadExactly(generation, payload.data(), payload.size());
    if (got != Fill::Done) return got == Fill::Lost ? (OnConnectionLost(), false) : false;

    const Commands::CommandEventArgs e(Base::Encoding::UTF8.GetString(_nameBuffer), std::move(payload));
    try {
        _commandReceived.Raise(this, e);
    } catch (const std::exception& error) {
        Log::ExceptionCategory(kChannelCategory, error, "A handler of command {0} failed; the connection is closed", e.Command());
        OnConnectionLost();
        return false;
    } catch (...) {
        Log::ErrorCategory(kChannelCategory, "A handler of command {0} failed; the connection is closed", e.Command());
        OnConnectionLost();
        return false;
    }
    return true;
}

CommunicationChannel::Fill CommunicationChannel::ReadExactly(std::uint64_t generation, std::uint8_t* buffer,
                                                             std::size_t count) {
    Base::NetworkStream* stream = _netStream.load();
    while (count > 0) {
        if (!Running(generation)) return Fill::Stopped;
        const Base::NetworkStream::WaitResult ready = stream->WaitReadable(kReaderWaitMs);
        if (ready == Base::NetworkStream::WaitResult::TimedOut) {
            if (DeadlinePassed()) return Fill::Lost;
            continue;
        }
        if (ready == Base::NetworkStream::WaitResult::Failed) return Fill::Lost;
        const long read = stream->Read(buffer, count);
        if (read <= 0) return Running(generation) ? Fill::Lost : Fill::Stopped;
        buffer += read;
        count -= static_cast<std::size_t>(read);
    }
    return Fill::Done;
}

bool CommunicationChannel::DeadlinePassed() {
    const std::int64_t deadline = _deadline.load();
    if (deadline == kNoDeadline || std::chrono::steady_clock::now().time_since_epoch().count() < deadline) return false;
    Log::WarningCategory(kChannelCategory, "No whole message came before the read deadline; the connection is closed");
    _deadline.store(kNoDeadline);
    return true;
}

void CommunicationChannel::OnConnectionLost() {
    if (!_isOpen.exchange(false)) return;  // already lost or disposed
    _connectionLost.Raise(this, EventArgs::Empty);
}

void CommunicationChannel::Dispose() {
    if (_isDisposed.exchange(true)) return;
    _isOpen.store(false);
    if (Base::NetworkStream* stream = _netStream.load()) stream->Shutdown();
    StopReader();
    std::lock_guard lock(_writeLock);
    _netStream.store(nullptr);
    _client->Close();
}

void CommunicationChannel::StopReader() {
    if (_readThread.joinable() && _readThread.get_id() != std::this_thread::get_id()) _readThread.join();
    for (std::thread& stray : _strayReaders)
        if (stray.joinable() && stray.get_id() != std::this_thread::get_id()) stray.join();
}

std::string CommunicationChannel::RemoteEndpoint() const {
    const std::optional<Base::IPEndPoint> remote = _client->RemoteEndPoint();
    return remote ? remote->Address.ToString() : std::string();
}

}  // namespace Framework::Diagnostics::Remote
