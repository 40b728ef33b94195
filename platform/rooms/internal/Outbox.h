#pragma once
// Outbox: packets for peers kept in the order they were pushed (one FIFO, so a peer's
// packets keep their order) until they are taken out and sent: those other threads left for
// the peers of one network thread (whoever pushes or takes holds the server's one lock), and
// those a host keeps until its thread has let go of that lock. Its storage is kept between
// takes: once warm it allocates nothing.

#include <cstdint>
#include <span>
#include <vector>

namespace Rooms::internal {

template <class Target>
class Outbox {
public:
    // True when the outbox was empty (its thread is to be woken).
    bool Push(Target& target, uint8_t channel, std::span<const uint8_t> bytes) {
        const bool wasEmpty = _entries.empty();
        _entries.push_back(Entry{&target, channel, _bytes.size(), bytes.size()});
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
        return wasEmpty;
    }

    // Hands every packet to send(target, channel, bytes), oldest first, and empties the
    // outbox. `send` must not push to this outbox.
    template <class Send>
    void Take(Send&& send) {
        for (const Entry& entry : _entries) {
            send(*entry.To, entry.Channel, std::span<const uint8_t>(_bytes.data() + entry.Offset, entry.Size));
        }
        Clear();
    }

    // Forgets what is waiting (its thread sends nothing more).
    void Clear() {
        _entries.clear();
        _bytes.clear();
    }

    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        Target* To = nullptr;
        uint8_t Channel = 0;
        size_t Offset = 0;
        size_t Size = 0;
    };

    std::vector<Entry> _entries;
    std::vector<uint8_t> _bytes;
};

}  // namespace Rooms::internal
