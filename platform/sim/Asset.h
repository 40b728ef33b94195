#pragma once
// Asset: the base of every data asset the simulation reads (timers, weapons, the map...).
// An asset has an identifier text (Path, by which the rules find fixed assets such as
// "Timers"), a GUID text (by which links in other assets and in the match configuration
// name it) and an int32 Id (by which the frame's records name it; 0 means none). The
// database sets all three when the asset is added, then calls Loaded; it calls Disposed
// before it lets the asset go. Assets are shared, read-only data once loaded.

#include <cstdint>
#include <string>
#include <utility>

namespace Lockstep {

class AssetDatabase;

class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Path() const { return _path; }
    const std::string& Guid() const { return _guid; }
    int32_t Id() const { return _id; }
    // The registered class name ("TimersData"), or empty for a class that is not registered.
    const std::string& ClassName() const { return _className; }

    // Gives an asset made outside a database (a new asset of an editor) its GUID; an asset
    // of a database keeps the one the database gave it, and the call answers false.
    bool SetGuid(std::string guid) {
        if (_id != 0) return false;
        _guid = std::move(guid);
        return true;
    }

    // After the asset and every other asset added with it are in the database.
    virtual void Loaded(const AssetDatabase& database) { (void)database; }
    // Before the database releases the asset.
    virtual void Disposed() {}

private:
    friend class AssetDatabase;
    std::string _path;
    std::string _guid;
    std::string _className;
    int32_t _id = 0;
};

}  // namespace Lockstep
