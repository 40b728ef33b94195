/*
 * Finds the atlas that holds a named sprite and puts both on the kit's sprite widget. A lookup
 * goes first to the process-wide name maps; a miss makes ScanGroup load the group's members
 * through CacheAtlasImpl, which fills those maps, and the lookup is then repeated. ResetSprite
 * applies the result at each widget update and when assets are resolved, and leaves the widget
 * alone while no atlas is found. The caches are shared by all sprites, and CleanAllPrefabs is the
 * one place that removes entries from them.
 */
#include "framework/ui/toolkit/widgets/QRWSprite.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace Framework::QuorWin {

namespace {

using AssetManagement::AssetManager;
using AssetManagement::AssetOrigin;

constexpr std::string_view PrefabExtension = ".prefab";

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;
using SpriteMap = StringMap<Engine::Handle<Widgets::Atlas>>;

struct Caches {
    // A null handle: the template of that id carries no atlas.
    StringMap<Engine::Handle<Widgets::Atlas>> atlasesCache;
    // The outer key is an atlas path, the inner key a sprite name; one atlas can therefore stand
    // in two inner maps, its group's and its own.
    StringMap<SpriteMap> spritesToAtlas;
};

Caches& SharedCaches() {
    static Caches caches;
    return caches;
}

// `what` must not be empty, since the search would then never move forward; the callers pass
// PrefabExtension.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from)).append(with);
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

// Loads one group member and records its sprites under the group path: with "UI/Icons.prefab" and
// suffix " 1" the id becomes "UI/Icons 1.prefab". The answer is null both for an id that cannot be
// loaded and for one whose template has no atlas.
Widgets::Atlas* CacheAtlasImpl(const std::string& atlasPath, std::string_view suffix) {
    Caches& caches = SharedCaches();
    const std::string id = ReplaceAll(atlasPath, PrefabExtension, std::string(suffix) + std::string(PrefabExtension));
    if (const auto it = caches.atlasesCache.find(id); it != caches.atlasesCache.end()) return it->second.Get();
    AssetManager* assets = AssetManager::Instance();
    if (!assets) return nullptr;
    auto* holder = AssetManagement::AssetData::As<Engine::GameObject>(assets->TryGetAsset(id, true));
    // Nothing is cached for a failed load, so the next call asks again; a template without atlas
    // is remembered by its null handle below.
    if (!holder) return nullptr;
    Widgets::Atlas* atlas = holder->GetComponent<Widgets::Atlas>();
    caches.atlasesCache[id] = Engine::MakeHandle(atlas);
    if (!atlas) return nullptr;
    SpriteMap& group = caches.spritesToAtlas[atlasPath];
    group.reserve(atlas->spriteList().size());
    for (const Widgets::AtlasSprite& sprite : atlas->spriteList()) group[sprite.name] = Engine::MakeHandle(atlas);
    // A numbered member is also indexed under its own id, so a lookup that names it directly finds
    // its sprites. When id and path agree, the loop above has already filled that map.
    if (id != atlasPath) {
        SpriteMap& own = caches.spritesToAtlas[id];
        own.reserve(atlas->spriteList().size());
        for (const Widgets::AtlasSprite& sprite : atlas->spriteList()) own[sprite.name] = Engine::MakeHandle(atlas);
    }
    return atlas;
}

struct GroupPath {
    std::string workingPath;
    bool preIndexed = false;
    int index = 0;
    std::string suffix;
};

// Splits a path into a stem and a trailing number: "UI/Icons3" gives workingPath
// "UI/Icons.prefab", suffix "3" and index 3, while "UI/Icons 1" keeps its blank, giving "UI/Icons
// .prefab" and "1". A path without trailing digits is returned whole with index 0.
GroupPath PrepareAltasGroupPath(const std::string& atlasPath) {
    const std::string bare = ReplaceAll(atlasPath, PrefabExtension, "");
    std::size_t digits = 0;
    while (digits < bare.size() && bare[bare.size() - 1 - digits] >= '0' && bare[bare.size() - 1 - digits] <= '9') ++digits;
    GroupPath out;
    if (digits == 0) {
        out.workingPath = atlasPath;
        return out;
    }
    out.preIndexed = true;
    out.suffix = bare.substr(bare.size() - digits);
    // A digit run too long for an int stops growing at 10^9.
    for (char c : out.suffix) out.index = out.index >= 100000000 ? 1000000000 : out.index * 10 + (c - '0');
    out.workingPath = bare.substr(0, bare.size() - digits) + std::string(PrefabExtension);
    return out;
}

// Loads the members of the group in order until one cannot be loaded; `into` collects them.
void ScanGroup(const std::string& atlasPath, std::vector<Widgets::Atlas*>* into) {
    GroupPath group = PrepareAltasGroupPath(atlasPath);
    std::string suffix = group.suffix;
    while (Widgets::Atlas* atlas = CacheAtlasImpl(group.workingPath, suffix)) {
        if (into) into->push_back(atlas);
        ++group.index;
        // From "UI/Icons.prefab" the scan goes on to "UI/Icons 1.prefab"; from a path numbered 3
        // it goes on to 4 with no blank added.
        suffix = group.preIndexed ? std::to_string(group.index) : " " + std::to_string(group.index);
    }
}

// Null stands for an unknown path, an unknown name or an empty handle; GetSpriteAtlas treats all
// three as a miss.
Widgets::Atlas* FindInMaps(const std::string& atlasPath, const std::string& spriteName) {
    Caches& caches = SharedCaches();
    const auto map = caches.spritesToAtlas.find(atlasPath);
    if (map == caches.spritesToAtlas.end()) return nullptr;
    const auto entry = map->second.find(spriteName);
    return entry == map->second.end() ? nullptr : entry->second.Get();
}

}  // namespace

