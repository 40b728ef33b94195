#pragma once
// An image: a container whose scene object (made from "QuorWin_Image" unless the layout names
// another template) carries the widget kit's texture widget. It shows a whole texture, or
// the UV rectangle of it, from one of four sources:
// - a packaged texture named by Uri, fetched from the asset service (ChangeTexture (uri));
// - a picture at a web address (LoadFromExternalSource), shown meanwhile as the shared
//   transparent fallback when nothing is shown;
// - a picture of the backend's file storage (LoadFromStorage);
// - PNG or JPEG bytes (LoadFromBytes).
// A download binds the image to its latest request: the address is also kept as the
// element property "externalUri", and a completion for any other address is ignored; while
// that property names another source a packaged texture is not fetched.
//
// Sizing (each texture change and each layout pass): with PixelPefect the layout size is the
// texture's pixel size; otherwise a layout width or height of 0 follows the texture's aspect.
//
// The image holds at most one reference to its packaged texture: taken when the texture is
// first fetched (ChangeTexture or the asset pass), given back once by ReleaseAsset or when
// ChangeTexture switches to another id. Downloaded and decoded textures are not released by
// the image. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/Texture.h"

namespace Framework::QuorWin {

class QRWImage : public QRWContainer {
public:
    static constexpr const char* ExternalUriProperty = "externalUri";

    QRWImage() = default;

    static void Reflect(TypeBuilder<QRWImage>& t);

    const std::string& Uri() const { return currentUri; }
    void SetUri(const std::string& uri) { ChangeTexture(uri); }
    // The texture shown; nullptr when none (or it is gone).
    Engine::Texture2D* Texture() const { return texture.Get(); }
    void SetTexture(const Engine::Texture2D* value);
    Widgets::Texture* textureComponent() const { return _textureComponent.Get(); }
    const std::string& ExternalUri() const { return externalUri; }

    float UVRectX = 0, UVRectY = 0, UVRectWidth = 1, UVRectHeight = 1;
    bool PixelPefect = false;

    // A failed download on an image that shows nothing shows the fallback texture.
    static inline bool useTransparentTextureOnDownloadFail = true;

    // Switches to the packaged texture of that id (empty: no packaged texture; the shown
    // texture stays).
    void ChangeTexture(const std::string& uri);
    // The completion of a download: shows `texture` when `downloadedUrl` is the latest request.
    void ChangeTexture(Engine::Texture2D* texture, const std::string& downloadedUrl);
    // True when the picture came from the download cache (the completion has run already);
    // false when a download started or an empty address was refused.
    bool LoadFromExternalSource(const std::string& externalUrl);
    void LoadFromStorage(const std::string& path);
    // Decodes PNG or JPEG bytes into a new texture and shows it (Uri and the download
    // binding are kept). Bytes that do not decode show the decoder's placeholder.
    void LoadFromBytes(std::span<const std::uint8_t> bytes);
    // Nothing for a missing shader or texture widget.
    void ChangeShader(const Engine::Shader* shader);

    // The 1 x 1 fully transparent texture "transparentFallBack", made once for the process.
    static Engine::Texture2D* GetFallbackTexture();

    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWContainer::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;

    void DoUpdate() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    void InitializeFromImage(const QRWImage& other);
    void ResetTexture();
    // The texture of currentUri, acquiring it from the asset service unless the image holds it.
    Engine::Texture2D* AcquireCurrent();
    // Gives back the image's reference to currentUri, if it holds one.
    void ReleaseHeld();
    std::string ExternalUriPropertyValue() const;

    std::string currentUri;
    std::string externalUri;
    Engine::Handle<Engine::Texture2D> texture;
    Engine::Handle<Widgets::Texture> _textureComponent;
    bool _holdsCurrent = false;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWImage)
