#pragma once
// Where one asset id lives. An asset id is the path of the asset's file relative to the
// root of its place, "/" between folders, extension included; in bundle form it is the
// bundle's own id (ending ".bdlpack"), "#" and the asset's name inside the bundle.
//
// Setting Source also sets Extension from a non-empty value (the last path segment's
// extension, dot included; empty without one); an empty value leaves Extension alone.

#include <memory>
#include <optional>
#include <string>

#include "framework/assets/AssetOrigin.h"

namespace Framework::AssetManagement {

class AssetPath {
public:
    // An entry for the id: changed, no source, origin Resources, no bundle.
    explicit AssetPath(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    // A full path or URL (streaming and persistent folders), the id (resource folder), the
    // inner name (bundle member).
    const std::string& Source() const { return _source; }
    void SetSource(std::string source);
    const std::string& Extension() const { return _extension; }
    void SetExtension(std::string extension) { _extension = std::move(extension); }
    AssetOrigin Origin() const { return _origin; }
    void SetOrigin(AssetOrigin origin) { _origin = origin; }
    // Created or re-pointed since its asset was last cached.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool value) { _hasChanged = value; }
    // For bundle members: the bundle's id, and the bundle file's own entry.
    const std::optional<std::string>& BundleName() const { return _bundleName; }
    void SetBundleName(std::optional<std::string> name) { _bundleName = std::move(name); }
    const std::shared_ptr<AssetPath>& Bundle() const { return _bundle; }
    void SetBundle(std::shared_ptr<AssetPath> bundle) { _bundle = std::move(bundle); }

    // Marks the entry changed, and its bundle's entry too.
    void Invalidate();
    // "Id : {0} / Path : {1} Origin : {2} / Parent : {3}".
    std::string ToString() const;

private:
    std::string _id;
    std::string _source;
    std::string _extension;
    AssetOrigin _origin = AssetOrigin::Resources;
    bool _hasChanged = true;
    std::optional<std::string> _bundleName;
    std::shared_ptr<AssetPath> _bundle;
};

}  // namespace Framework::AssetManagement
