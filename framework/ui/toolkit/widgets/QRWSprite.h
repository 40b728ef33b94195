#pragma once
// A sprite: a container whose scene object (made from "QuorWin_Sprite" unless the layout
// names another template) carries the widget kit's sprite widget, showing the sprite
// spriteName of the atlas AtlasName (the asset id of an object template carrying the kit's
// atlas). The drawing type and any flip are the template's.
//
// Atlas groups: an atlas too large for one texture is split into numbered siblings ("UI/Icons",
// "UI/Icons 1", "UI/Icons 2", ... or "UI/Icons3", "UI/Icons4", ...), and a sprite is looked up
// in the whole group, a later member winning a name. The class keeps two caches for the
// process: loaded atlases by asset id (or none for a template without atlas), and sprite
// name to atlas per atlas path (the group path and each member's id). A lookup that misses
// scans the group again, asking the asset service for the first missing member each time.
// CleanAllPrefabs frees the atlases' textures and drops them from both caches.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"

namespace Framework::QuorWin {

class QRWSprite : public QRWContainer {
public:
    QRWSprite() = default;

    static void Reflect(TypeBuilder<QRWSprite>& t);

    Widgets::Sprite* spriteComponent() const { return _spriteComponent.Get(); }

    std::string spriteName;
    std::string AtlasName;
    // Shrinks the element's local box to the sprite's aspect ratio.
    bool fitImageAspect = false;
    bool PixelPefect = false;

    // The atlas of the group of atlasPath holding that sprite; nullptr when none does.
    static Widgets::Atlas* GetSpriteAtlas(const std::string& atlasPath, const std::string& spriteName);
    static Widgets::Atlas* GetAtlas(const std::string& atlasPath);
    static Widgets::Atlas* CacheAtlas(const std::string& atlasPath);
    // The loadable members of the group, in scan order.
    static std::vector<Widgets::Atlas*> GetAtlasGroup(const std::string& atlasPath);
    // Frees the texture of every cached atlas whose id contains none of the exceptions and
    // forgets those atlases.
    static void CleanAllPrefabs(const std::vector<std::string>& exceptions);

    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWContainer::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;

    void DoUpdate() override;
    void UpdateTransform() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    void PreUpdateLocalRenderingInfoSpecialized() override;

private:
    void ResetSprite();

    Engine::Handle<Widgets::Sprite> _spriteComponent;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSprite)
