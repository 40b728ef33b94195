#pragma once
// A least-recently-used cache with string keys, a fixed capacity and a lifetime per entry,
// which packs itself to MessagePack so that its content survives between runs.
//
//   PackableLruCache<Score> cache(2);
//   cache.Set("a", a);  cache.Set("b", b);
//   cache.TryGetValue("a", out);      // a is now the most recently used
//   cache.Set("c", c);                // evicts b, the least recently used
//
// Lookup, insertion, eviction and promotion take constant time: a key map beside a doubly
// linked recency list (head = most recently used). Expired entries leave when a lookup meets
// them, by eviction, or when unpacking skips them; there is no sweep. Setting a key that is
// present replaces its value, renews its lifetime and makes it the most recently used.
//
// Packed form: an array header counting the entries N, then 3 × N loose items, least
// recently used entry first: the key (string), the value (as MessagePackSerializer writes
// it), and the expiry in whole milliseconds since 1970-01-01 UTC. Unpacking restores the
// recency order. One thread at a time.

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/IPackable.h"
#include "core/util/MessagePackException.h"
#include "core/util/PackerUtils.h"
#include "core/util/Registration.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"

namespace Varnok::Cache {

template <class TValue>
    requires std::default_initializable<TValue> && Serialization::SelfPacking<TValue>
class PackableLruCache : public Serialization::IPackable {
public:
    // One entry.
    class Node {
    public:
        Node* Next = nullptr;      // used less recently (toward the tail)
        Node* Previous = nullptr;  // used more recently (toward the head)
        Base::DateTime Expiration;
        std::string Key;
        TValue Value{};
    };

    // The lifetime of entries set without one: 5 minutes.
    static constexpr std::int32_t kDefaultExpirationMs = 5 * 60 * 1000;

    // Each closed form is "Varnok.Cache.PackableLruCache`1[[<element type>]]" to the registry.
    static void Reflect(Framework::TypeBuilder<PackableLruCache>& t) {
        t.Name("Varnok.Cache", "PackableLruCache`1").template GenericArguments<TValue>({"TValue"});
        t.Property("Count", &PackableLruCache::Count);
    }

    PackableLruCache() : PackableLruCache(50) {}
    // A capacity below 1 is an ArgumentOutOfRangeException.
    explicit PackableLruCache(std::int32_t capacity) : _capacity(capacity) {
        if (capacity < 1) throw Base::ArgumentOutOfRangeException("capacity", "Capacity should be greater than zero");
    }
    PackableLruCache(const PackableLruCache&) = delete;
    PackableLruCache& operator=(const PackableLruCache&) = delete;

    // The number of entries, counted along the recency list (expired ones included).
    std::int32_t Count() const {
        std::int32_t n = 0;
        for (const Node* node = _head; node != nullptr; node = node->Next) ++n;
        return n;
    }

    void Set(std::string key, TValue value) { Set(std::move(key), std::move(value), 0); }
    // The lifetime in milliseconds; 0 or less means 5 minutes.
    void Set(std::string key, TValue value, std::int32_t expiration) {
        const Base::DateTime now = Base::Clock::UtcNow();
        const Base::DateTime expiry = now.AddMilliseconds(expiration >= 1 ? expiration : kDefaultExpirationMs);
        // Only a clock that moved on in between (or back) gets here.
        if (expiry < Base::Clock::UtcNow()) return;

        Node* node = nullptr;
        if (auto found = _entries.find(key); found != _entries.end()) {
            node = found->second.get();
        } else {
            if (static_cast<std::int64_t>(_entries.size()) >= _capacity) EvictTail();
            auto owned = std::make_unique<Node>();
            owned->Key = key;
            node = owned.get();
            _entries.emplace(std::move(key), std::move(owned));
        }
        node->Value = std::move(value);
        node->Expiration = expiry;
        MoveToHead(node);
        if (_tail == nullptr) _tail = _head;
    }

    // The value of a live entry, which becomes the most recently used; an expired entry is
    // removed and answers false. `value` is the default of TValue when false.
    bool TryGetValue(std::string_view key, TValue& value) {
        value = TValue{};
        auto found = _entries.find(key);
        if (found == _entries.end()) return false;
        Node* node = found->second.get();
        if (node->Expiration < Base::Clock::UtcNow()) {
            Remove(node);
            return false;
        }
        MoveToHead(node);
        value = node->Value;
        return true;
    }

