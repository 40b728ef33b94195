/*
 * Exercises assets made in memory: textures, texts and fonts, the bundles that pack them, and the
 * resource table that finds them by path. Objects come from AssetObject::Create, from a bundle
 * built by SampleBundle and read back, or from Resources. Loads are checked by name and kind, and
 * a repeated load must give the same object. Handles then tell which objects outlive a destroy, an
 * unload or a Runtime::Reset, since a handle can still be asked once its object is gone.
 */
#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleWriter.h"
#include "platform/engine/Font.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using namespace Engine;

class AssetObjectsTest : public EngineTests::EngineTest {};

TEST_F(AssetObjectsTest, PngAndJpegDecodeToTheirSize) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int width, height;
    } cases[] = {{EngineTests::MakePng(7, 4), 7, 4}, {EngineTests::MakeJpeg(9, 6), 9, 6}};
    for (const Case& c : cases) {
        // Starts at 1x1, so the sizes below can come from nothing but the decoded image.
        auto* texture = AssetObject::Create<Texture2D>(1, 1);
        EXPECT_TRUE(texture->LoadImage(c.bytes));
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        // Four bytes a pixel whatever the source format: 7 * 4 * 4 = 112 for the PNG, 9 * 6 * 4 =
        // 216 for the JPEG, which has no alpha of its own.
        EXPECT_EQ(texture->GetPixels32().size(), static_cast<std::size_t>(c.width * c.height * 4));
    }
    auto* png = AssetObject::Create<Texture2D>(0, 0);
    // The colour's highest byte comes out first, so 0x11223344 reads back as 0x11, 0x22, 0x33,
    // 0x44. A byte-order slip in the decoder would show here.
    png->LoadImage(EngineTests::MakePng(1, 1, 0x11223344));
    EXPECT_EQ(png->GetPixels32(), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
}

TEST_F(AssetObjectsTest, BytesThatDoNotDecodeGiveTheSamePlaceholder) {
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    auto png = EngineTests::MakePng(4, 4);
    png.resize(png.size() / 2);  // a damaged PNG
    // The two textures start at different sizes, so equal pixels at the end mean that a failed
    // load replaces the old content instead of keeping it.
    auto* a = AssetObject::Create<Texture2D>(2, 2);
    auto* b = AssetObject::Create<Texture2D>(3, 3);
    EXPECT_FALSE(a->LoadImage(garbage));
    EXPECT_FALSE(b->LoadImage(png));
    EXPECT_EQ(a->width(), Texture2D::placeholderSize);
    EXPECT_EQ(a->height(), Texture2D::placeholderSize);
    EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
}

TEST_F(AssetObjectsTest, AssetObjectsDieByDestroyAtFrameEndOrAtOnce) {
    const auto later = MakeHandle<Object>(AssetObject::Create<TextAsset>("a"));
    auto* nowObject = AssetObject::Create<TextAsset>("b");
    const auto now = MakeHandle<Object>(nowObject);
    // Destroy marks the object and leaves it alive until the frame ends in Step; DestroyImmediate
    // has ended its object by the time it returns. The checks before Step tell the two apart.
    Object::Destroy(later.Get());
    AssetObject::DestroyImmediate(nowObject);
    EXPECT_FALSE(now.IsAlive());
    EXPECT_TRUE(later.IsAlive());
    Step();
    EXPECT_FALSE(later.IsAlive());
    const auto kept = MakeHandle<Object>(AssetObject::Create<TextAsset>("c"));
    // Reset ends asset objects too, without a Destroy call or a further frame.
    Runtime::Reset();
    EXPECT_FALSE(kept.IsAlive());
}

// One text and one 2x3 image, so a test can ask for a member by the right kind, by the wrong kind,
// or by a name that is not there.
std::vector<std::uint8_t> SampleBundle() {
    return AssetBundleWriter()
        .AddText("readme.txt", "hello")
        .Add("icon.png", ObjectKind::Texture2D, EngineTests::MakePng(2, 3))
        .ToBytes();
}

