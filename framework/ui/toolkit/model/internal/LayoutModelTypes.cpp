// The registry descriptions of the layout records below the container and of the layout
// enumerations, kept in this one object file.
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

// Describes the layout records to the type registry, one Reflect method per record, and
// instantiates those types and the layout enumerations at the end. A Reflect method is one chain
// on the builder: the registered namespace and name, then the base record, the constructor without
// arguments, and the record's own fields. Each field pairs a string with a pointer to a member, so
// the compiler checks the member but not the string. The methods share no state and do not call
// each other; what links the records is the base type that each one names.
void QRWButtonModel::Reflect(TypeBuilder<QRWButtonModel>& t) {
    // The base is the container record, not the label record, although the fifteen names below
    // also appear among the label's sixteen. The two lists are separate, so a text property added
    // to one does not reach the other.
    t.Name("Framework.QuorWin", "QRWButtonModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("Text", &QRWButtonModel::Text)
        .Field("TextColor", &QRWButtonModel::TextColor)
        .Field("FontPath", &QRWButtonModel::FontPath)
        .Field("TextSize", &QRWButtonModel::TextSize)
        .Field("TextAlignment", &QRWButtonModel::TextAlignment)
        .Field("Overflow", &QRWButtonModel::Overflow)
        .Field("TopGradientColor", &QRWButtonModel::TopGradientColor)
        .Field("BottomGradientColor", &QRWButtonModel::BottomGradientColor)
        .Field("StrokeOrShadowColor", &QRWButtonModel::StrokeOrShadowColor)
        .Field("Effect", &QRWButtonModel::Effect)
        .Field("EffectX", &QRWButtonModel::EffectX)
        .Field("EffectY", &QRWButtonModel::EffectY)
        .Field("SpaceX", &QRWButtonModel::SpaceX)
        .Field("SpaceY", &QRWButtonModel::SpaceY)
        .Field("MaxLine", &QRWButtonModel::MaxLine);
}
// The UV rectangle is registered as four flat fields, so a reader or writer of the record handles
// X, Y, width and height one by one instead of as one nested value.
void QRWImageModel::Reflect(TypeBuilder<QRWImageModel>& t) {
    // PixelPefect is spelled alike in the string and in the member. Renaming the member alone
    // would leave the registered name as it is, and changing the string changes the name under
    // which the field is found.
    t.Name("Framework.QuorWin", "QRWImageModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("Uri", &QRWImageModel::Uri)
        .Field("UVRectX", &QRWImageModel::UVRectX)
        .Field("UVRectY", &QRWImageModel::UVRectY)
        .Field("UVRectWidth", &QRWImageModel::UVRectWidth)
        .Field("UVRectHeight", &QRWImageModel::UVRectHeight)
        .Field("PixelPefect", &QRWImageModel::PixelPefect);
}
// Besides container fields, a label carries the text fields that the edit box builds on.
// VerticalAlign is the one entry with no counterpart in the button's list.
void QRWLabelModel::Reflect(TypeBuilder<QRWLabelModel>& t) {
    t.Name("Framework.QuorWin", "QRWLabelModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("Text", &QRWLabelModel::Text)
        .Field("TextSize", &QRWLabelModel::TextSize)
        .Field("FontPath", &QRWLabelModel::FontPath)
        .Field("TextColor", &QRWLabelModel::TextColor)
        .Field("TextAlignment", &QRWLabelModel::TextAlignment)
        .Field("TopGradientColor", &QRWLabelModel::TopGradientColor)
        .Field("BottomGradientColor", &QRWLabelModel::BottomGradientColor)
        .Field("StrokeOrShadowColor", &QRWLabelModel::StrokeOrShadowColor)
        .Field("Effect", &QRWLabelModel::Effect)
        .Field("VerticalAlign", &QRWLabelModel::VerticalAlign)
        .Field("Overflow", &QRWLabelModel::Overflow)
        .Field("EffectX", &QRWLabelModel::EffectX)
        .Field("EffectY", &QRWLabelModel::EffectY)
        .Field("SpaceX", &QRWLabelModel::SpaceX)
        .Field("SpaceY", &QRWLabelModel::SpaceY)
        .Field("MaxLine", &QRWLabelModel::MaxLine);
}
// The base here is QRWLabelModel, which makes the chain edit text, label, container. The label's
// sixteen fields are therefore left to the label's own description, and the list holds just the
// ten that editing adds. A field added to the label description belongs to this record through its
// base and should not be repeated here.
void QRWEditTextModel::Reflect(TypeBuilder<QRWEditTextModel>& t) {
    t.Name("Framework.QuorWin", "QRWEditTextModel")
        .Base<QRWLabelModel>()
        .Constructor<>()
        .Field("PlaceHolder", &QRWEditTextModel::PlaceHolder)
        .Field("PlaceHolderColor", &QRWEditTextModel::PlaceHolderColor)
        .Field("EditionColor", &QRWEditTextModel::EditionColor)
        .Field("CaretColor", &QRWEditTextModel::CaretColor)
        .Field("SelectionColor", &QRWEditTextModel::SelectionColor)
        .Field("InputType", &QRWEditTextModel::InputType)
        .Field("KeyboardType", &QRWEditTextModel::KeyboardType)
        .Field("ValidationType", &QRWEditTextModel::ValidationType)
        .Field("MaxCharacters", &QRWEditTextModel::MaxCharacters)
        .Field("ReturnKeyBehaviour", &QRWEditTextModel::ReturnKeyBehaviour);
}
// Derives from the container record, so general layout properties stay with the base and just the
// two progress fields are listed.
void QRWProgressBarModel::Reflect(TypeBuilder<QRWProgressBarModel>& t) {
    t.Name("Framework.QuorWin", "QRWProgressBarModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("Value", &QRWProgressBarModel::Value)
        .Field("ProgressionColor", &QRWProgressBarModel::ProgressionColor);
}
// These settings are read by QRWScrollArea::InitializeFromModel. The child records are not in the
// list: that method takes them from the model's Children, a member which this description leaves
// to the base.
void QRWScrollAreaModel::Reflect(TypeBuilder<QRWScrollAreaModel>& t) {
    // ScrollHorizontalId and ScrollVerticalId name other elements by id instead of holding them.
    // QRWScrollArea::LinkScrollBar looks the ids up from the root window during layout, so the
    // scroll bar's record may stand anywhere below that root.
    t.Name("Framework.QuorWin", "QRWScrollAreaModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("SoftnessX", &QRWScrollAreaModel::SoftnessX)
        .Field("SoftnessY", &QRWScrollAreaModel::SoftnessY)
        .Field("ContentOffsetX", &QRWScrollAreaModel::ContentOffsetX)
        .Field("ContentOffsetY", &QRWScrollAreaModel::ContentOffsetY)
        .Field("ScrollHorizontalId", &QRWScrollAreaModel::ScrollHorizontalId)
        .Field("ScrollVerticalId", &QRWScrollAreaModel::ScrollVerticalId)
        .Field("ScrollMovement", &QRWScrollAreaModel::ScrollMovement)
        .Field("ContentAnchorPoint", &QRWScrollAreaModel::ContentAnchorPoint)
        .Field("InfiniteScroll", &QRWScrollAreaModel::InfiniteScroll)
        .Field("DisableDragIfFits", &QRWScrollAreaModel::DisableDragIfFits)
        .Field("UseOptimisation", &QRWScrollAreaModel::UseOptimisation);
}
// The scroll bar record does not refer to a scroll area; the link runs the other way, through the
// two id fields of QRWScrollAreaModel.
void QRWScrollBarModel::Reflect(TypeBuilder<QRWScrollBarModel>& t) {
    t.Name("Framework.QuorWin", "QRWScrollBarModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("ScrollIndicatorColor", &QRWScrollBarModel::ScrollIndicatorColor)
        .Field("Direction", &QRWScrollBarModel::Direction);
}
// The string spriteName starts with a small letter, unlike the other field names in these lists.
// It follows the member's own spelling, so a change of case has to be made in the string and the
// member pointer together.
void QRWSpriteModel::Reflect(TypeBuilder<QRWSpriteModel>& t) {
    t.Name("Framework.QuorWin", "QRWSpriteModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("spriteName", &QRWSpriteModel::spriteName)
        .Field("AtlasName", &QRWSpriteModel::AtlasName)
        .Field("PixelPefect", &QRWSpriteModel::PixelPefect);
}
// Offset and rotation are registered as one field per axis, while Scale is a single field, so this
// record has no separate scale for X, Y and Z.
void QRWPrefabModel::Reflect(TypeBuilder<QRWPrefabModel>& t) {
    t.Name("Framework.QuorWin", "QRWPrefabModel")
        .Base<QRWContainerModel>()
        .Constructor<>()
        .Field("Prefab", &QRWPrefabModel::Prefab)
        .Field("OffsetX", &QRWPrefabModel::OffsetX)
        .Field("OffsetY", &QRWPrefabModel::OffsetY)
        .Field("OffsetZ", &QRWPrefabModel::OffsetZ)
        .Field("RotationX", &QRWPrefabModel::RotationX)
        .Field("RotationY", &QRWPrefabModel::RotationY)
        .Field("RotationZ", &QRWPrefabModel::RotationZ)
        .Field("Scale", &QRWPrefabModel::Scale)
        .Field("CameraMode", &QRWPrefabModel::CameraMode)
        .Field("FOV", &QRWPrefabModel::FOV)
        .Field("Static", &QRWPrefabModel::Static);
}
// This record and the two after it have QRWElementModel as base, not the container record. Code
// that expects container fields on every layout record will not find them through this
// description.
void QRWReferenceModel::Reflect(TypeBuilder<QRWReferenceModel>& t) {
    t.Name("Framework.QuorWin", "QRWReferenceModel")
        .Base<QRWElementModel>()
        .Constructor<>()
        .Field("WindowId", &QRWReferenceModel::WindowId)
        .Field("AllowResize", &QRWReferenceModel::AllowResize);
}
// Loop, the three paths and the animation name are independent entries; no rule that ties them
// together, such as which of them must be set, is expressed here. Scale has the same name as a
// prefab field but belongs to this record alone.
void QRWSkeletonModel::Reflect(TypeBuilder<QRWSkeletonModel>& t) {
    t.Name("Framework.QuorWin", "QRWSkeletonModel")
        .Base<QRWElementModel>()
        .Constructor<>()
        .Field("Loop", &QRWSkeletonModel::Loop)
        .Field("TexturePath", &QRWSkeletonModel::TexturePath)
        .Field("AtlasPath", &QRWSkeletonModel::AtlasPath)
        .Field("JsonPath", &QRWSkeletonModel::JsonPath)
        .Field("AnimationName", &QRWSkeletonModel::AnimationName)
        .Field("Scale", &QRWSkeletonModel::Scale);
}
// The smallest description: one field of its own on top of the element record.
void QRWToggleModel::Reflect(TypeBuilder<QRWToggleModel>& t) {
    t.Name("Framework.QuorWin", "QRWToggleModel")
        .Base<QRWElementModel>()
        .Constructor<>()
        .Field("Active", &QRWToggleModel::Active);
}

}  // namespace Framework::QuorWin

// These lines stand outside the namespace, so they give each type its full name from the global
// scope. The first twelve match the Reflect methods above; the thirteen from QRWTextAlignment on
// are enumerations. A new record needs both its Reflect method and a line here to follow the same
// pattern.
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWButtonModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWImageModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWLabelModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWEditTextModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWProgressBarModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollAreaModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollBarModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWSpriteModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWPrefabModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWReferenceModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWSkeletonModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWToggleModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWTextAlignment)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWLabelOverflow)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWLabelEffect)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWStretch)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWLabelVerticalAlign)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWInputType)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWKeyboardType)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWValidationType)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWReturnKeyBehaviour)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollMovement)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWAnchorPoint)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollBarDirection)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWCameraMode)