    void PackToMessage(Serialization::MessagePackWriter& writer,
                       const Serialization::PackingOptions& options) const override {
        std::vector<const Node*> nodes;
        for (const Node* node = _tail; node != nullptr; node = node->Previous) nodes.push_back(node);
        writer.PackArrayHeader(static_cast<std::uint32_t>(nodes.size()));
        for (const Node* node : nodes) {
            writer.PackString(node->Key);
            Serialization::MessagePackSerializer<TValue>::Pack(writer, node->Value, options);
            Serialization::PackerUtils::PackDateTime(writer, node->Expiration);
        }
    }

    // Adds the packed entries whose expiry lies at least 1 millisecond ahead to the entries
    // already present, restoring their order; with more entries than the capacity the least
    // recent ones are evicted on the way. Nothing is added unless every entry was read: a
    // malformed blob is a MessagePackException and leaves the cache as it was.
    void UnpackFromMessage(Serialization::MessagePackReader& reader) override {
        const std::size_t at = reader.Position();
        const std::uint32_t n = reader.ReadArrayLength();
        // Each entry is three items of at least one byte each.
        if (static_cast<std::uint64_t>(n) * 3 > reader.Remaining())
            throw Serialization::MessagePackException(
                "The MessagePack cache at byte " + std::to_string(at) + " announces " + std::to_string(n) +
                " entries but only " + std::to_string(reader.Remaining()) + " bytes are left.");
        struct Entry {
            std::string key;
            TValue value;
            std::int64_t expiryMs;
        };
        std::vector<Entry> read;
        read.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t keyAt = reader.Position();
            std::optional<std::string> key = reader.ReadString();
            if (!key)
                throw Serialization::MessagePackException("The MessagePack cache key at byte " + std::to_string(keyAt) +
                                                          " is nil.");
            TValue value{};
            value.UnpackFromMessage(reader);
            const std::int64_t expiryMs = reader.ReadInt64();
            read.push_back(Entry{std::move(*key), std::move(value), expiryMs});
        }
        const std::int64_t nowMs = Base::Clock::UtcNowMs();
        for (Entry& e : read) {
            const std::int32_t remaining = RemainingMs(e.expiryMs, nowMs);
            if (remaining >= 1) Set(std::move(e.key), std::move(e.value), remaining);
        }
    }

private:
    // The milliseconds from now to the expiry as a signed 32-bit count, saturated (a stored
    // expiry is never further ahead than the longest lifetime that can be set).
    static std::int32_t RemainingMs(std::int64_t expiryMs, std::int64_t nowMs) {
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        if (expiryMs < nowMs && nowMs - expiryMs > hi) return static_cast<std::int32_t>(lo);
        if (expiryMs > nowMs && expiryMs - nowMs > hi) return static_cast<std::int32_t>(hi);
        return static_cast<std::int32_t>(expiryMs - nowMs);
    }

    void EvictTail() {
        Node* evicted = _tail;
        if (evicted == nullptr) return;
        Remove(evicted);
    }

    // Out of the list and out of the key map (which frees the node).
    void Remove(Node* node) {
        Withdraw(node);
        const std::string key = node->Key;  // the node's own key dies with it
        _entries.erase(key);
    }

    void MoveToHead(Node* node) {
        if (node == nullptr || node == _head) return;
        Withdraw(node);
        node->Next = _head;
        if (_head != nullptr) _head->Previous = node;
        _head = node;
    }

    void Withdraw(Node* node) {
        if (node == nullptr) return;
        if (node->Next != nullptr) node->Next->Previous = node->Previous;
        if (node->Previous != nullptr) node->Previous->Next = node->Next;
        if (_head == node) _head = node->Next;
        if (_tail == node) _tail = node->Previous;
        node->Next = nullptr;
        node->Previous = nullptr;
    }

    std::int32_t _capacity;
    std::unordered_map<std::string, std::unique_ptr<Node>, Framework::Internal::DictionaryHash<std::string>,
                       Framework::Internal::DictionaryEq<std::string>>
        _entries;
    Node* _head = nullptr;
    Node* _tail = nullptr;
};

}  // namespace Varnok::Cache
