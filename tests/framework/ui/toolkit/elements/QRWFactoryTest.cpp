/*
 * Checks how layout records and registered windows become elements. The factory's table has a row
 * per record class, with a maker and the element class it yields. Each fixture fills the toggle
 * row with a probe element, and because Leaf builds toggle records, the probe turns up as the root
 * of a resolved window. Windows come from the shared window manager, so the row and the window
 * must be registered before Resolve is called. Resolve hands back the root with its assets loaded,
 * attached to the parent if one is given, and laid out once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "platform/base/Exception.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

// A leaf that counts its layout passes.
class CountingElement : public QRWElement {
public:
    int updates = 0;
    void DoUpdate() override {
        ++updates;
        // The base pass still has to run, or the element would be counted but not laid out.
        QRWElement::DoUpdate();
    }
};

class QRWFactoryTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // Register fills the toggle's existing row and adds none: the table test below still finds
        // twelve rows after this call.
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<CountingElement>(m); },
            typeid(CountingElement));
    }
    // Registers a window whose root element is built from `root`.
    void RegisterWindow(const std::string& name, std::shared_ptr<QRWElementModel> root) {
        // A window is a container record whose child is the root element. Resolve returns what
        // that child becomes, not the outer box.
        auto window = Box(name, {std::move(root)});
        QRWWindowManager::Instance()->RegisterWindow({window}, "UI/Test.protoqrw");
    }
    // Gives the message that Resolve fails with. The fallback text matches none of the expected
    // prefixes, so a call that wrongly succeeds still fails its test.
    static std::string ResolveError(const std::string& windowId, QRWContainer* parent) {
        try {
            QRWFactory::Resolve(windowId, parent, false, false);
        } catch (const Base::Exception& error) {
            return error.what();
        }
        return "no error";
    }
};

}  // namespace

TEST_F(QRWFactoryTest, TheTableHasTwelveRowsInItsOrder) {
    const std::vector<std::type_index> order = {
        typeid(QRWContainerModel),  typeid(QRWToggleModel),      typeid(QRWLabelModel),     typeid(QRWImageModel),
        typeid(QRWButtonModel),     typeid(QRWEditTextModel),    typeid(QRWProgressBarModel), typeid(QRWScrollBarModel),
        typeid(QRWSpriteModel),     typeid(QRWScrollAreaModel),  typeid(QRWReferenceModel), typeid(QRWPrefabModel)};
    // Asserted first, since the loop indexes the rows by the length of the expected list.
    ASSERT_EQ(QRWFactory::Rows().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(std::type_index(*QRWFactory::Rows()[i].modelClass), order[i]) << i;
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWContainerModel)), std::type_index(typeid(QRWContainer)));
    // A reference yields whatever its window resolves to: its row names the base element.
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWReferenceModel)), std::type_index(typeid(QRWElement)));
    // Asking for a class without a row gives no value, while giving it one throws.
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWSkeletonModel)), std::nullopt);
    // A record class outside the table cannot be given a row.
    EXPECT_THROW(QRWFactory::Register(
                     typeid(QRWSkeletonModel), [](const auto& m) { return QRWElement::Make<QRWElement>(m); },
                     typeid(QRWElement)),
                 Base::ArgumentException);
}

TEST_F(QRWFactoryTest, ARecordUsesTheRowOfItsExactClass) {
    // A label record is a container record, but never uses the container's row: it is built
    // by its own row, or refused while that row is empty.
    try {
        // typeid of a dereferenced pointer looks at the object that was made, so this compares its
        // real class and not the declared QRWElement.
        EXPECT_NE(typeid(*QRWFactory::Create(std::make_shared<QRWLabelModel>())), typeid(QRWContainer));
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Framework.QuorWin.QRWLabelModel is not a valid QRW type");
    }
    try {
        QRWFactory::Create(std::make_shared<QRWSkeletonModel>());
        ADD_FAILURE() << "a skeleton record was built";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Framework.QuorWin.QRWSkeletonModel is not a valid QRW type");
    }
}

TEST_F(QRWFactoryTest, ExistsAsksTheWindowRegistry) {
    RegisterWindow("Shop", Leaf("root"));
    EXPECT_TRUE(QRWFactory::Exists("Shop"));
    EXPECT_FALSE(QRWFactory::Exists("Nothing"));
    EXPECT_FALSE(QRWFactory::Exists(std::nullopt));
    EXPECT_FALSE(QRWFactory::Exists(""));
    // With no manager at all, Exists still has to answer false and not fail.
    QRWWindowManager::Release();
    EXPECT_FALSE(QRWFactory::Exists("Shop"));
    // The test began with a manager in place, so it puts one back before it ends.
    QRWWindowManager::Instantiate();
}

TEST_F(QRWFactoryTest, AWindowThatCannotBeResolvedFailsNamingItAndTheParent) {
    // rfind from position 0 can only match at the start, so a result of 0 means that the message
    // begins with this text. Without a parent, the name after Parent stays blank.
    EXPECT_EQ(ResolveError("Nothing", nullptr).rfind("Factory could not resolve:\n\tWindow: 'Nothing'\n\tParent \n", 0), 0u);
    auto main = Window(Box("main"));
    const std::string error = ResolveError("Nothing", main.get());
    EXPECT_EQ(error.rfind("Factory could not resolve:\n\tWindow: 'Nothing'\n\tParent main\n", 0), 0u) << error;
    EXPECT_NE(error.find("Nothing"), std::string::npos);
    // A window without root element fails the same way.
    QRWWindowManager::Instance()->RegisterWindow({Box("Empty")}, "UI/Test.protoqrw");
    EXPECT_EQ(ResolveError("Empty", nullptr).rfind("Factory could not resolve:\n\tWindow: 'Empty'", 0), 0u);
    // The failed call that had main as its parent left no half-built child behind.
    EXPECT_EQ(main->ChildrenCount(), 0);
}

TEST_F(QRWFactoryTest, AResolvedWindowIsTheParentsLastChildLaidOutOnce) {
    RegisterWindow("Shop", Leaf("root", 5, 6, 40, 30));
    auto main = Window(Box("main", {Leaf("first")}));
    std::shared_ptr<QRWElement> shop = QRWFactory::Resolve("Shop", main.get(), false, false);
    ASSERT_EQ(typeid(*shop), typeid(CountingElement));
    ASSERT_EQ(main->ChildrenCount(), 2);
    EXPECT_EQ(main->Children().back(), shop);
    EXPECT_EQ(shop->Parent(), main.get());
    // One pass in all: being added to main does not bring a second.
    EXPECT_EQ(static_cast<CountingElement&>(*shop).updates, 1);
    EXPECT_TRUE(shop->HasBeenUpdatedOnce());
    // It is dressed as a reference of the window's name: that id, at the reference's place.
    EXPECT_EQ(shop->Id(), "Shop");
    // The root's own x of 5 gives way to the reference's 0, but its width of 40 is kept.
    EXPECT_EQ(shop->X, 0);
    EXPECT_EQ(shop->Width, 40);

    std::shared_ptr<QRWElement> alone = QRWFactory::Resolve("Shop");
    EXPECT_EQ(alone->Parent(), nullptr);
    EXPECT_EQ(static_cast<CountingElement&>(*alone).updates, 1);
}

namespace {

// A leaf that needs the assets named here, and tells whether the first was loaded when it
// was asked to resolve its assets.
class AssetElement : public QRWElement {
public:
    // Static because Resolve makes the element itself, so a test cannot reach the object
    // beforehand. It is set before Resolve, and TearDown clears it so that no later test inherits
    // the names.
    static inline std::vector<std::string> required;
    bool loadedWhenResolved = false;
    void GetRequiredAssets(std::vector<std::string>& assets) override {
        assets.insert(assets.end(), required.begin(), required.end());
    }
    void ResolveAsset() override {
        // The empty check comes first because required[0] of an empty list is undefined.
        loadedWhenResolved = !required.empty() && AssetManagement::AssetManager::Instance()->IsLoaded(required[0]);
    }
};

// Built on the asset fixture for its files and its manager, so it has to do the toolkit and window
// manager setup itself.
class QRWFactoryAssetsTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        RegisterToolkitModule();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate()->SetLayoutSize({1000, 600});
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<AssetElement>(m); },
            typeid(AssetElement));
        QRWWindowManager::Instance()->RegisterWindow({Box("Shop", {Leaf("root")})}, "UI/Shop.protoqrw");
    }
    void TearDown() override {
        AssetElement::required.clear();
        QRWWindowManager::Release();
        AssetsTest::TearDown();
    }
};

}  // namespace

TEST_F(QRWFactoryAssetsTest, AResolvedWindowsAssetsAreLoadedBeforeItResolvesThem) {
    Write(streaming, "UI/Note.txt", "hello");
    AssetElement::required = {"UI/Note.txt"};
    auto shop = QRWFactory::Resolve("Shop");
    EXPECT_TRUE(manager->IsLoaded("UI/Note.txt"));
    // The flag was taken inside ResolveAsset, so it proves the order. IsLoaded above only shows
    // that the file was loaded by the end.
    EXPECT_TRUE(static_cast<AssetElement&>(*shop).loadedWhenResolved);
}
