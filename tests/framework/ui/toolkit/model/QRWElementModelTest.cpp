/*
 * Checks the plain records that describe toolkit elements before anything is built from them:
 * their default values, their bounding rectangles and the spreading of the file they came from.
 * Records are filled in directly, with X and Y as the centre of the element, and linked into trees
 * through Children. Bounds are then computed up the tree, from children to container, while the
 * file origin travels down it from the outermost container.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"

using namespace Framework;
using namespace Framework::QuorWin;
using Geometry::Rect;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x(), x);
    EXPECT_FLOAT_EQ(r.y(), y);
    EXPECT_FLOAT_EQ(r.width(), w);
    EXPECT_FLOAT_EQ(r.height(), h);
}

// Works for any record type with these four fields. It returns a shared pointer because Children
// holds its records that way.
template <class R>
std::shared_ptr<R> At(float x, float y, float width, float height) {
    auto r = std::make_shared<R>();
    r->X = x, r->Y = y, r->Width = width, r->Height = height;
    return r;
}

}  // namespace

TEST(QRWElementModelTest, NewRecordsHaveTheirDefaults) {
    QRWEditTextModel edit;  // an edit text has every label default
    EXPECT_EQ(edit.Width, 200);
    EXPECT_EQ(edit.Height, 50);
    EXPECT_EQ(edit.XScale, 1);
    EXPECT_EQ(edit.YScale, 1);
    EXPECT_EQ(edit.Opacity, 1);
    EXPECT_EQ(edit.TouchTolerance, 1);
    EXPECT_EQ(edit.StretchStyle, QRWStretch::Both);
    EXPECT_TRUE(edit.Enabled);
    EXPECT_TRUE(edit.Visible);
    EXPECT_EQ(edit.Anchor, std::nullopt);
    EXPECT_EQ(edit.TextSize, 12);
    EXPECT_EQ(edit.TextAlignment, QRWTextAlignment::Center);
    EXPECT_EQ(edit.Overflow, QRWLabelOverflow::ShrinkContent);
    EXPECT_EQ(edit.VerticalAlign, QRWLabelVerticalAlign::Center);
    EXPECT_EQ(edit.InputType, QRWInputType::Standard);

    QRWImageModel image;
    ExpectRect(Rect(image.UVRectX, image.UVRectY, image.UVRectWidth, image.UVRectHeight), 0, 0, 1, 1);
    QRWPrefabModel prefab;
    EXPECT_EQ(prefab.Scale, 1);
    EXPECT_EQ(prefab.CameraMode, QRWCameraMode::Perspective);
    EXPECT_EQ(prefab.FOV, 60);
    EXPECT_TRUE(prefab.Static);
    // A skeleton starts at scale 0 where a prefab starts at 1, so a skeleton record whose Scale is
    // never set keeps 0.
    EXPECT_EQ(QRWSkeletonModel().Scale, 0);
}

TEST(QRWElementModelTest, BoundingsOfPlainRecordsAndContainers) {
    // The width doubles to 200 around the centre 10, so the left edge is 10 - 100 = -90. With a
    // parent scale of 3 the centre moves to 30 and the edge to -70, while the width stays 200.
    auto plain = At<QRWToggleModel>(10, 0, 100, 40);
    plain->XScale = 2;
    ExpectRect(plain->GetLocalBounding(1, 1), -90, -20, 200, 40);
    // The parent scales move the centre only.
    ExpectRect(plain->GetLocalBounding(3, 1), -70, -20, 200, 40);

    auto box = At<QRWContainerModel>(0, 0, 100, 100);
    // The rectangle starts with ones so that the zeros below prove the call cleared it. Without
    // children the method returns false, and the container's bounds come from its own size alone.
    Rect children(1, 1, 1, 1);
    EXPECT_FALSE(box->GetLocalChildrenBounding(children));
    ExpectRect(children, 0, 0, 0, 0);
    ExpectRect(box->GetLocalBounding(1, 1), -50, -50, 100, 100);

    // A child reaching out on the left widens the box to the left only; the box's own
    // scale is the children's parent scale.
    box->X = 20;
    box->XScale = 2;
    // The first child's centre lands at -100 * 2 = -200 and it spans -210 to -190, since its own
    // width is not scaled by the parent. The second spans -5 to 5, so the union starts at -210 and
    // is 215 wide.
    box->Children = {At<QRWToggleModel>(-100, 0, 20, 20), At<QRWToggleModel>(0, 0, 10, 10)};
    ASSERT_TRUE(box->GetLocalChildrenBounding(children));
    ExpectRect(children, -210, -10, 215, 20);
    // The box alone covers 20 - 100 = -80 to 120. The children's rectangle moved by the box's X of
    // 20 covers -190 to 25. Together they run from -190 to 120, which is 310 wide.
    ExpectRect(box->GetLocalBounding(1, 1), -190, -50, 310, 100);
}

TEST(QRWElementModelTest, FileOriginReachesNestedContainersOnly) {
    auto window = std::make_shared<QRWContainerModel>();
    auto label = std::make_shared<QRWLabelModel>();
    auto inner = std::make_shared<QRWContainerModel>();
    auto toggle = std::make_shared<QRWToggleModel>();
    auto reference = std::make_shared<QRWReferenceModel>();
    // The inner container hangs below the label and not directly below the window, so its origin
    // can only arrive by way of the label: a label passes the value on like any other container.
    label->Children = {inner};
    window->Children = {label, toggle, reference};
    window->SetFileOrigin("UI/Main.protoqrw");
    for (const QRWElementModel* r : {static_cast<QRWElementModel*>(window.get()), static_cast<QRWElementModel*>(label.get()),
                                     static_cast<QRWElementModel*>(inner.get())})
        EXPECT_EQ(r->fileOrigin, "UI/Main.protoqrw");
    // Toggles and references keep a null origin even as direct children of the window, so code
    // reading fileOrigin has to allow for its absence.
    EXPECT_EQ(toggle->fileOrigin, std::nullopt);
    EXPECT_EQ(reference->fileOrigin, std::nullopt);
}
