#pragma once
// A small expiring key-value cache for short-lived answers of the backend (scores, ranks,
// counts), shared by name: every caller asking TempCache<K, V>::Get("GetScores_" + board)
// gets the same table. Entries carry an expiry moment in real time since the application
// started: the lifetime plus the whole seconds elapsed when stored (an entry stored at 12.9 s
// for 60 s expires once the real time passes 72 s); expiry is applied when a cache is
// fetched by name, never when an entry is read.
//
// A cache can keep a JSON backup file (SetBackupPath): one object mapping each key's text
// to {"expirationSeconds": <expiry as Unix seconds>, "value": <value>}, written with the
// shared JSON settings, in the cache's order, at most once per frame, in the frame after a
// change. Expiry moments are stored as Unix seconds of the device clock, so that a later run
// restores them on its own clock: entries already expired are dropped on load.
//
//   auto& ranks = CacheHelper::Get<std::int64_t, int>("GetRanks_", 60);
//   ranks.Put(playerId, rank);
//   int rank = 0;
//   if (ranks.TryGet(playerId, rank)) { ... }
//
// Values need the JSON hooks (to_json / from_json) only when a backup is used. Main thread
// only; nothing is locked.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DictionaryNotReleased.h"
#include "core/internal/ReferenceLike.h"
#include "framework/script/ScriptUtils.h"
#include "framework/util/EvanescentValue.h"
#include "framework/util/IOUtils.h"
#include "framework/util/JsonUtils.h"
#include "framework/util/internal/CacheClock.h"
#include "platform/base/Culture.h"
#include "platform/base/File.h"
#include "platform/base/Parse.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace Framework {

template <class TKey, class TValue>
class TempCache {
public:
    using Entry = EvanescentValue<TValue>;

    // An unnamed cache: never purged, since only a fetch by name purges.
    explicit TempCache(int expiration) : defaultExpiration(expiration) {}
    TempCache(const TempCache&) = delete;
    TempCache& operator=(const TempCache&) = delete;

    // The cache registered under the name, purged of expired entries; made with
    // `expiration` as its default lifetime on first use (later calls do not change it).
    static TempCache& Get(const std::string& name, int expiration) {
        auto& registry = staticCaches();
        std::shared_ptr<TempCache> cache;
        if (registry.TryGetValue(name, cache)) {
            cache->Purge();
            return *cache;
        }
        cache = std::make_shared<TempCache>(expiration);
        registry.Set(name, cache);
        return *cache;
    }

    int DefaultExpiration() const { return defaultExpiration; }
    void SetDefaultExpiration(int value) { defaultExpiration = value; }
    // The live list of keys, in insertion order.
    const ListNotReleased<TKey>& Keys() const { return content.keys; }
    int GetCachedCount() const { return content.Count(); }

    void Put(const TKey& key, TValue val) { Put(key, std::move(val), defaultExpiration); }
    // Stores the value for `expiration` seconds from now (an equal key is replaced in place).
    void Put(const TKey& key, TValue val, int expiration) {
        PutImpl(key, std::move(val), expiration);
        TryBackup();
    }
    // Each pair in the dictionary's order, with the default lifetime; one backup.
    template <class Pairs>
    void PutAll(const Pairs& values) {
        for (const auto& [key, value] : values) PutImpl(key, value, defaultExpiration);
        TryBackup();
    }

    // The value of the first equal key; the default for an absent or unknown key.
    TValue Get(const TKey& key) const {
        if (Internal::IsAbsent(key)) return TValue{};
        for (int i = 0; i < content.Count(); ++i)
            if (content.keys[i] == key) return content.values[i].value;
        return TValue{};
    }
    bool TryGet(const TKey& key, TValue& value) const {
        Entry entry;
        if (!content.TryGetValue(key, entry)) {
            value = TValue{};
            return false;
        }
        value = entry.value;
        return true;
    }
    // The first key whose value is present and equal to `value`; else the default.
    TKey GetFirstKey(const TValue& value) const {
        for (int i = 0; i < content.Count(); ++i) {
            const TValue& stored = content.values[i].value;
            if (!Internal::IsAbsent(stored) && stored == value) return content.keys[i];
        }
        return TKey{};
    }

    // Bulk reads. With `keysNotFound`: for each requested key in order, the first equal
    // cache entry's value is added; keys with none go to keysNotFound. Without it: for each
    // entry in the cache's order, every equal requested key adds the entry's value.
    template <class Keys>
    void GetAll(const Keys& keys, std::vector<TValue>& values, std::vector<TKey>& keysNotFound) const {
        for (const TKey& key : keys) {
            const int i = IndexOf(key);
            if (i < 0) {
                keysNotFound.push_back(key);
            } else {
                values.push_back(content.values[i].value);
            }
        }
    }
    template <class Keys, class Map>
        requires(!std::is_same_v<Map, std::vector<TValue>>)
    void GetAll(const Keys& keys, Map& values, std::vector<TKey>& keysNotFound) const {
        for (const TKey& key : keys) {
            const int i = IndexOf(key);
            if (i < 0) {
                keysNotFound.push_back(key);
            } else {
                values[content.keys[i]] = content.values[i].value;
            }
        }
    }
    template <class Keys, class Map>
        requires(!std::is_same_v<Map, std::vector<TValue>>)
    void GetAll(const Keys& keys, Map& values) const {
        for (int i = 0; i < content.Count(); ++i)
            for (const TKey& key : keys)
                if (!Internal::IsAbsent(key) && key == content.keys[i]) values[content.keys[i]] = content.values[i].value;
    }
    template <class Keys>
    void GetAll(const Keys& keys, std::vector<TValue>& values) const {
        for (int i = 0; i < content.Count(); ++i)
            for (const TKey& key : keys)
                if (!Internal::IsAbsent(key) && key == content.keys[i]) values.push_back(content.values[i].value);
    }

