/*
 * Sends layout windows through the protobuf serializer in both directions and checks bytes, record
 * classes and errors. A record's class is not stored as a name but as a chain of nested sub-type
 * fields: element field 100 is a container, 300 inside it a label, 301 inside that an edit text,
 * while element field 400 is a toggle. The reader therefore learns the class while it reads and
 * may have to change the record's class midway. Through the serializer's Read and Write a failure
 * comes back as no result plus an error text, whereas the lower-level Serialize throws. The
 * toolkit module must be registered before any of this.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/proto/ProtoFields.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/model/LayoutModelCodec.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "tests/framework/data/NestedMessages.h"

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
    // Runs before each test, so in a run of the whole file the registration is repeated and has to
    // bear that.
    void SetUp() override { RegisterToolkitModule(); }

    // Null means that the file failed, with the reason in error if one was passed. A file with no
    // bytes is not a failure and gives an empty list.
    std::shared_ptr<Windows> ReadWindows(const Bytes& bytes, std::string* error = nullptr) {
        return model.ReadList<QRWContainerModel>(bytes, error);
    }
    std::string ReadError(const Bytes& bytes) {
        std::string error;
        EXPECT_EQ(ReadWindows(bytes, &error), nullptr);
        return error;
    }
    // Returns a value, so it cannot use the ASSERT macros, which need a void function. A failed
    // write is recorded by EXPECT, and the empty fallback lets the caller go on without touching a
    // missing optional.
    Bytes WriteOk(const Any& value) {
        std::string error;
        auto bytes = model.Write(value, &error);
        EXPECT_TRUE(bytes.has_value()) << error;
        return bytes.value_or(Bytes{});
    }

    ProtobufSerializer model;
};

template <class R>
std::shared_ptr<R> Model(std::string id) {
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
    // The text form is the full class name, a dash and the Id. An unset Id leaves nothing after
    // the dash, but the separator stays.
    EXPECT_EQ(edit.ToString(), "Framework.QuorWin.QRWEditTextModel - ");
    edit.Id = "ok";
    EXPECT_EQ(edit.ToString(), "Framework.QuorWin.QRWEditTextModel - ok");
}

TEST_F(LayoutModelCodecTest, EveryRecordOfTheFamilyMapsToTheElementMessage) {
    for (const TypeInfo* type : {TypeOf<QRWElementModel>(), TypeOf<QRWContainerModel>(), TypeOf<QRWLabelModel>(),
                                 TypeOf<QRWEditTextModel>(), TypeOf<QRWToggleModel>(), TypeOf<QRWPrefabModel>()})
        EXPECT_EQ(model.GetKeyImpl(type), 48) << type->FullName();
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWBehaviorModel>()), 47);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWTextAlignment>()), 54);
    EXPECT_EQ(model.GetKeyImpl(TypeOf<QRWCameraMode>()), 66);
    // The classes also have entries of their own beside the shared key 48. Later tests use key 15
    // this way to write a bare label message with no element message around it.
    EXPECT_EQ(ProtobufSerializer::Entry(9)->type, TypeOf<QRWButtonModel>());
    EXPECT_EQ(ProtobufSerializer::Entry(21)->type, TypeOf<QRWPrefabModel>());
}

// A tag is the field number times eight plus the wire type, written as a varint. Field 100 with a
// length gives 802 = 6*128 + 34, low seven bits first: A2 (34 with the continuation bit), then 06.
// The other tags in these tests are worked out the same way.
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

    // Written back, the record adds its numbers, always written in field order: X, Y, then
    // the Id and the width and height.
    const Bytes written = WriteOk(Any(windows));
    // 15 and 1D are fields 2 and 3 as 32-bit floats, both zero. 2D and 35 are fields 5 and 6: the
    // bytes 00 00 48 43 are 200 and 00 00 48 42 are 50, lowest byte first. Zeros are written too,
    // which is why the eight-byte file grows.
    const Bytes expected = {0xA2, 0x06, 0x00, 0x15, 0x00, 0x00, 0x00, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x22,
                            0x01, 0x77, 0x2D, 0x00, 0x00, 0x48, 0x43, 0x35, 0x00, 0x00, 0x48, 0x42};
    // The two bytes skipped are the root tag 0A and a length that fits in one byte. The record has
    // more fields after the height, so only the start is compared, and this check keeps the range
    // inside the buffer.
    ASSERT_GT(written.size(), expected.size() + 2);
    EXPECT_EQ(Bytes(written.begin() + 2, written.begin() + 2 + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_TRUE(ReadWindows({})->empty());
}

TEST_F(LayoutModelCodecTest, EachRecordClassComesBackThroughItsSubTypeChain) {
    auto root = Model<QRWContainerModel>("root");
    root->Script = "void OnInit(QRWContainer sender, QRWContainer window) {}";
    // The second behaviour has no type and must come back with none, so a missing string survives
    // the trip as missing.
    root->QRWBehaviors = {std::make_shared<QRWBehaviorModel>("Swipe"), std::make_shared<QRWBehaviorModel>()};
    const std::vector<std::shared_ptr<QRWElementModel>> children = {
        Model<QRWButtonModel>("button"),           Model<QRWImageModel>("image"),
        Model<QRWLabelModel>("label"),             Model<QRWEditTextModel>("edit"),
        Model<QRWProgressBarModel>("progress"),    Model<QRWScrollAreaModel>("area"),
        Model<QRWScrollBarModel>("bar"),           Model<QRWSpriteModel>("sprite"),
        Model<QRWPrefabModel>("prefab"),           Model<QRWReferenceModel>("reference"),
        Model<QRWSkeletonModel>("skeleton"),       Model<QRWToggleModel>("toggle"),
        Model<QRWContainerModel>("plain")};
    // The list is copied but the records are shared, so the changes made through children below
    // reach root as well.
    root->Children = children;
    children[1]->Width = 7.5f;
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
        // typeid compares the exact class. A dynamic_cast would also accept a derived one, such as
        // an edit text where a label was written.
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
    // A length is a varint, so a single byte is right only below 128. Here the container is 8 + 8
    // + 3 = 19 bytes and the element 3 + 19 = 22. A longer body would need a real varint writer.
    Bytes element = {0xA2, 0x06, static_cast<std::uint8_t>(container.size())};
    element.insert(element.end(), container.begin(), container.end());
    Bytes file = {0x0A, static_cast<std::uint8_t>(element.size())};
    file.insert(file.end(), element.begin(), element.end());

    auto windows = ReadWindows(file);
    ASSERT_NE(windows, nullptr);
    const QRWContainerModel& w = *(*windows)[0];
    // The first child forces the reader to create a plain container. Field 300 arrives later and
    // asks for a label, so the two children already read have to move into the new record.
    EXPECT_EQ(typeid(w), typeid(QRWLabelModel));
    ASSERT_EQ(w.Children.size(), 2u);
    EXPECT_EQ(w.Children[0]->Id, "a");
    EXPECT_EQ(w.Children[1]->Id, "b");

    // A label field before 301 makes a plain label, which 301 turns into an edit text:
    // element 100 { 300 { field 1 "t" (the label's text), 301 { } } }.
    const Bytes editFile = {0x0A, 0x0C, 0xA2, 0x06, 0x09, 0xE2, 0x12, 0x06, 0x0A, 0x01, 't', 0xEA, 0x12, 0x00};
    auto edits = ReadWindows(editFile);
    ASSERT_NE(edits, nullptr);
    ASSERT_EQ(typeid(*(*edits)[0]), typeid(QRWEditTextModel));
    // The text was read while the record was still a plain label, so finding it here shows that
    // label fields move along too. The class was asserted above because static_cast does not check
    // it.
    EXPECT_EQ(static_cast<const QRWEditTextModel&>(*(*edits)[0]).Text, "t");
}

TEST_F(LayoutModelCodecTest, MalformedChainsFailTheWholeFile) {
    // The element class itself cannot be created, so a sub-type must come before the first element
    // field. Even an empty element message fails, although an empty container message is a valid
    // record.
    const std::string cannotCreate = "No parameterless constructor found for Framework.QuorWin.QRWElementModel";
    struct Case {
        const char* what;
        Bytes file;
        std::string error;  // a prefix of the error
    };
    // The toggle reads well as an element and fails only when it is put into a list of containers.
    // Fields 100 and 200 in one message name two different branches, which is refused, whereas a
    // repeated 100 goes on with the same branch. The cut message promises 6 bytes and has 3; its
    // empty prefix matches any text, so only the failure is checked.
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
        // Root entries simply follow one another, so joining two files gives one list with both
        // windows. ReadError then expects no list at all, not a list holding just the good one.
        Bytes file = good;
        file.insert(file.end(), c.file.begin(), c.file.end());
        const std::string error = ReadError(file);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
}

TEST_F(LayoutModelCodecTest, AWriterRefusesARecordOfAnotherClass) {
    auto root = Model<QRWContainerModel>("root");
    root->Children = {std::make_shared<StrayContainerModel>()};
    // The stray class is a container to C++, but writing it as one would lose its class without
    // notice. The writer compares exact classes and refuses, and one bad child fails the whole
    // write.
    std::string error;
    EXPECT_FALSE(model.Write(Any(std::make_shared<Windows>(Windows{root})), &error).has_value());
    EXPECT_EQ(error.rfind("Unexpected sub-type: ", 0), 0u) << error;

    // A record's own key writes its own message, which tests the exact class.
    Data::ProtoWriter w;
    // Serialize reports by throwing, unlike Write above, which returns nothing and fills the error
    // text.
    EXPECT_THROW(model.Serialize(15, Any(std::shared_ptr<QRWLabelModel>(std::make_shared<StrayLabelModel>())), w),
                 Data::ProtoException);
    // An edit text is a label with its sub-type first: field 301, then the label's fields.
    model.Serialize(15, Any(std::shared_ptr<QRWLabelModel>(std::make_shared<QRWEditTextModel>())), w);
    // The writer is the one that the refused record was given to. That its bytes begin with EA 12,
    // the tag 301*8 + 2 = 2410, shows that the refusal had written nothing before it threw.
    const Bytes edit = w.Take();
    ASSERT_GE(edit.size(), 2u);
    EXPECT_EQ(edit[0], 0xEA);
    EXPECT_EQ(edit[1], 0x12);
}

TEST_F(LayoutModelCodecTest, StandAloneEnumerationValuesAreCheckedExceptTheAnchorPoint) {
    EXPECT_EQ(WriteOk(Any(QRWStretch::Vertical)), (Bytes{0x08, 0x06}));
    std::string error;
    // 7 has no wire value in this enumeration, and the check works both ways: this writer refuses
    // the member, and the reader below refuses the number.
    EXPECT_FALSE(model.Write(Any(static_cast<QRWStretch>(7)), &error).has_value());
    EXPECT_EQ(error.rfind("No wire-value is mapped to the enum Framework.QuorWin.QRWStretch.7", 0), 0u) << error;
    EXPECT_FALSE(model.Read(TypeOf<QRWStretch>(), Bytes{0x08, 0x07}, &error).has_value());
    EXPECT_EQ(error, "No Framework.QuorWin.QRWStretch enum is mapped to the wire-value 7");

    // The anchor point travels as a bare number with no table behind it, so 42 is neither refused
    // nor changed on the way out or back.
    auto anchor = model.Read(TypeOf<QRWAnchorPoint>(), WriteOk(Any(static_cast<QRWAnchorPoint>(42))));
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(anchor->As<QRWAnchorPoint>(), static_cast<QRWAnchorPoint>(42));
}

namespace {

// Every field of the element level away from its default.
void FillElement(QRWElementModel& e, std::string id) {
    // Neighbouring fields get different values, such as margins of 4, 5, 6 and 7, so a reader that
    // mixes up two of them changes the bytes of the second write.
    e.Id = std::move(id);
    e.X = 1.5f, e.Y = -2.5f, e.Width = 30, e.Height = 40, e.Script = "s";
    e.XRotation = 1, e.YRotation = 2, e.ZRotation = 3, e.XScale = 0.5f, e.YScale = -2, e.Opacity = 0.25f;
    e.TouchTolerance = 1.5f, e.Anchor = "Top, Left", e.AutoScaleWithAspectRatio = true;
    e.AutoPositionWithAspectRatio = true, e.RightMargin = 4, e.LeftMargin = 5, e.TopMargin = 6, e.BottomMargin = 7;
    e.BorderXPadding = -8, e.BorderYPadding = 9, e.StretchId = "bg", e.StretchStyle = QRWStretch::Vertical;
    e.Color = "#ff0000", e.Style = "QuorWin_Label", e.Enabled = false, e.Visible = false;
}

}  // namespace

TEST_F(LayoutModelCodecTest, EveryFieldOfEveryRecordComesBack) {
    auto root = Model<QRWContainerModel>("root");
    FillElement(*root, "root");
    auto button = std::make_shared<QRWButtonModel>();
    button->Text = "b", button->TextColor = "red", button->FontPath = "", button->TextSize = 20;
    button->TextAlignment = QRWTextAlignment::Right, button->Overflow = QRWLabelOverflow::ClampContent;
    button->TopGradientColor = "t", button->BottomGradientColor = "u", button->StrokeOrShadowColor = "v";
    button->Effect = QRWLabelEffect::Shadow, button->EffectX = 1, button->EffectY = 2, button->SpaceX = 3;
    button->SpaceY = 4, button->MaxLine = 5;
    auto edit = std::make_shared<QRWEditTextModel>();
    edit->Text = "e", edit->TextSize = 9, edit->FontPath = "f", edit->TextColor = "c";
    edit->TextAlignment = QRWTextAlignment::Left, edit->TopGradientColor = "t", edit->BottomGradientColor = "u";
    edit->StrokeOrShadowColor = "v", edit->Effect = QRWLabelEffect::Outline;
    edit->VerticalAlign = QRWLabelVerticalAlign::Bottom, edit->Overflow = QRWLabelOverflow::ResizeHeight;
    edit->EffectX = 1, edit->EffectY = 2, edit->SpaceX = 3, edit->SpaceY = 4, edit->MaxLine = 5;
    edit->PlaceHolder = "p", edit->PlaceHolderColor = "q", edit->EditionColor = "r", edit->CaretColor = "s";
    edit->SelectionColor = "t", edit->InputType = QRWInputType::Password, edit->KeyboardType = QRWKeyboardType::Email;
    edit->ValidationType = QRWValidationType::Name, edit->MaxCharacters = 12;
    edit->ReturnKeyBehaviour = QRWReturnKeyBehaviour::Submit;
    auto image = std::make_shared<QRWImageModel>();
    image->Uri = "tex", image->UVRectX = 0.1f, image->UVRectY = 0.2f, image->UVRectWidth = 0.3f;
    image->UVRectHeight = 0.4f, image->PixelPefect = true;
    auto sprite = std::make_shared<QRWSpriteModel>();
    sprite->spriteName = "n", sprite->AtlasName = "a", sprite->PixelPefect = true;
    auto progress = std::make_shared<QRWProgressBarModel>();
    progress->Value = 0.75f, progress->ProgressionColor = "#00ff00";
    auto area = std::make_shared<QRWScrollAreaModel>();
    area->SoftnessX = 1, area->SoftnessY = 2, area->ContentOffsetX = 3, area->ContentOffsetY = 4;
    area->ScrollHorizontalId = "h", area->ScrollVerticalId = "v", area->ScrollMovement = QRWScrollMovement::Custom;
    // The unchecked anchor value is used inside a record as well, where it has to pass just as it
    // does alone.
    area->ContentAnchorPoint = static_cast<QRWAnchorPoint>(42), area->InfiniteScroll = true;
    area->DisableDragIfFits = true, area->UseOptimisation = true;
    auto bar = std::make_shared<QRWScrollBarModel>();
    bar->ScrollIndicatorColor = "i", bar->Direction = QRWScrollBarDirection::RightToLeft;
    auto prefab = std::make_shared<QRWPrefabModel>();
    prefab->Prefab = "Chair", prefab->OffsetX = 1, prefab->OffsetY = 2, prefab->OffsetZ = 3, prefab->RotationX = 4;
    prefab->RotationY = 5, prefab->RotationZ = 6, prefab->Scale = 7, prefab->CameraMode = QRWCameraMode::Ortographic;
    prefab->FOV = 30, prefab->Static = false;
    auto reference = std::make_shared<QRWReferenceModel>();
    reference->WindowId = "Other", reference->AllowResize = true;
    auto skeleton = std::make_shared<QRWSkeletonModel>();
    skeleton->Loop = true, skeleton->TexturePath = "t", skeleton->AtlasPath = "a", skeleton->JsonPath = "j";
    skeleton->AnimationName = "idle", skeleton->Scale = 2;
    auto toggle = std::make_shared<QRWToggleModel>();
    toggle->Active = true;
    root->Children = {button, edit, image, sprite, progress, area, bar, prefab, reference, skeleton, toggle};
    // Sets only fields of the element level, so what was given to each class above stays. The
    // children get the ids c0 to c10 in list order, and the checks below use the same indices.
    for (std::size_t i = 0; i < root->Children.size(); ++i) FillElement(*root->Children[i], "c" + std::to_string(i));

    // The writer writes every field, so a field the reader drops writes back differently.
    const Bytes first = WriteOk(Any(std::make_shared<Windows>(Windows{root})));
    auto back = ReadWindows(first);
    ASSERT_NE(back, nullptr);
    // Comparing bytes covers all written fields at once, but a field that the writer itself leaves
    // out would be absent from both sides and go unseen. That is why some values are also checked
    // directly below.
    EXPECT_EQ(WriteOk(Any(back)), first);
    const QRWContainerModel& w = *(*back)[0];
    ASSERT_EQ(w.Children.size(), 11u);
    EXPECT_EQ(w.StretchStyle, QRWStretch::Vertical);
    EXPECT_EQ(w.Anchor, "Top, Left");
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(static_cast<const QRWEditTextModel&>(*w.Children[1]).ReturnKeyBehaviour, QRWReturnKeyBehaviour::Submit);
    EXPECT_EQ(static_cast<const QRWEditTextModel&>(*w.Children[1]).VerticalAlign, QRWLabelVerticalAlign::Bottom);
    EXPECT_EQ(static_cast<const QRWScrollAreaModel&>(*w.Children[5]).ContentAnchorPoint, static_cast<QRWAnchorPoint>(42));
    EXPECT_EQ(static_cast<const QRWSkeletonModel&>(*w.Children[9]).AnimationName, "idle");
    EXPECT_EQ(static_cast<const QRWButtonModel&>(*w.Children[0]).FontPath, "");
}

TEST_F(LayoutModelCodecTest, FieldEncodingsAndRanges) {
    // A label with no text still writes its text size: field 2 of the label message, never field 1.
    Data::ProtoWriter w;
    model.Serialize(15, Any(std::make_shared<QRWLabelModel>()), w);
    const Bytes label = w.Take();
    ASSERT_GE(label.size(), 2u);
    // 10 is 2*8 + 0. Field 1, the text, would have begun with 0A, so a missing text takes no
    // bytes, while the size is written even at its default of 12.
    EXPECT_EQ(label[0], 0x10);  // field 2, varint
    EXPECT_EQ(label[1], 12);

    // Element 100 {}, then field 22 (StretchStyle) with the value given.
    auto stretch = [](std::int32_t v) {
        Data::ProtoWriter e;
        // The empty sub-type has to come first, because a style read before any record exists
        // would fail for that reason and hide the range check.
        Data::ProtoFields::WriteMessage(e, 100, [] {});
        Data::ProtoFields::WriteInt32(e, 22, v);
        Bytes element = e.Take();
        Bytes file = {0x0A, static_cast<std::uint8_t>(element.size())};
        file.insert(file.end(), element.begin(), element.end());
        return file;
    };
    // One value just past the highest member and one negative. The error has to name the
    // enumeration, so a failure for some other cause does not pass.
    for (std::int32_t bad : {7, -1})
        EXPECT_NE(ReadError(stretch(bad)).find("QRWStretch"), std::string::npos) << bad;
    auto six = ReadWindows(stretch(6));
    ASSERT_NE(six, nullptr);
    EXPECT_EQ((*six)[0]->StretchStyle, QRWStretch::Vertical);

    // An unknown field (90) after the record exists is skipped; the Id after it is still read.
    const Bytes unknown = {0x0A, 0x09, 0xA2, 0x06, 0x00, 0xD0, 0x05, 0x01, 0x22, 0x01, 'k'};
    // D0 05 is 720 = 90*8 + 0, so the field holds a varint. The reader must use the wire type to
    // step over the 01 that follows, or it would take that byte for the next tag.
    auto k = ReadWindows(unknown);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ((*k)[0]->Id, "k");
}

namespace {

using Data::ProtoWriter;
namespace Fields = Data::ProtoFields;

// One root entry holding the element message that `element` writes.
template <class F>
Bytes OneWindow(F&& element) {
    // WriteMessage runs the callback to write the body and puts the length in front, so bodies
    // built here may exceed the 127 bytes that the hand-made one-byte lengths allow.
    ProtoWriter w;
    Fields::WriteMessage(w, 1, [&] { element(w); });
    return w.Take();
}

}  // namespace

TEST_F(LayoutModelCodecTest, ALateSubTypeTurnsTheRecordIntoItsClassWithEverythingReadSoFar) {
    // Element: 100 { child "a" }, its own fields and a behaviour, then 100 again naming the
    // label, whose text comes before 301 (the edit text) and whose placeholder is in 301.
    const Bytes file = OneWindow([](ProtoWriter& w) {
        // The sub-type with a child makes the record a plain container, and the element fields
        // that follow are stored in it.
        Fields::WriteMessage(w, 100, [&] {
            Fields::WriteMessage(w, 1, [&] {
                Fields::WriteMessage(w, 400, [] {});
                Fields::WriteString(w, 4, std::string("a"));
            });
        });
        Fields::WriteString(w, 4, std::string("w"));
        Fields::WriteSingle(w, 2, 3.5f);
        // Field numbers count within their own message: field 1 of the element is a behaviour,
        // while field 1 of the container is a child.
        Fields::WriteMessage(w, 1, [&] { Fields::WriteString(w, 1, std::string("Swipe")); });
        Fields::WriteInt32(w, 22, 5);
        // The same sub-type again goes on with the record and does not start a new one, so child b
        // joins child a. Then 300 turns the container into a label and 301 turns the label into an
        // edit text: two changes of class, each of which must carry over everything read so far.
        Fields::WriteMessage(w, 100, [&] {
            Fields::WriteMessage(w, 1, [&] {
                Fields::WriteMessage(w, 100, [] {});
                Fields::WriteString(w, 4, std::string("b"));
            });
            Fields::WriteMessage(w, 300, [&] {
                Fields::WriteString(w, 1, std::string("t"));
                Fields::WriteInt32(w, 2, 30);
                Fields::WriteMessage(w, 301, [&] { Fields::WriteString(w, 101, std::string("p")); });
            });
        });
    });
    auto windows = ReadWindows(file);
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(typeid(*(*windows)[0]), typeid(QRWEditTextModel));

    // The same record made by hand writes the same bytes: nothing was lost or left at a default.
    auto expected = Model<QRWEditTextModel>("w");
    expected->X = 3.5f;
    expected->QRWBehaviors = {std::make_shared<QRWBehaviorModel>("Swipe")};
    expected->StretchStyle = QRWStretch::Horizontal;
    expected->Children = {Model<QRWToggleModel>("a"), Model<QRWContainerModel>("b")};
    expected->Text = "t";
    expected->TextSize = 30;
    expected->PlaceHolder = "p";
    // Since the writer puts out every number, comparing bytes checks the whole record, including
    // fields that this test never sets and which must still hold their defaults.
    EXPECT_EQ(WriteOk(Any(windows)), WriteOk(Any(std::make_shared<Windows>(Windows{expected}))));
}

TEST_F(LayoutModelCodecTest, AFieldInAnotherWireTypeThanTheWritersFailsTheFile) {
    struct Case {
        const char* what;
        Bytes file;
    };
    // The lengths in these files add up, so the wire type is the only thing wrong. X, for example,
    // is field 2 and has the tag 15 as a float; 10 is the same field as a varint. A known field in
    // the wrong form is neither converted nor skipped as an unknown one would be.
    const std::vector<Case> cases = {
        {"X as a varint", {0x0A, 0x05, 0xA2, 0x06, 0x00, 0x10, 0x01}},
        {"Visible as a 32-bit value", {0x0A, 0x09, 0xA2, 0x06, 0x00, 0xDD, 0x01, 0x01, 0x00, 0x00, 0x00}},
        {"Id as a varint", {0x0A, 0x05, 0xA2, 0x06, 0x00, 0x20, 0x01}},
        {"the container sub-type as a varint", {0x0A, 0x03, 0xA0, 0x06, 0x00}},
        {"a label's text size as a 32-bit value",
         {0x0A, 0x0B, 0xA2, 0x06, 0x08, 0xE2, 0x12, 0x05, 0x15, 0x0C, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.file).rfind("Invalid wire-type", 0), 0u) << c.what;
}

// An unknown group in an element (field 50, holding a varint) is skipped with its content;
// the fields after it are read.
TEST_F(LayoutModelCodecTest, AnUnknownGroupInAnElementIsSkipped) {
    // 93 03 is 403 = 50*8 + 3, a group start, and 94 03 is the matching end. A group carries no
    // length, so the reader has to walk its fields to find the end. The 08 05 inside must not be
    // taken for field 1 of the element.
    const Bytes file = {0x0A, 0x0C, 0xA2, 0x06, 0x00, 0x93, 0x03, 0x08, 0x05, 0x94, 0x03, 0x22, 0x01, 0x77};
    std::string error;
    const auto windows = ReadWindows(file, &error);
    ASSERT_TRUE(windows) << error;
    ASSERT_EQ(windows->size(), 1u);
    EXPECT_EQ((*windows)[0]->Id, "w");
}

// Each container is two levels of the reader's bound: its element message and its container
// message. A window nested to the bound reads whole; one level more is refused with the bound
// named, however deep the file goes.
TEST_F(LayoutModelCodecTest, NestingDeeperThanTheBoundIsRefused) {
    // The tag 0A serves twice, as the root's window field and as the container's child field, so
    // two alternating tags describe a chain of any depth.
    const Bytes element = {0x0A}, container = {0xA2, 0x06};
    // `levels` element and container messages by turns, from the window down, around `inner`.
    const auto nested = [&](int levels, const Bytes& inner = {}) {
        return DataTests::Nest({element, container}, levels, inner);
    };
    const std::string refused = "Message nested deeper than 256 levels at position ";
    struct Case {
        const char* what;
        Bytes file;
        int containers;     // nested in one another, the window included, when the file reads
        std::string error;  // a prefix of the error
    };
    // Messages and groups share one count. 256 levels are 128 containers of two levels each. 254
    // levels are 127 containers and leave room for two groups, 254 + 2 = 256; a third makes 257
    // and is refused. The 20,000-level file is stopped at the same bound, so its real depth does
    // not matter.
    const std::vector<Case> cases = {
        {"128 containers: the bound", nested(256), 128, ""},
        {"an element one past the bound", nested(257), 0, refused},
        {"10,000 containers", nested(20000), 0, refused},
        {"groups in the innermost container to the bound", nested(254, DataTests::NestedGroups(2)), 127, ""},
        {"groups one past the bound", nested(254, DataTests::NestedGroups(3)), 0,
         "Group nested deeper than 256 levels at position "},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto windows = ReadWindows(c.file, &error);
        if (!c.error.empty()) {
            EXPECT_EQ(windows, nullptr) << c.what;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
            continue;
        }
        ASSERT_TRUE(windows && windows->size() == 1) << c.what << ": " << error;
        int containers = 0;
        // Follows the first child downwards in a loop, so that the count itself needs no
        // recursion. It stops at a container without children or at a record that is no container.
        // The list in windows keeps the chain alive while level moves on.
        for (auto level = std::static_pointer_cast<QRWElementModel>(windows->front()); level;) {
            ++containers;
            const auto* held = dynamic_cast<const QRWContainerModel*>(level.get());
            level = held && !held->Children.empty() ? held->Children.front() : nullptr;
        }
        EXPECT_EQ(containers, c.containers) << c.what;
    }
}

TEST_F(LayoutModelCodecTest, EachLevelReadsAndWritesOnItsOwn) {
    // A label message: its text, then 301 naming the edit text.
    const Bytes label = {0x0A, 0x01, 't', 0xEA, 0x12, 0x00};
    Data::ProtoReader r(label);
    // Given no record, the reader makes one itself. The text first makes a plain label and 301
    // then replaces it, so a caller has to use the returned pointer, which need not be the record
    // that was passed in.
    std::shared_ptr<QRWLabelModel> read = LayoutModelCodec::ReadQRWLabelModel(nullptr, r);
    ASSERT_EQ(typeid(*read), typeid(QRWEditTextModel));
    EXPECT_EQ(read->Text, "t");

    // Given a record, a reader fills it: a toggle message into an existing toggle.
    auto toggle = Model<QRWToggleModel>("t");
    const Bytes active = {0x08, 0x01};
    Data::ProtoReader t(active);
    // A toggle message names no further class, so the record passed in is the one returned. Its Id
    // belongs to the element level and is left as it was.
    EXPECT_EQ(LayoutModelCodec::ReadQRWToggleModel(toggle, t), toggle);
    EXPECT_TRUE(toggle->Active);
    EXPECT_EQ(toggle->Id, "t");

    // An empty container message is a plain container; the container writer of a sprite
    // writes the sprite's sub-type field (700) and nothing else for it.
    const Bytes empty;
    Data::ProtoReader e(empty);
    // At this level no bytes are enough for a record, because the container class can be created,
    // unlike the element class one level up.
    EXPECT_EQ(typeid(*LayoutModelCodec::ReadQRWContainerModel(nullptr, e)), typeid(QRWContainerModel));
    ProtoWriter w;
    LayoutModelCodec::WriteQRWContainerModel(QRWSpriteModel(), w);
    const Bytes sprite = w.Take();
    ASSERT_GE(sprite.size(), 3u);
    EXPECT_EQ(sprite[0], 0xE2);  // field 700, length-delimited
    EXPECT_EQ(sprite[1], 0x2B);
    // The third byte is the sprite message's length, and it equals all that is left after the two
    // tag bytes and itself. Nothing therefore follows the sub-type: no container fields, and
    // nothing of the element level.
    EXPECT_EQ(sprite[2], sprite.size() - 3);
}
