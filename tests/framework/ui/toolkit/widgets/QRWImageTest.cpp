// Images: sizing from the texture, the packaged texture's references, downloads bound to the
// latest request, the shared transparent fallback, decoded bytes and copies.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/FileCache.h"
#include "core/Loom.h"
#include "core/internal/FileCacheState.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

using namespace WidgetTesting;
using Ext = Framework::AssetManagement::AssetManagerExternalUrlExtension;

namespace {

// Fixture that gives each image test its own persistent folder, a reset file cache and a local
// HTTP server, on top of the widget set-up of the base. Tests build a record, turn it into an
// image through the factory, and then drive it either with packaged textures registered in
// Resources or with URLs of the server. Downloads advance only while frames run, so a test that
// starts one has to pump frames before it looks at the result.
class QRWImageTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Loom::Reset();
        std::filesystem::create_directories(folder.In("persistent"));
        Engine::Application::SetPersistentDataPath(folder.In("persistent"));
        Framework::IO::Internal::ResetFileCacheForTests();
        // The picture's size is read from the URL: /64x32.png answers with a PNG 64 wide and 32
        // high. A test can therefore tell from the width or height alone which request a shown
        // texture came from.
        http.server.Get(R"(/(\d+)x(\d+)\.png)", [](const httplib::Request& req, httplib::Response& res) {
            const auto png = EngineTests::MakePng(std::stoi(req.matches[1]), std::stoi(req.matches[2]));
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        http.server.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        http.Start();
    }
    // The storage fetch is a static hook, so a lambda set by one test would stay in place for the
    // next one if it were not cleared here.
    void TearDown() override {
        Ext::SetStorageFetch(nullptr);
        Loom::Reset();
        WidgetFixture::TearDown();
        Framework::IO::Internal::ResetFileCacheForTests();
    }

    // The path is registered without an extension, while the images ask for it with one:
    // "Tex/wide" here is "Tex/wide.png" in a record.
    static Engine::Texture2D* AddTexture(const std::string& path, int w, int h) {
        auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(w, h);
        Engine::Resources::Register(path, texture);
        return texture;
    }
    // A width or height of 0 leaves that side to be worked out from the texture. Without a uri the
    // record names no packaged texture, which is how the tests get an empty image.
    static std::shared_ptr<QRWImageModel> Model(float w, float h, std::optional<std::string> uri = std::nullopt) {
        auto m = std::make_shared<QRWImageModel>();
        m->Id = "image", m->Width = w, m->Height = h;
        m->Uri = std::move(uri);
        return m;
    }
    // Gives null if the factory built some other element.
    static std::shared_ptr<QRWImage> Image(const std::shared_ptr<QRWImageModel>& model) {
        return std::dynamic_pointer_cast<QRWImage>(QRWFactory::Create(model));
    }
    // Frames until the download queue is idle.
    static void RunDownloads() {
        // At least a millisecond passes per round, so a stuck download ends the loop after two
        // seconds or more instead of hanging the run.
        for (int i = 0; i < 2000 && Ext::Downloader().CurrentDownload(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::Runtime::RunFrame();
        }
        // A fatal assertion returns only from this helper; the calling test carries on with its
        // next line even when the queue did not drain.
        ASSERT_EQ(Ext::Downloader().CurrentDownload(), nullptr);
    }
    // Counts messages, not occurrences, and matches any part of the text, so a shortened warning
    // counts all the messages that share it.
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages()) n += m.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order of declaration, so the folder has to stand before the
    // server to outlive it.
    CoreTests::TempFolder folder;
    EngineTests::LocalHttpServer http;  // stopped first
};

TEST_F(QRWImageTest, TheLayoutSizeFollowsTheTexture) {
    AddTexture("Tex/wide", 64, 32);
    struct Case {
        const char* what;
        float width, height;
        bool pixelPerfect;
        float wantWidth, wantHeight;
    };
    // The texture is 64 by 32, an aspect of 2. A height of 100 gives a width of 100 * 2 = 200, and
    // a width of 50 gives a height of 50 / 2 = 25. Pixel-perfect overrides even a full size: 300
    // by 10 becomes 64 by 32.
    const Case cases[] = {
        {"no width: from the height and the aspect", 0, 100, false, 200, 100},
        {"no height: from the width and the aspect", 50, 0, false, 50, 25},
        {"a full size stays", 30, 40, false, 30, 40},
        {"pixel-perfect: the texture's size", 300, 10, true, 64, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = Model(c.width, c.height, "Tex/wide.png");
        model->PixelPefect = c.pixelPerfect;
        // Only the horizontal half of the UV rectangle is set; the expected 0 and 1 for y and
        // height further down are the record's defaults.
        model->UVRectX = 0.25f, model->UVRectWidth = 0.5f;
        auto image = Image(model);
        ASSERT_NE(image, nullptr);
        LoadAndResolve(*image);
        image->Update();
        EXPECT_FLOAT_EQ(image->Width, c.wantWidth);
        EXPECT_FLOAT_EQ(image->Height, c.wantHeight);
        ASSERT_NE(image->textureComponent(), nullptr);
        EXPECT_EQ(image->textureComponent()->mainTexture(), image->Texture());
        EXPECT_EQ(image->textureComponent()->uvRect(), (Engine::Rect{0.25f, 0, 0.5f, 1}));
    }
}

// Follows the reference counts of two textures step by step. Two holders take part: the image
// itself and the asset pass, and each must give back only what it took.
TEST_F(QRWImageTest, ThePackagedTextureIsReleasedOncePerAcquisition) {
    AddTexture("Tex/a", 8, 8);
    AddTexture("Tex/b", 4, 4);
    auto image = Image(Model(10, 10, "Tex/a.png"));
    ASSERT_NE(image->Texture(), nullptr);
    // Creating the image already acquired the texture, before any asset pass ran.
    const int held = RefCount("Tex/a.png");
    ASSERT_EQ(held, 1);
    LoadAndResolve(*image);  // the asset pass's own request
    EXPECT_EQ(RefCount("Tex/a.png"), 2);
    image->ResolveAsset();  // held: no second reference of the image's own
    EXPECT_EQ(RefCount("Tex/a.png"), 2);
    // The id already shown: nothing released, nothing acquired.
    image->ChangeTexture("Tex/a.png");
    image->SetUri("Tex/a.png");
    EXPECT_EQ(RefCount("Tex/a.png"), 2);
    // Another id: the previous one released once.
    image->ChangeTexture("Tex/b.png");
    // Only the image's own reference went; the one left belongs to the asset pass.
    EXPECT_EQ(RefCount("Tex/a.png"), 1);
    EXPECT_EQ(image->Texture()->width(), 4);
    EXPECT_EQ(RefCount("Tex/b.png"), 1);
    // ReleaseAsset gives back one reference, and only once.
    image->ReleaseAsset();
    // With nothing held any more the second call must do nothing. The count of Tex/a.png is
    // checked as well, since the asset pass's reference to the earlier texture is not the image's
    // to release.
    image->ReleaseAsset();
    EXPECT_EQ(RefCount("Tex/b.png"), 0);
    EXPECT_EQ(RefCount("Tex/a.png"), 1);
    // Required assets name the id; an image without one adds nothing.
    EXPECT_EQ(image->GetRequiredAssets(), std::vector<std::string>{"Tex/b.png"});
    // The id outlives the reference: the released image above still names Tex/b.png, so a later
    // asset pass can load it again.
    EXPECT_TRUE(Image(Model(10, 10))->GetRequiredAssets().empty());
}

TEST_F(QRWImageTest, OnlyTheLatestDownloadIsShown) {
    auto image = Image(Model(0, 100));
    EXPECT_FALSE(image->LoadFromExternalSource(http.Url("/64x32.png")));
    // Meanwhile the shared fallback is shown.
    EXPECT_EQ(image->Texture(), QRWImage::GetFallbackTexture());
    // Issued before any frame has run, so the first request is still open when this one replaces
    // it as the latest.
    EXPECT_FALSE(image->LoadFromExternalSource(http.Url("/16x32.png")));
    RunDownloads();
    ASSERT_NE(image->Texture(), nullptr);
    // Both pictures are 32 high, so the width is what proves that the second request won.
    EXPECT_EQ(image->Texture()->width(), 16);
    EXPECT_EQ(image->Texture()->height(), 32);
    EXPECT_EQ(image->ExternalUri(), http.Url("/16x32.png"));
    EXPECT_EQ(*image->GetCast<std::string>(QRWImage::ExternalUriProperty), http.Url("/16x32.png"));
    // A late completion of the older request changes nothing.
    image->ChangeTexture(QRWImage::GetFallbackTexture(), http.Url("/64x32.png"));
    // The completion carried the fallback texture under the older URL. As that URL is no longer
    // the image's external uri, the texture is dropped and the 16 wide picture stays.
    EXPECT_EQ(image->Texture()->width(), 16);
    // A cached picture is served at once.
    EXPECT_TRUE(image->LoadFromExternalSource(http.Url("/64x32.png")));
    EXPECT_EQ(image->Texture()->width(), 64);
    // An empty address is refused rather than treated as a request.
    EXPECT_FALSE(image->LoadFromExternalSource(""));
}

TEST_F(QRWImageTest, APackagedTextureWaitsWhileADownloadNamesAnotherSource) {
    AddTexture("Tex/a", 8, 8);
    auto image = Image(Model(10, 10));
    EXPECT_FALSE(image->LoadFromExternalSource(http.Url("/64x32.png")));
    image->ChangeTexture("Tex/a.png");
    // The new id is recorded at once even though its texture is not shown while the external
    // source is pending.
    EXPECT_EQ(image->Uri(), "Tex/a.png");
    EXPECT_EQ(image->Texture(), QRWImage::GetFallbackTexture());
    RunDownloads();
    // 64 is the downloaded picture; 8 would mean that the packaged one had taken over.
    EXPECT_EQ(image->Texture()->width(), 64);
}

TEST_F(QRWImageTest, AFailedDownloadOnAnEmptyImageShowsTheSharedFallbackAndWarns) {
    const std::string warning = "ChangeTexture: using transparent placeholder because download failed (missing/7.png)";
    // The storage source has nothing: nothing arrives, nothing is shown meanwhile.
    Ext::SetStorageFetch([](const std::string&, std::optional<std::vector<std::uint8_t>>&) -> Engine::Routine { co_return; });
    auto image = Image(Model(10, 10));
    // Unlike a web download, this leaves the image without a texture while it waits, so the image
    // still counts as empty when the failure is reported.
    image->LoadFromStorage("missing/7.png");
    Engine::Runtime::RunFrame();
    Engine::Runtime::RunFrame();
    EXPECT_EQ(image->Texture(), nullptr);
    EXPECT_EQ(image->ExternalUri(), "missing/7.png");
    // The failed completion of that request.
    image->ChangeTexture(nullptr, "missing/7.png");
    Engine::Texture2D* fallback = image->Texture();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback, QRWImage::GetFallbackTexture());
    EXPECT_EQ(fallback->name(), "transparentFallBack");
    EXPECT_EQ(fallback->width(), 1);
    // One pixel with all four channels at zero, hence fully transparent.
    EXPECT_EQ(fallback->GetPixels32(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(Warnings(warning), 1);
    // A second empty image gets the very same texture.
    auto other = Image(Model(10, 10));
    other->LoadFromStorage("missing/8.png");
    // This warning names missing/8.png, so the count for missing/7.png is not raised by it.
    other->ChangeTexture(nullptr, "missing/8.png");
    EXPECT_EQ(other->Texture(), fallback);
    // An image that shows something keeps it and does not warn.
    image->ChangeTexture(nullptr, "missing/7.png");
    // The image already shows the fallback, and that counts as showing something: the second
    // failure adds no warning.
    EXPECT_EQ(Warnings(warning), 1);
    // A failed web download on an empty image: the fallback meanwhile, then the failed
    // completion shows nothing and, as something was shown before it, does not warn.
    auto third = Image(Model(10, 10));
    EXPECT_FALSE(third->LoadFromExternalSource(http.Url("/missing.png")));
    EXPECT_EQ(third->Texture(), fallback);
    RunDownloads();
    EXPECT_EQ(third->Texture(), nullptr);
    // The shortened text matches the warnings for missing/7.png and missing/8.png. A third would
    // mean that the failed web download had warned too.
    EXPECT_EQ(Warnings("ChangeTexture: using transparent placeholder"), 2);
}

TEST_F(QRWImageTest, BytesDecodeIntoANewTextureKeepingTheSources) {
    AddTexture("Tex/a", 8, 8);
    auto image = Image(Model(0, 60, "Tex/a.png"));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    const Case cases[] = {
        {"PNG", EngineTests::MakePng(30, 10), 30, 10},
        {"JPEG", EngineTests::MakeJpeg(12, 24), 12, 24},
        {"neither: the decoder's placeholder", {1, 2, 3}, Engine::Texture2D::placeholderSize, Engine::Texture2D::placeholderSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left a computed width behind, and a full size is kept as it is. Back
        // at 0, the width is worked out again from the height of 60.
        image->Width = 0;
        image->LoadFromBytes(c.bytes);
        ASSERT_NE(image->Texture(), nullptr);
        EXPECT_EQ(image->Texture()->width(), c.width);
        EXPECT_EQ(image->Texture()->height(), c.height);
        // The PNG gives 60 * 30 / 10 = 180 and the JPEG 60 * 12 / 24 = 30. Starting with 60.f
        // keeps the sum in floating point; dividing the two integers first would turn 12 / 24 into
        // 0.
        EXPECT_FLOAT_EQ(image->Width, 60.f * c.width / c.height);
        EXPECT_EQ(image->Uri(), "Tex/a.png");
    }
}

TEST_F(QRWImageTest, CopiesShadersAndOtherElements) {
    AddTexture("Tex/a", 8, 8);
    auto model = Model(20, 20, "Tex/a.png");
    model->PixelPefect = true;
    model->UVRectY = 0.5f, model->UVRectHeight = 0.5f;
    auto image = Image(model);
    auto copy = std::dynamic_pointer_cast<QRWImage>(image->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Uri(), "Tex/a.png");
    EXPECT_TRUE(copy->PixelPefect);
    EXPECT_FLOAT_EQ(copy->UVRectY, 0.5f);
    EXPECT_FLOAT_EQ(copy->UVRectHeight, 0.5f);
    EXPECT_FLOAT_EQ(copy->UVRectWidth, 1);
    ASSERT_NE(copy->textureComponent(), nullptr);
    // The copy owns a component of its own, so changing one image leaves the other's drawing
    // alone.
    EXPECT_NE(copy->textureComponent(), image->textureComponent());

    auto* shader = Engine::AssetObject::Create<Engine::Shader>("Unlit/Gray", std::vector<Engine::Shader::Pass>{});
    image->ChangeShader(shader);
    EXPECT_EQ(image->textureComponent()->shader(), shader);
    // A null shader is ignored and the one set before stays.
    image->ChangeShader(nullptr);
    EXPECT_EQ(image->textureComponent()->shader(), shader);

    auto label = QRWElement::Make<QRWLabel>(std::make_shared<QRWLabelModel>());
    try {
        // With no record given, the element to copy from is the last argument. Being a label, it
        // must make the construction throw, so the next line is reached only if the check is gone.
        QRWElement::Make<QRWImage>(nullptr, nullptr, label.get());
        ADD_FAILURE() << "a label was copied into an image";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid argument, element is not a QRWImage");
    }
}

}  // namespace
