/*
 * Shows one texture, or a UV rectangle of it, in the texture widget of the element's scene object,
 * and derives layout size from it. Packaged ids, downloads and decoded bytes all end in the
 * texture handle, which ResetTexture turns into size and widget state. For a packaged id,
 * _holdsCurrent records whether a reference to currentUri is owed, so that reference has to go
 * back before currentUri changes. A download first drops the packaged id, then records its address
 * in externalUri and the element property, and its completion is compared with both.
 */
#include "framework/ui/toolkit/widgets/QRWImage.h"

#include "core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

namespace {

using AssetManagement::AssetManager;
using AssetManagement::AssetManagerExternalUrlExtension;

// Storage downloads are kept in the file cache this many days.
constexpr int StorageCacheDelay = 7;

}  // namespace

void QRWImage::Reflect(TypeBuilder<QRWImage>& t) {
    // Writing Uri goes through ChangeTexture and may fetch at once, while the UV and PixelPefect
    // fields are only stored and take effect at the next ResetTexture.
    t.Name("Framework.QuorWin", "QRWImage")
        .Base<QRWContainer>()
        .Constructor<>()
        .Property("Uri", [](const QRWImage& i) { return i.Uri(); },
                  [](QRWImage& i, const std::string& uri) { i.ChangeTexture(uri); })
        .Field("UVRectX", &QRWImage::UVRectX)
        .Field("UVRectY", &QRWImage::UVRectY)
        .Field("UVRectWidth", &QRWImage::UVRectWidth)
        .Field("UVRectHeight", &QRWImage::UVRectHeight)
        .Field("PixelPefect", &QRWImage::PixelPefect)
        .Method("LoadFromExternalSource", &QRWImage::LoadFromExternalSource)
        .Method("LoadFromStorage", &QRWImage::LoadFromStorage);
}

// ---- Construction -------------------------------------------------------------------------

void QRWImage::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // Tested before the container initialises, so a source of the wrong kind is refused before
    // anything is copied from it. A null model with a null source passes and keeps the defaults.
    if (!model && source && !dynamic_cast<const QRWImage*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWImage", "element");
    QRWContainer::InitializeOwn(model, source);
    UVRectWidth = 1;
    UVRectHeight = 1;
    if (model) {
        if (const auto* m = dynamic_cast<const QRWImageModel*>(model.get())) {
            // _textureComponent is looked up only at the end of InitializeOwn, so the ResetTexture
            // run from here can set the layout size but reaches no widget. The next layout pass
            // hands over the texture with the fields stored below.
            ChangeTexture(m->Uri.value_or(""));
            PixelPefect = m->PixelPefect;
            UVRectX = m->UVRectX;
            UVRectY = m->UVRectY;
            UVRectWidth = m->UVRectWidth;
            UVRectHeight = m->UVRectHeight;
        }
    } else if (source) {
        // The cast relies on the type test at the top, which has run because model is null here.
        InitializeFromImage(static_cast<const QRWImage&>(*source));
    }
    Engine::GameObject* o = SceneObject();
    _textureComponent = Engine::MakeHandle(o ? o->GetComponent<Widgets::Texture>() : nullptr);
}

void QRWImage::InitializeFromImage(const QRWImage& other) {
    ChangeTexture(other.currentUri);
    PixelPefect = other.PixelPefect;
    UVRectX = other.UVRectX;
    UVRectY = other.UVRectY;
    UVRectWidth = other.UVRectWidth;
    UVRectHeight = other.UVRectHeight;
    // Runs after the fields are copied, so the size is worked out with the copied PixelPefect. If
    // ChangeTexture already took the reference, no second one is taken.
    ResolveAsset();
}

// ---- Sources ------------------------------------------------------------------------------

std::string QRWImage::ExternalUriPropertyValue() const {
    const std::string* value = GetCast<std::string>(ExternalUriProperty);
    return value ? *value : std::string();
}

void QRWImage::SetTexture(const Engine::Texture2D* value) {
    texture = Engine::Handle<Engine::Texture2D>(value);
    ResetTexture();
}

void QRWImage::ChangeTexture(const std::string& uri) {
    // ReleaseHeld names the asset by currentUri, so it must run before the assignment below.
    // Setting the same id again keeps the reference.
    if (!currentUri.empty() && uri != currentUri) ReleaseHeld();
    currentUri = uri;
    const std::string pending = ExternalUriPropertyValue();
    // An empty pending value means no download is bound. With pending "a" and uri "b" the id is
    // stored but nothing is fetched.
    if (currentUri.empty() || !(pending.empty() || pending == currentUri)) return;
    texture = Engine::MakeHandle(AcquireCurrent());
    ResetTexture();
}

Engine::Texture2D* QRWImage::AcquireCurrent() {
    AssetManager* assets = AssetManager::Instance();
    if (!assets) return nullptr;
    // Held already: no second reference.
    if (_holdsCurrent) return assets->TryGetAsset<Engine::Texture2D>(currentUri);
    Engine::Texture2D* found = assets->GetAsset<Engine::Texture2D>(currentUri);
    // The hold follows IsLoaded and not the returned pointer, so an id that is not loaded leaves
    // nothing to give back.
    _holdsCurrent = assets->IsLoaded(currentUri);
    return found;
}

