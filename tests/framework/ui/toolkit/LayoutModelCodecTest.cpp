/*
 * Pins down the wire format of layout records, mostly by comparing exact bytes and error texts. A
 * window is an element message that names its class through nested sub-type fields: 100 for a
 * container, 300 inside that for a label, 301 inside that for an edit text. Tests build records or
 * raw bytes, pass them through one ProtobufSerializer and check the class, fields or error that
 * comes out. The toolkit module must be registered first, which SetUp does, since the serializer
 * looks types up by their registered keys.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/LayoutModelCodec.h"
#include "framework/ui/toolkit/QRWButtonModel.h"
#include "framework/ui/toolkit/QRWContainerModel.h"
#include "framework/ui/toolkit/QRWEditTextModel.h"
#include "framework/ui/toolkit/QRWImageModel.h"
#include "framework/ui/toolkit/QRWLabelModel.h"
#include "framework/ui/toolkit/QRWLayoutEnums.h"
#include "framework/ui/toolkit/QRWPrefabModel.h"
#include "framework/ui/toolkit/QRWProgressBarModel.h"
#include "framework/ui/toolkit/QRWReferenceModel.h"
#include "framework/ui/toolkit/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/QRWScrollBarModel.h"
#include "framework/ui/toolkit/QRWSkeletonModel.h"
#include "framework/ui/toolkit/QRWSpriteModel.h"
#include "framework/ui/toolkit/QRWToggleModel.h"
#include "framework/ui/toolkit/ToolkitModule.h"

using namespace Framework;
using namespace Framework::QuorWin;
using Framework::Data::ProtobufSerializer;
using Bytes = std::vector<std::uint8_t>;
using Windows = std::vector<std::shared_ptr<QRWContainerModel>>;

namespace {

// Record classes the layout format does not know.
class StrayContainerModel : public QRWContainerModel {};
class StrayLabelModel : public QRWLabelModel {};

class LayoutModelCodecTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterToolkitModule(); }

    // A null result means that decoding failed, with the reason in error if one was passed. An
    // empty file is no failure: it gives a list with no windows.
    std::shared_ptr<Windows> ReadWindows(const Bytes& bytes, std::string* error = nullptr) {
        return model.ReadList<QRWContainerModel>(bytes, error);
    }
    std::string ReadError(const Bytes& bytes) {
        std::string error;
        // The list must be null as a whole; windows decoded ahead of the error are not handed out.
        EXPECT_EQ(ReadWindows(bytes, &error), nullptr);
        return error;
    }
    Bytes WriteOk(const Any& value) {
        std::string error;
        auto bytes = model.Write(value, &error);
        EXPECT_TRUE(bytes.has_value()) << error;
        // A failed write is recorded as a test failure and yields empty bytes, so the caller goes
        // on without touching an empty optional.
        return bytes.value_or(Bytes{});
    }

    ProtobufSerializer model;
};

template <class R>
std::shared_ptr<R> Model(std::string id) {
    // Apart from the id the record keeps its defaults, so a test sets just the fields it is about.
    auto r = std::make_shared<R>();
    r->Id = std::move(id);
    return r;
}

}  // namespace

TEST_F(LayoutModelCodecTest, ANewRecordHasItsDefaultsAndItsTextForm) {
    QRWEditTextModel edit;
    EXPECT_EQ(edit.Width, 200);
    EXPECT_EQ(edit.Height, 50);
    EXPECT_TRUE(edit.Children.empty());
    EXPECT_TRUE(edit.QRWBehaviors.empty());
    EXPECT_EQ(edit.ToString(), "Framework.QuorWin.QRWEditTextModel - ");
    edit.Id = "ok";
    EXPECT_EQ(edit.ToString(), "Framework.QuorWin.QRWEditTextModel - ok");
}

TEST_F(LayoutModelCodecTest, EveryRecordOfTheFamilyMapsToTheElementMessage) {
    // Asking for the key of a derived record gives the key of the family's root, 48, because a
    // record is written from the element level down. The derived classes still have entries of
    // their own, such as 9 for the button and 21 for the prefab, checked below.
    for (const TypeInfo* type : {TypeOf<QRWElementModel>(), TypeOf<QRWContainerModel>(), TypeOf<QRWLabelModel>(),
                                 TypeOf<QRWEditTextModel>(), TypeOf<QRWToggleModel>(), TypeOf<QRWPrefabModel>()})
        EXPECT_EQ(model.GetKeyImpl(type), 48) << type->FullName();
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWBehaviorModel>()), 47);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWTextAlignment>()), 54);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWCameraMode>()), 66);
    EXPECT_EQ(ProtobufSerializer::Entry(9)->type, TypeOf<QRWButtonModel>());
    EXPECT_EQ(ProtobufSerializer::Entry(21)->type, TypeOf<QRWPrefabModel>());
}

TEST_F(LayoutModelCodecTest, TheEightByteFileIsOneWindowWithItsDefaults) {
    // Root field 1 { element field 100 { empty container }, field 4 "w" }.
    const Bytes file = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 0x77};
    auto windows = ReadWindows(file);
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->size(), 1u);
    const QRWContainerModel& w = *(*windows)[0];
    EXPECT_EQ(typeid(w), typeid(QRWContainerModel));
    EXPECT_EQ(w.Id, "w");
    EXPECT_EQ(w.Width, 200);
    EXPECT_EQ(w.Height, 50);
    EXPECT_EQ(w.Script, std::nullopt);

    // Written back, the record adds its width and height, always written.
    const Bytes written = WriteOk(Any(windows));
    // The length grows from 6 to 16 for two five-byte fields. 2D is field 5 as a 32-bit float, 00
    // 00 48 43 in little-endian order, which is 200; 35 is field 6 with 00 00 48 42, which is 50.
    const Bytes expected = {0x0A, 0x10, 0xA2, 0x06, 0x00, 0x22, 0x01, 0x77, 0x2D, 0x00, 0x00, 0x48,
                            0x43, 0x35, 0x00, 0x00, 0x48, 0x42};
    EXPECT_EQ(written, expected);
    // No bytes at all decode to an empty list, not to null.
    EXPECT_TRUE(ReadWindows({})->empty());
}

TEST_F(LayoutModelCodecTest, EachRecordClassComesBackThroughItsSubTypeChain) {
    auto root = Model<QRWContainerModel>("root");
    root->Script = "void OnInit(QRWContainer sender, QRWContainer window) {}";
    // The second behaviour has no type, to check that an absent value comes back absent and not as
    // an empty string.
    root->QRWBehaviors = {std::make_shared<QRWBehaviorModel>("Swipe"), std::make_shared<QRWBehaviorModel>()};
    const std::vector<std::shared_ptr<QRWElementModel>> children = {
        Model<QRWButtonModel>("button"),           Model<QRWImageModel>("image"),
        Model<QRWLabelModel>("label"),             Model<QRWEditTextModel>("edit"),
        Model<QRWProgressBarModel>("progress"),    Model<QRWScrollAreaModel>("area"),
        Model<QRWScrollBarModel>("bar"),           Model<QRWSpriteModel>("sprite"),
        Model<QRWPrefabModel>("prefab"),           Model<QRWReferenceModel>("reference"),
        Model<QRWSkeletonModel>("skeleton"),       Model<QRWToggleModel>("toggle"),
        Model<QRWContainerModel>("plain")};
    // The local list keeps pointers to the same records, so the changes to children[1] and
    // children[2] below also reach root before it is written.
    root->Children = children;
    children[1]->Width = 7.5f;
    // A label is a container too, so it can hold children. This puts a second level of nesting
    // through the sub-type chain.
    std::static_pointer_cast<QRWContainerModel>(children[2])->Children = {Model<QRWToggleModel>("nested")};

    auto windows = ReadWindows(WriteOk(Any(std::make_shared<Windows>(Windows{root}))));
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->size(), 1u);
    const QRWContainerModel& back = *(*windows)[0];
    EXPECT_EQ(back.Script, root->Script);
    ASSERT_EQ(back.QRWBehaviors.size(), 2u);
    EXPECT_EQ(back.QRWBehaviors[0]->Type, "Swipe");
    EXPECT_EQ(back.QRWBehaviors[1]->Type, std::nullopt);
    ASSERT_EQ(back.Children.size(), children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // typeid compares the exact dynamic class. A dynamic_cast would also accept a class
        // further down, such as an edit text where a label was written.
        EXPECT_EQ(typeid(*back.Children[i]), typeid(*children[i])) << *children[i]->Id;
        EXPECT_EQ(back.Children[i]->Id, children[i]->Id);
        EXPECT_EQ(back.Children[i]->Width, children[i]->Width);
    }
    const auto& label = dynamic_cast<const QRWLabelModel&>(*back.Children[2]);
    ASSERT_EQ(label.Children.size(), 1u);
    EXPECT_EQ(label.Children[0]->Id, "nested");
}

TEST_F(LayoutModelCodecTest, FieldsBeforeALowerSubTypeAreCarriedIntoTheNamedClass) {
    // Element 100 { container: field 1 child "a", field 1 child "b", then 300 { label } }.
    const Bytes child_a = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 'a'};
    const Bytes child_b = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 'b'};
    Bytes container;
    // Each child is already a container field 1 with its length ("0A 06 ...").
    for (const Bytes* c : {&child_a, &child_b}) container.insert(container.end(), c->begin(), c->end());
    container.insert(container.end(), {0xE2, 0x12, 0x00});  // field 300, empty label message
    // Lengths are written as one byte, which holds for values below 128. Here the container is 8 +
    // 8 + 3 = 19 bytes, the element 3 + 19 = 22 and the file 2 + 22 = 24.
    Bytes element = {0xA2, 0x06, static_cast<std::uint8_t>(container.size())};
    element.insert(element.end(), container.begin(), container.end());
    Bytes file = {0x0A, static_cast<std::uint8_t>(element.size())};
    file.insert(file.end(), element.begin(), element.end());

    auto windows = ReadWindows(file);
    ASSERT_NE(windows, nullptr);
    const QRWContainerModel& w = *(*windows)[0];
    // The children arrive before field 300 says that the window is a label, so what was read by
    // then has to survive the change of class, in order.
    EXPECT_EQ(typeid(w), typeid(QRWLabelModel));
    ASSERT_EQ(w.Children.size(), 2u);
    EXPECT_EQ(w.Children[0]->Id, "a");
    EXPECT_EQ(w.Children[1]->Id, "b");

    // A label field before 301 makes a plain label, which 301 turns into an edit text:
    // element 100 { 300 { field 1 "t" (label text, skipped), 301 { } } }.
    const Bytes editFile = {0x0A, 0x0C, 0xA2, 0x06, 0x09, 0xE2, 0x12, 0x06, 0x0A, 0x01, 't', 0xEA, 0x12, 0x00};
    auto edits = ReadWindows(editFile);
    ASSERT_NE(edits, nullptr);
    EXPECT_EQ(typeid(*(*edits)[0]), typeid(QRWEditTextModel));
}

TEST_F(LayoutModelCodecTest, MalformedChainsFailTheWholeFile) {
    // The element class itself cannot be created. A field read at that level before a sub-type is
    // named has no record to go into, unlike a container or label field, for which a plain record
    // can be made.
    const std::string cannotCreate = "No parameterless constructor found for Framework.QuorWin.QRWElementModel";
    struct Case {
        const char* what;
        Bytes file;
        std::string error;  // a prefix of the error
    };
    // Field tags used here: A2 06 is 100, C2 0C is 200 and 82 19 is 400. The toggle decodes as an
    // element but is no container, so it fails the cast. The cut message announces 6 bytes and has
    // 3; its expected text is empty, which matches any error, so that case checks just that
    // reading fails.
    const std::vector<Case> cases = {
        {"an element field before the sub-type", {0x0A, 0x06, 0x22, 0x01, 'w', 0xA2, 0x06, 0x00}, cannotCreate},
        {"no sub-type at all", {0x0A, 0x03, 0x22, 0x01, 'w'}, cannotCreate},
        {"an empty element message", {0x0A, 0x00}, cannotCreate},
        {"a toggle as a window", {0x0A, 0x03, 0x82, 0x19, 0x00}, "Unable to cast"},
        {"two sub-types at the element level", {0x0A, 0x06, 0xA2, 0x06, 0x00, 0xC2, 0x0C, 0x00}, "A QRWElementModel message names two sub-types"},
        {"two sub-types at the container level",
         {0x0A, 0x09, 0xA2, 0x06, 0x06, 0xA2, 0x06, 0x00, 0xC2, 0x0C, 0x00},
         "A QRWContainerModel message names two sub-types"},
        {"a cut message", {0x0A, 0x06, 0xA2, 0x06, 0x00}, ""},
    };
    // A good window first: nothing of the file is kept when a later one fails.
    const Bytes good = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 'g'};
    for (const Case& c : cases) {
        Bytes file = good;
        file.insert(file.end(), c.file.begin(), c.file.end());
        const std::string error = ReadError(file);
        // rfind with start 0 can match at the beginning only, which makes this a prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
}

TEST_F(LayoutModelCodecTest, AWriterRefusesARecordOfAnotherClass) {
    auto root = Model<QRWContainerModel>("root");
    root->Children = {std::make_shared<StrayContainerModel>()};
    std::string error;
    // The stray class derives from a known one, but the writer goes by the exact class and refuses
    // it instead of writing it as a plain container. Write reports this through error, while
    // Serialize below throws.
    EXPECT_FALSE(model.Write(Any(std::make_shared<Windows>(Windows{root})), &error).has_value());
    EXPECT_EQ(error.rfind("Unexpected sub-type: ", 0), 0u) << error;

    // A record's own key writes its own message, which tests the exact class.
    Data::ProtoWriter w;
    EXPECT_THROW(model.Serialize(15, Any(std::shared_ptr<QRWLabelModel>(std::make_shared<StrayLabelModel>())), w),
                 Data::ProtoException);
    // An edit text is a label with its sub-type: field 301 holding an empty message.
    model.Serialize(15, Any(std::shared_ptr<QRWLabelModel>(std::make_shared<QRWEditTextModel>())), w);
    // The width and height, which a whole record always carries, are missing because key 15 writes
    // the label's level alone. The same writer was passed to the refused call, so the three bytes
    // also show that the refusal left nothing in it.
    EXPECT_EQ(w.Take(), (Bytes{0xEA, 0x12, 0x00}));
}

TEST_F(LayoutModelCodecTest, StandAloneEnumerationValuesAreCheckedExceptTheAnchorPoint) {
    // A value on its own is written as field 1: 08 is the tag of a varint and 06 the number of
    // Vertical. The number 7 belongs to no QRWStretch value and is refused both when writing and
    // when reading.
    EXPECT_EQ(WriteOk(Any(QRWStretch::Vertical)), (Bytes{0x08, 0x06}));
    std::string error;
    EXPECT_FALSE(model.Write(Any(static_cast<QRWStretch>(7)), &error).has_value());
    EXPECT_EQ(error.rfind("No wire-value is mapped to the enum Framework.QuorWin.QRWStretch.7", 0), 0u) << error;
    EXPECT_FALSE(model.Read(TypeOf<QRWStretch>(), Bytes{0x08, 0x07}, &error).has_value());
    EXPECT_EQ(error, "No Framework.QuorWin.QRWStretch enum is mapped to the wire-value 7");

    // 42 goes through both ways unchecked and must come back as the same number.
    auto anchor = model.Read(TypeOf<QRWAnchorPoint>(), WriteOk(Any(static_cast<QRWAnchorPoint>(42))));
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(anchor->As<QRWAnchorPoint>(), static_cast<QRWAnchorPoint>(42));
}
