#pragma once
// The stand-in backend's in-memory store: byte texts under text keys, safe from any thread.
// Routes keep their state here under keys of their own ("file-storage/<profile>/<name>",
// ...); tests may fill or read it directly.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class Store {
public:
    std::optional<std::string> Get(const std::string& key) const;
    void Put(const std::string& key, std::string value);
    // True when the key was there.
    bool Delete(const std::string& key);
    // The keys that begin with `prefix`, in order.
    std::vector<std::string> Keys(const std::string& prefix = "") const;
    void Clear();

private:
    mutable std::mutex _lock;
    std::map<std::string, std::string> _values;
};

}  // namespace Backend