TEST_F(AssetObjectsTest, BundleMembersLoadByNameAndKind) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_NE(bundle, nullptr);
    bundle->SetName("packs/ui.bdlpack");
    EXPECT_EQ(AssetBundle::Find("packs/ui.bdlpack"), bundle);
    EXPECT_EQ(AssetBundle::Find("other.bdlpack"), nullptr);

    auto* text = dynamic_cast<TextAsset*>(bundle->LoadAsset("readme.txt", ObjectKind::TextAsset));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->name(), "readme.txt");
    // Object as the kind accepts the text as well, and the second load returns the object of the
    // first instead of building another. A wrong kind or an unknown name gives null.
    EXPECT_EQ(bundle->LoadAsset("readme.txt", ObjectKind::Object), text);
    EXPECT_EQ(bundle->LoadAsset("readme.txt", ObjectKind::Texture2D), nullptr);
    EXPECT_EQ(bundle->LoadAsset("none", ObjectKind::Object), nullptr);

    auto request = bundle->LoadAssetAsync("icon.png", ObjectKind::Texture2D);
    // The request is complete on return, so its asset can be read without stepping a frame.
    EXPECT_TRUE(request->isDone());
    auto* icon = dynamic_cast<Texture2D*>(request->asset());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 2);

    // With false the bundle leaves the lookup by name while the objects loaded from it live on.
    // The bundle pointer is not used after this.
    bundle->Unload(false);
    EXPECT_EQ(AssetBundle::Find("packs/ui.bdlpack"), nullptr);
    EXPECT_TRUE(MakeHandle<Object>(text).IsAlive());
    EXPECT_TRUE(MakeHandle<Object>(icon).IsAlive());
}

TEST_F(AssetObjectsTest, UnloadWithObjectsDestroysTheTakenObjects) {
    // Both ways of unloading, one bundle or all of them, must end the loaded text when told to
    // take the objects along.
    for (const bool all : {false, true}) {
        AssetBundle* bundle = AssetBundle::LoadFromMemory(SampleBundle());
        const auto text = MakeHandle<Object>(bundle->LoadAsset("readme.txt", ObjectKind::TextAsset));
        if (all)
            AssetBundle::UnloadAllAssetBundles(true);
        else
            bundle->Unload(true);
        EXPECT_FALSE(text.IsAlive()) << all;
    }
}

TEST_F(AssetObjectsTest, UnloadingAllBundlesKeepsTheObjectsTakenFromThem) {
    // Both bundles hold the same member names; one object is taken from each, so the check covers
    // objects of different bundles.
    AssetBundle* first = AssetBundle::LoadFromMemory(SampleBundle());
    AssetBundle* second = AssetBundle::LoadFromMemory(SampleBundle());
    first->SetName("a");
    second->SetName("b");
    const auto text = MakeHandle<Object>(first->LoadAsset("readme.txt", ObjectKind::TextAsset));
    const auto icon = MakeHandle<Object>(second->LoadAsset("icon.png", ObjectKind::Texture2D));
    AssetBundle::UnloadAllAssetBundles(false);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(AssetBundle::Find("a"), nullptr);
    EXPECT_TRUE(text.IsAlive());
    EXPECT_TRUE(icon.IsAlive());
    AssetBundle::UnloadAllAssetBundles(false);  // nothing left to unload
}