void QRWSprite::Reflect(TypeBuilder<QRWSprite>& t) {
    t.Name("Framework.QuorWin", "QRWSprite")
        .Base<QRWContainer>()
        .Constructor<>()
        .Field("spriteName", &QRWSprite::spriteName)
        .Field("AtlasName", &QRWSprite::AtlasName)
        .Field("fitImageAspect", &QRWSprite::fitImageAspect)
        .Field("PixelPefect", &QRWSprite::PixelPefect);
}

// ---- Construction -------------------------------------------------------------------------

void QRWSprite::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // Checked before the base class runs, so a wrong source changes nothing; the static_cast
    // further down relies on it. A record takes precedence, and the source's class is then not
    // checked here.
    if (!model && source && !dynamic_cast<const QRWSprite*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWSprite", "element");
    QRWContainer::InitializeOwn(model, source);
    Engine::GameObject* o = SceneObject();
    _spriteComponent = Engine::MakeHandle(o ? o->GetComponent<Widgets::Sprite>() : nullptr);
    if (model) {
        if (const auto* m = dynamic_cast<const QRWSpriteModel*>(model.get())) {
            spriteName = m->spriteName.value_or("");
            AtlasName = m->AtlasName.value_or("");
            PixelPefect = m->PixelPefect;
        }
    } else if (source) {
        const auto& other = static_cast<const QRWSprite&>(*source);
        spriteName = other.spriteName;
        AtlasName = other.AtlasName;
        PixelPefect = other.PixelPefect;
        ResolveAsset();
    }
}

// ---- Atlases ------------------------------------------------------------------------------

Widgets::Atlas* QRWSprite::GetSpriteAtlas(const std::string& atlasPath, const std::string& spriteName) {
    if (Widgets::Atlas* found = FindInMaps(atlasPath, spriteName)) return found;
    ScanGroup(atlasPath, nullptr);
    return FindInMaps(atlasPath, spriteName);
}

Widgets::Atlas* QRWSprite::GetAtlas(const std::string& atlasPath) {
    Caches& caches = SharedCaches();
    if (const auto it = caches.atlasesCache.find(atlasPath); it != caches.atlasesCache.end()) return it->second.Get();
    return CacheAtlasImpl(atlasPath, "");
}

Widgets::Atlas* QRWSprite::CacheAtlas(const std::string& atlasPath) { return CacheAtlasImpl(atlasPath, ""); }

std::vector<Widgets::Atlas*> QRWSprite::GetAtlasGroup(const std::string& atlasPath) {
    std::vector<Widgets::Atlas*> out;
    ScanGroup(atlasPath, &out);
    return out;
}