void QRWImage::ReleaseHeld() {
    if (!_holdsCurrent) return;
    _holdsCurrent = false;
    if (AssetManager* assets = AssetManager::Instance()) assets->Release(currentUri);
}

bool QRWImage::LoadFromExternalSource(const std::string& externalUrl) {
    ChangeTexture(std::string());
    externalUri = externalUrl;
    // Both records of the address must be in place before the download starts, because a cached
    // picture runs the completion inside that call and it is compared with them.
    Set(ExternalUriProperty, Any(externalUrl));
    if (!texture.Get()) SetTexture(GetFallbackTexture());
    AssetManager* assets = AssetManager::Instance();
    if (!assets) return false;
    // The weak pointer keeps a running download from prolonging the element's life; a completion
    // that arrives after its end does nothing.
    std::weak_ptr<QRWElement> self = weak_from_this();
    return AssetManagerExternalUrlExtension::DownloadExternalUrl(
        *assets, externalUrl, [self](Engine::Texture2D* delivered, const std::string& url) {
            if (auto e = self.lock()) static_cast<QRWImage&>(*e).ChangeTexture(delivered, url);
        });
}

void QRWImage::LoadFromStorage(const std::string& path) {
    ChangeTexture(std::string());
    externalUri = path;
    Set(ExternalUriProperty, Any(path));
    AssetManager* assets = AssetManager::Instance();
    if (!assets) return;
    std::weak_ptr<QRWElement> self = weak_from_this();
    AssetManagerExternalUrlExtension::DownloadFromStorage(
        *assets, path, StorageCacheDelay, [self](Engine::Texture2D* delivered, const std::string& url) {
            if (auto e = self.lock()) static_cast<QRWImage&>(*e).ChangeTexture(delivered, url);
        });
}

void QRWImage::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    auto* decoded = Engine::AssetObject::Create<Engine::Texture2D>(2, 2);
    decoded->LoadImage(bytes);
    SetTexture(decoded);
}

void QRWImage::ChangeTexture(Engine::Texture2D* delivered, const std::string& downloadedUrl) {
    // Read before SetTexture, since a null delivery clears the handle. An image that showed
    // something then gets no placeholder, and its widget keeps the last picture because
    // ResetTexture returns early.
    const bool showedTexture = texture.Get() != nullptr;
    if (downloadedUrl == externalUri && downloadedUrl == ExternalUriPropertyValue()) SetTexture(delivered);
    if (!texture.Get() && !showedTexture && useTransparentTextureOnDownloadFail) {
        Log::Warning("ChangeTexture: using transparent placeholder because download failed (" + downloadedUrl + ")");
        SetTexture(GetFallbackTexture());
    }
}

void QRWImage::ChangeShader(const Engine::Shader* shader) {
    Widgets::Texture* widget = _textureComponent.Get();
    if (shader && widget) widget->SetShader(shader);
}

Engine::Texture2D* QRWImage::GetFallbackTexture() {
    static Engine::Handle<Engine::Texture2D> fallback;
    // The handle yields null once the engine object is gone, and a new texture is then made.
    if (Engine::Texture2D* kept = fallback.Get()) return kept;
    auto* made = Engine::AssetObject::Create<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGBA32, false);
    made->SetName("transparentFallBack");
    const Engine::Color32 clear{0, 0, 0, 0};
    made->SetPixels32(std::span<const Engine::Color32>(&clear, 1));
    made->Apply();
    fallback = Engine::MakeHandle(made);
    return made;
}

// ---- Sizing and layout --------------------------------------------------------------------

void QRWImage::ResetTexture() {
    Engine::Texture2D* shown = texture.Get();
    if (!shown) return;
    const float w = static_cast<float>(shown->width());
    const float h = static_cast<float>(shown->height());
    // For a 200 x 100 texture with Width 0 and Height 50, Width becomes 50 * 200 / 100 = 100. With
    // both at 0 the first branch yields 0 and both stay 0.
    if (PixelPefect) {
        Width = w;
        Height = h;
    } else if (Width == 0) {
        Width = Height * w / h;
    } else if (Height == 0) {
        Height = Width * h / w;
    }
    if (Widgets::Texture* widget = _textureComponent.Get()) {
        widget->SetMainTexture(shown);
        widget->SetUvRect({UVRectX, UVRectY, UVRectWidth, UVRectHeight});
    }
    ResetDimensions();
}

void QRWImage::DoUpdate() {
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWImage::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    ResetTexture();
}

// ---- Assets -------------------------------------------------------------------------------

void QRWImage::GetRequiredAssets(std::vector<std::string>& assets) {
    QRWContainer::GetRequiredAssets(assets);
    if (!currentUri.empty()) assets.push_back(currentUri);
}

void QRWImage::ResolveAsset() {
    QRWContainer::ResolveAsset();
    if (currentUri.empty()) return;
    texture = Engine::MakeHandle(AcquireCurrent());
    ResetTexture();
}

void QRWImage::ReleaseAsset() {
    // currentUri is kept, so a later ResolveAsset can take the reference again.
    QRWContainer::ReleaseAsset();
    ReleaseHeld();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWImage)