TEST_F(AssetObjectsTest, BrokenBundlesAreRefusedWithAReason) {
    const auto good = SampleBundle();
    // Each case spoils one thing: the last byte is cut off, one byte is added, the kind of the
    // member is overwritten, or the signature is wrong. The reason must name that very fault, not
    // just refuse.
    auto truncated = good;
    truncated.resize(good.size() - 1);
    auto trailing = good;
    trailing.push_back(0);
    auto badKind = AssetBundleWriter().AddText("a", "x").ToBytes();
    badKind[12] = 9;
    const std::vector<std::uint8_t> notABundle{'P', 'K', 3, 4};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    } cases[] = {
        {"truncated", truncated, "truncated asset bundle"},
        {"trailing", trailing, "bytes after the last member of the asset bundle"},
        {"kind", badKind, "unknown member kind in asset bundle"},
        {"signature", notABundle, "not an asset bundle (bad signature)"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the case before cannot pass for this one.
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, &error), nullptr) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
    // The writer refuses by throwing, where the loader returns null with a reason: a second member
    // of the same name, and a kind that bundles do not carry.
    EXPECT_THROW(AssetBundleWriter().AddText("a", "x").AddText("a", "y"), Base::ArgumentException);
    EXPECT_THROW(AssetBundleWriter().Add("a", ObjectKind::Material, {}), Base::ArgumentException);
}

TEST_F(AssetObjectsTest, ResourcesLoadByKindAndUnloadAssetsButNotTemplates) {
    GameObject* prefab = GameObject::CreateTemplate("Crate");
    Resources::Register("Props/Crate", prefab);
    Resources::RegisterText("Texts/Intro", "welcome");

    EXPECT_EQ(Resources::Load("Props/Crate", ObjectKind::GameObject), prefab);
    EXPECT_EQ(Resources::Load("Props/Crate", ObjectKind::Texture2D), nullptr);
    auto* text = dynamic_cast<TextAsset*>(Resources::Load("Texts/Intro", ObjectKind::TextAsset));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "welcome");
    // The asset is named after the last part of its path: "Texts/Intro" gives "Intro".
    EXPECT_EQ(text->name(), "Intro");
    EXPECT_EQ(Resources::LoadAsync("Texts/Intro", ObjectKind::TextAsset)->asset(), text);

    // Taken before the unload, because the raw pointer must not be used afterwards. UnloadAsset
    // leaves the template alone but ends the text, and the next load builds it anew from the
    // registered string.
    const auto textHandle = MakeHandle<Object>(text);
    Resources::UnloadAsset(prefab);
    Resources::UnloadAsset(text);
    EXPECT_TRUE(MakeHandle<Object>(prefab).IsAlive());
    EXPECT_FALSE(textHandle.IsAlive());
    Object* again = Resources::Load("Texts/Intro", ObjectKind::TextAsset);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<TextAsset*>(again)->text(), "welcome");
}

TEST_F(AssetObjectsTest, FontsLoadAsTheirKindAndTheBuiltInFontIsOnePerRuntime) {
    // Two arbitrary bytes will do as font data, since the test compares pointers and kinds and
    // draws nothing.
    auto* font = AssetObject::Create<Font>("Title", std::vector<std::uint8_t>{1, 2});
    Resources::Register("Fonts/Title", font);
    EXPECT_EQ(Resources::Load("Fonts/Title", ObjectKind::Font), font);
    EXPECT_EQ(Resources::Load("Fonts/Title", ObjectKind::TextAsset), nullptr);

    Font* builtin = Resources::GetBuiltinFont("Arial.ttf");
    ASSERT_NE(builtin, nullptr);
    EXPECT_EQ(builtin->name(), "Arial.ttf");
    // Repeated calls share one font, and the name must match in full: without its extension it
    // finds nothing.
    EXPECT_EQ(Resources::GetBuiltinFont("Arial.ttf"), builtin);
    EXPECT_EQ(Resources::GetBuiltinFont("Arial"), nullptr);
    EXPECT_EQ(Resources::Load("Arial.ttf", ObjectKind::Font), nullptr);  // not in the resource folder

    const auto old = MakeHandle<Object>(builtin);
    Runtime::Reset();
    EXPECT_FALSE(old.IsAlive());
    Font* again = Resources::GetBuiltinFont("Arial.ttf");
    ASSERT_NE(again, nullptr);
    // The old font died with the reset, so a pointer remembered from before it would fail this
    // check. The font has to be made again for the new run.
    EXPECT_TRUE(MakeHandle<Object>(again).IsAlive());
}

}  // namespace