void QRWSprite::CleanAllPrefabs(const std::vector<std::string>& exceptions) {
    Caches& caches = SharedCaches();
    AssetManager* assets = AssetManager::Instance();
    std::vector<std::string> freed;
    for (const auto& [id, handle] : caches.atlasesCache) {
        bool kept = false;
        for (const std::string& exception : exceptions) kept = kept || id.find(exception) != std::string::npos;
        // Exceptions match anywhere in the id: "UI/Icons" keeps "UI/Icons 1.prefab" and
        // "UI/IconsBig.prefab" too. An entry with an empty handle is passed over and stays, so a
        // template known to have no atlas is not loaded again.
        if (kept || !handle.Get()) continue;
        if (Engine::Texture2D* texture = handle.Get()->texture()) {
            const auto path = assets ? assets->GetPathInfo(id) : nullptr;
            if (path && path->Origin() == AssetOrigin::Resources) Engine::Resources::UnloadAsset(texture);
            else Engine::AssetObject::DestroyImmediate(texture);
        }
        // Collected first, since erasing here would invalidate the iterator of the running loop.
        // An atlas without texture is dropped as well.
        freed.push_back(id);
    }
    // A freed atlas leaves every sprite map that names it, the group maps included, so that
    // no lookup hands it out again.
    std::unordered_set<Widgets::Atlas*> gone;
    for (const std::string& id : freed) {
        const auto it = caches.atlasesCache.find(id);
        if (Widgets::Atlas* atlas = it->second.Get()) gone.insert(atlas);
        caches.atlasesCache.erase(it);
    }
    if (gone.empty()) return;
    for (auto map = caches.spritesToAtlas.begin(); map != caches.spritesToAtlas.end();) {
        std::erase_if(map->second, [&](const auto& entry) {
            Widgets::Atlas* atlas = entry.second.Get();
            return !atlas || gone.contains(atlas);
        });
        // Erase returns the next entry, which keeps the walk valid; a map left without sprites
        // goes, so a later lookup misses and scans.
        map = map->second.empty() ? caches.spritesToAtlas.erase(map) : std::next(map);
    }
}

// ---- Layout -------------------------------------------------------------------------------

void QRWSprite::ResetSprite() {
    Widgets::Sprite* widget = _spriteComponent.Get();
    // Without names, widget or atlas the widget keeps what it showed before.
    if (AtlasName.empty() || spriteName.empty() || !widget) return;
    Widgets::Atlas* atlas = GetSpriteAtlas(AtlasName, spriteName);
    if (!atlas) return;
    widget->SetAtlas(atlas);
    widget->SetSpriteName(spriteName);
    if (!PixelPefect) return;
    Engine::Transform* t = widget->gameObject()->transform();
    // Noted so that the size survives MakePixelPerfect while its signs are taken over: (64, 64, 1)
    // before and (-50, 48, 1) after end as (-64, 64, 1).
    const Engine::Vector3 before = t->localScale();
    widget->MakePixelPerfect();
    const Engine::Vector3 after = t->localScale();
    // The noted size with the widget's flip: a negative noted axis is not flipped back.
    auto signed_ = [](float size, float sign) { return std::fabs(size) * (sign < 0 ? -1.f : 1.f); };
    t->SetLocalScale({signed_(before.x, after.x), signed_(before.y, after.y), signed_(before.z, after.z)});
}

void QRWSprite::DoUpdate() {
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWSprite::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    ResetSprite();
}

void QRWSprite::UpdateTransform() {
    QRWContainer::UpdateTransform();
    Widgets::Sprite* widget = _spriteComponent.Get();
    // Here the scale MakePixelPerfect leaves is kept, unlike in ResetSprite.
    if (widget && PixelPefect) widget->MakePixelPerfect();
}

void QRWSprite::PreUpdateLocalRenderingInfoSpecialized() {
    Widgets::Sprite* widget = _spriteComponent.Get();
    if (!fitImageAspect || !widget) return;
    const Widgets::AtlasSprite* sprite = widget->GetAtlasSprite();
    // A zero sprite size or box height would make the divisions below meaningless, so the box is
    // left alone.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 || localHeight == 0) return;
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // One side shrinks and the other stays. For a 200 by 100 sprite the aspect is 2: a 300 by 100
    // box becomes 200 by 100, a 100 by 100 box becomes 100 by 50.
    if (localWidth / localHeight > aspect) localWidth = localHeight * aspect;
    else localHeight = localWidth / aspect;
}

// ---- Assets -------------------------------------------------------------------------------

void QRWSprite::GetRequiredAssets(std::vector<std::string>& assets) {
    QRWContainer::GetRequiredAssets(assets);
    assets.push_back(AtlasName);
}

void QRWSprite::ResolveAsset() {
    QRWContainer::ResolveAsset();
    if (!AtlasName.empty()) ResetSprite();
}

void QRWSprite::ReleaseAsset() {
    QRWContainer::ReleaseAsset();
    if (AtlasName.empty()) return;
    if (AssetManager* assets = AssetManager::Instance()) assets->Release(AtlasName);
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWSprite)