    // Turns the backup on: the file name is placed in the persistent data folder unless it
    // already lies there; the file's folder is made, and the entries of an existing backup
    // that have not expired are loaded (a missing or unreadable file loads nothing).
    void SetBackupPath(std::string_view fileName) {
        static_assert(HasJsonForm, "A cache with a backup needs values with a JSON form");
        std::string name = Slashes(fileName);
        const std::string folder = Slashes(Engine::Application::persistentDataPath());
        if (name.rfind(folder, 0) != 0) name = Slashes(Base::Path::Combine(folder, name));
        backupPath = name;
        IOUtils::EnsureDirectoryExistsForFile(backupPath);
        Load();
    }
    const std::string& BackupPath() const { return backupPath; }

private:
    static DictionaryNotReleased<std::string, std::shared_ptr<TempCache>>& staticCaches() {
        static DictionaryNotReleased<std::string, std::shared_ptr<TempCache>> caches(32);
        return caches;
    }

    DictionaryNotReleased<TKey, Entry> content{32};
    int defaultExpiration;
    std::string backupPath;
    // The frame whose changes a backup is scheduled for (-1: none yet).
    int saveScheduleFrame = -1;
    // Lets a scheduled backup find out whether its cache still exists.
    std::shared_ptr<TempCache*> _self = std::make_shared<TempCache*>(this);

    int IndexOf(const TKey& key) const {
        if (Internal::IsAbsent(key)) return -1;
        for (int i = 0; i < content.Count(); ++i)
            if (key == content.keys[i]) return i;
        return -1;
    }

    void Purge() {
        const double now = Internal::CacheClock::Now();
        for (int i = 0; i < content.Count();) {
            if (now > content.values[i].expirationSeconds) {
                content.keys.RemoveAt(i);
                content.values.RemoveAt(i);
            } else {
                ++i;
            }
        }
    }

    void PutImpl(const TKey& key, TValue val, int expiration) {
        Entry entry;
        entry.value = std::move(val);
        // Whole seconds of real time, truncated: the fraction of the current second is dropped.
        entry.expirationSeconds = expiration + std::trunc(Internal::CacheClock::Now());
        content.Set(key, std::move(entry));
    }

    // Whether values have a JSON form; a cache of values without one keeps no backup.
    static constexpr bool HasJsonForm = requires(Json& json, const TValue& value) { json = value; };

    void TryBackup() {
        if constexpr (HasJsonForm) ScheduleBackup();
    }

    void ScheduleBackup() {
        if (backupPath.empty()) return;
        const int frame = Engine::Time::frameCount();
        if (saveScheduleFrame == frame) return;
        saveScheduleFrame = frame;
        std::weak_ptr<TempCache*> self = _self;
        QuorScript::ScriptUtils::CallNextFrame([self] {
            if (const auto cache = self.lock()) (*cache)->DoBackup();
        });
    }

    void DoBackup() const {
        Json file = Json::object();
        for (int i = 0; i < content.Count(); ++i) {
            Json entry = Json::object();
            entry["expirationSeconds"] = Internal::CacheClock::ToUnixSeconds(content.values[i].expirationSeconds);
            entry["value"] = content.values[i].value;
            file[KeyText(content.keys[i])] = std::move(entry);
        }
        JsonUtils::SerializeFile(file, backupPath);
    }

    void Load() {
        const Json file = JsonUtils::TryDeserializeFile<Json>(backupPath);
        if (!file.is_object()) return;
        // Read everything first: a file that cannot be read as a whole changes nothing.
        std::vector<std::pair<TKey, Entry>> loaded;
        try {
            const double unixNow = Internal::CacheClock::UnixNow();
            for (auto it = file.begin(); it != file.end(); ++it) {
                const Json& item = it.value();
                Entry entry;
                const double expiry = item.is_object() && item.contains("expirationSeconds")
                                          ? item.at("expirationSeconds").get<double>()
                                          : 0.0;
                if (unixNow > expiry) continue;
                entry.expirationSeconds = Internal::CacheClock::FromUnixSeconds(expiry);
                if (item.contains("value")) entry.value = item.at("value").template get<TValue>();
                loaded.emplace_back(KeyFromText(it.key()), std::move(entry));
            }
        } catch (const std::exception&) {
            return;
        }
        for (auto& [key, entry] : loaded) content.Set(key, std::move(entry));
    }

    static std::string Slashes(std::string_view path) {
        std::string text(path);
        for (char& c : text)
            if (c == '\\') c = '/';
        return text;
    }

    // A key as a JSON property name, and back.
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_integral_v<TKey>) {
            return std::to_string(key);
        } else {
            const Json text = key;
            return text.is_string() ? text.template get<std::string>() : text.dump();
        }
    }
    static TKey KeyFromText(const std::string& text) {
        if constexpr (std::is_same_v<TKey, std::string>) {
            return text;
        } else if constexpr (Base::ParsableInteger<TKey>) {
            return Base::ParseInteger<TKey>(text, Base::Culture::Invariant());
        } else {
            return Json(text).template get<TKey>();
        }
    }
};

}  // namespace Framework
