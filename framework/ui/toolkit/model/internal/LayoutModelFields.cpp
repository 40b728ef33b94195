/*
 * Maps the members each layout record class declares to the numbered fields of its level of the
 * layout message, and moves the contents of one record into another. A writer and a reader stand
 * side by side for each class and must agree on the number and the value type of each field.
 * Numbers are counted per level, so the caller has to pick the overload of the level it is in.
 * Nothing here walks the message or keeps state between calls: a reader handles one field per
 * call, in whatever order the caller meets them. The CarryOver functions build on each other from
 * the element level down.
 */
#include "framework/ui/toolkit/model/internal/LayoutModelFields.h"

#include <utility>

#include "framework/data/proto/ProtoFields.h"

namespace Framework::QuorWin::LayoutModelFields {

using namespace Data::ProtoFields;
using Data::ProtoReader;
using Data::ProtoWriter;

// Overloads are chosen by the static type of the argument, so a derived record with its own
// overload reaches this level only when it is passed as a QRWElementModel. A QRWContainerModel has
// no overload of its own and lands here too, without its Children being written.
void WriteOwnFields(const QRWElementModel& r, ProtoWriter& w) {
    WriteSingle(w, 2, r.X);
    WriteSingle(w, 3, r.Y);
    WriteString(w, 4, r.Id);
    WriteSingle(w, 5, r.Width);
    WriteSingle(w, 6, r.Height);
    WriteString(w, 7, r.Script);
    WriteSingle(w, 8, r.XRotation);
    WriteSingle(w, 9, r.YRotation);
    WriteSingle(w, 10, r.ZRotation);
    WriteSingle(w, 11, r.XScale);
    WriteSingle(w, 12, r.YScale);
    WriteSingle(w, 13, r.Opacity);
    WriteSingle(w, 14, r.TouchTolerance);
    // The margins are numbered right, left, top, bottom. Putting them in a more usual order means
    // moving whole lines, number and member together, or stored layouts would swap their sides.
    WriteSingle(w, 15, r.RightMargin);
    WriteSingle(w, 16, r.LeftMargin);
    WriteSingle(w, 17, r.TopMargin);
    WriteSingle(w, 18, r.BottomMargin);
    // The two border paddings are whole numbers, unlike the margins above, and the reader takes
    // them with ReadInt32 to match.
    WriteInt32(w, 19, r.BorderXPadding);
    WriteInt32(w, 20, r.BorderYPadding);
    WriteString(w, 21, r.StretchId);
    WriteEnum(w, 22, r.StretchStyle);
    WriteString(w, 23, r.Anchor);
    WriteString(w, 24, r.Color);
    WriteString(w, 25, r.Style);
    WriteBoolean(w, 26, r.Enabled);
    WriteBoolean(w, 27, r.Visible);
    WriteBoolean(w, 28, r.AutoScaleWithAspectRatio);
    WriteBoolean(w, 29, r.AutoPositionWithAspectRatio);
}
// Takes a value from the reader only when the number matches. On false nothing has been consumed,
// so the caller still has the value in front of it to read or to skip. A number met twice
// overwrites the first value, and a member whose field never comes keeps what it held before the
// call.
bool ReadOwnField(QRWElementModel& v, int field, ProtoReader& r) {
    switch (field) {
        // The cases begin at 2, so number 1 answers false and stays with the caller.
        case 2: v.X = r.ReadSingle(); return true;
        case 3: v.Y = r.ReadSingle(); return true;
        case 4: v.Id = r.ReadString(); return true;
        case 5: v.Width = r.ReadSingle(); return true;
        case 6: v.Height = r.ReadSingle(); return true;
        case 7: v.Script = r.ReadString(); return true;
        case 8: v.XRotation = r.ReadSingle(); return true;
        case 9: v.YRotation = r.ReadSingle(); return true;
        case 10: v.ZRotation = r.ReadSingle(); return true;
        case 11: v.XScale = r.ReadSingle(); return true;
        case 12: v.YScale = r.ReadSingle(); return true;
        case 13: v.Opacity = r.ReadSingle(); return true;
        case 14: v.TouchTolerance = r.ReadSingle(); return true;
        case 15: v.RightMargin = r.ReadSingle(); return true;
        case 16: v.LeftMargin = r.ReadSingle(); return true;
        case 17: v.TopMargin = r.ReadSingle(); return true;
        case 18: v.BottomMargin = r.ReadSingle(); return true;
        case 19: v.BorderXPadding = r.ReadInt32(); return true;
        case 20: v.BorderYPadding = r.ReadInt32(); return true;
        case 21: v.StretchId = r.ReadString(); return true;
        // The enum type is spelled out because the reader argument alone does not tell which enum
        // is wanted.
        case 22: v.StretchStyle = ReadEnum<QRWStretch>(r); return true;
        case 23: v.Anchor = r.ReadString(); return true;
        case 24: v.Color = r.ReadString(); return true;
        case 25: v.Style = r.ReadString(); return true;
        case 26: v.Enabled = r.ReadBoolean(); return true;
        case 27: v.Visible = r.ReadBoolean(); return true;
        case 28: v.AutoScaleWithAspectRatio = r.ReadBoolean(); return true;
        case 29: v.AutoPositionWithAspectRatio = r.ReadBoolean(); return true;
    }
    return false;
}

// The text members share their names with those of QRWLabelModel but not their numbers: TextColor
// is 2 here and 4 there, TextSize 4 here and 2 there. Lines cannot be copied between the two
// levels without renumbering.
void WriteOwnFields(const QRWButtonModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.Text);
    WriteString(w, 2, r.TextColor);
    WriteString(w, 3, r.FontPath);
    WriteInt32(w, 4, r.TextSize);
    WriteEnum(w, 5, r.TextAlignment);
    WriteEnum(w, 6, r.Overflow);
    WriteString(w, 7, r.TopGradientColor);
    WriteString(w, 8, r.BottomGradientColor);
    WriteString(w, 9, r.StrokeOrShadowColor);
    WriteEnum(w, 10, r.Effect);
    WriteSingle(w, 11, r.EffectX);
    WriteSingle(w, 12, r.EffectY);
    WriteInt32(w, 13, r.SpaceX);
    WriteInt32(w, 14, r.SpaceY);
    WriteInt32(w, 15, r.MaxLine);
}
bool ReadOwnField(QRWButtonModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Text = r.ReadString(); return true;
        case 2: v.TextColor = r.ReadString(); return true;
        case 3: v.FontPath = r.ReadString(); return true;
        // Field 4 is a 32-bit integer at this level, while the label level reads its field 4 as a
        // string, so handing a button's field to the label overload would misread the value.
        case 4: v.TextSize = r.ReadInt32(); return true;
        case 5: v.TextAlignment = ReadEnum<QRWTextAlignment>(r); return true;
        case 6: v.Overflow = ReadEnum<QRWLabelOverflow>(r); return true;
        case 7: v.TopGradientColor = r.ReadString(); return true;
        case 8: v.BottomGradientColor = r.ReadString(); return true;
        case 9: v.StrokeOrShadowColor = r.ReadString(); return true;
        case 10: v.Effect = ReadEnum<QRWLabelEffect>(r); return true;
        case 11: v.EffectX = r.ReadSingle(); return true;
        case 12: v.EffectY = r.ReadSingle(); return true;
        case 13: v.SpaceX = r.ReadInt32(); return true;
        case 14: v.SpaceY = r.ReadInt32(); return true;
        case 15: v.MaxLine = r.ReadInt32(); return true;
    }
    return false;
}

// VerticalAlign, which the button level does not have, sits at 10 and puts Overflow and the
// members after it on other numbers than in a button.
void WriteOwnFields(const QRWLabelModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.Text);
    WriteInt32(w, 2, r.TextSize);
    WriteString(w, 3, r.FontPath);
    WriteString(w, 4, r.TextColor);
    WriteEnum(w, 5, r.TextAlignment);
    WriteString(w, 6, r.TopGradientColor);
    WriteString(w, 7, r.BottomGradientColor);
    WriteString(w, 8, r.StrokeOrShadowColor);
    WriteEnum(w, 9, r.Effect);
    WriteEnum(w, 10, r.VerticalAlign);
    WriteEnum(w, 11, r.Overflow);
    WriteSingle(w, 12, r.EffectX);
    WriteSingle(w, 13, r.EffectY);
    WriteInt32(w, 14, r.SpaceX);
    WriteInt32(w, 15, r.SpaceY);
    WriteInt32(w, 16, r.MaxLine);
}
// The types follow the label's own numbering: 2 is an integer, 3 and 4 are strings, 5 is an enum.
// A new label member needs a line in the writer, a case here and a line in the label CarryOver.
bool ReadOwnField(QRWLabelModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Text = r.ReadString(); return true;
        case 2: v.TextSize = r.ReadInt32(); return true;
        case 3: v.FontPath = r.ReadString(); return true;
        case 4: v.TextColor = r.ReadString(); return true;
        case 5: v.TextAlignment = ReadEnum<QRWTextAlignment>(r); return true;
        case 6: v.TopGradientColor = r.ReadString(); return true;
        case 7: v.BottomGradientColor = r.ReadString(); return true;
        case 8: v.StrokeOrShadowColor = r.ReadString(); return true;
        case 9: v.Effect = ReadEnum<QRWLabelEffect>(r); return true;
        case 10: v.VerticalAlign = ReadEnum<QRWLabelVerticalAlign>(r); return true;
        case 11: v.Overflow = ReadEnum<QRWLabelOverflow>(r); return true;
        case 12: v.EffectX = r.ReadSingle(); return true;
        case 13: v.EffectY = r.ReadSingle(); return true;
        case 14: v.SpaceX = r.ReadInt32(); return true;
        case 15: v.SpaceY = r.ReadInt32(); return true;
        case 16: v.MaxLine = r.ReadInt32(); return true;
    }
    return false;
}

// Numbering starts at 101, clear of the label level's 1 to 16, and jumps from 102 to 110.
void WriteOwnFields(const QRWEditTextModel& r, ProtoWriter& w) {
    WriteString(w, 101, r.PlaceHolder);
    WriteString(w, 102, r.PlaceHolderColor);
    WriteString(w, 110, r.EditionColor);
    WriteString(w, 111, r.CaretColor);
    WriteString(w, 112, r.SelectionColor);
    WriteEnum(w, 113, r.InputType);
    WriteEnum(w, 114, r.KeyboardType);
    WriteEnum(w, 115, r.ValidationType);
    WriteInt32(w, 116, r.MaxCharacters);
    WriteEnum(w, 117, r.ReturnKeyBehaviour);
}
// Numbers 103 to 109 have no case, so they answer false like other numbers outside the list.
bool ReadOwnField(QRWEditTextModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 101: v.PlaceHolder = r.ReadString(); return true;
        case 102: v.PlaceHolderColor = r.ReadString(); return true;
        case 110: v.EditionColor = r.ReadString(); return true;
        case 111: v.CaretColor = r.ReadString(); return true;
        case 112: v.SelectionColor = r.ReadString(); return true;
        case 113: v.InputType = ReadEnum<QRWInputType>(r); return true;
        case 114: v.KeyboardType = ReadEnum<QRWKeyboardType>(r); return true;
        case 115: v.ValidationType = ReadEnum<QRWValidationType>(r); return true;
        case 116: v.MaxCharacters = r.ReadInt32(); return true;
        case 117: v.ReturnKeyBehaviour = ReadEnum<QRWReturnKeyBehaviour>(r); return true;
    }
    return false;
}

// The UV rectangle goes out as four separate numbers, position first and then size, with no check
// that they lie within a given range.
void WriteOwnFields(const QRWImageModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.Uri);
    WriteSingle(w, 2, r.UVRectX);
    WriteSingle(w, 3, r.UVRectY);
    WriteSingle(w, 4, r.UVRectWidth);
    WriteSingle(w, 5, r.UVRectHeight);
    WriteBoolean(w, 6, r.PixelPefect);
}
// Each part of the rectangle is stored on its own, so a message holding only field 4 changes
// UVRectWidth and leaves the other three as they were.
bool ReadOwnField(QRWImageModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Uri = r.ReadString(); return true;
        case 2: v.UVRectX = r.ReadSingle(); return true;
        case 3: v.UVRectY = r.ReadSingle(); return true;
        case 4: v.UVRectWidth = r.ReadSingle(); return true;
        case 5: v.UVRectHeight = r.ReadSingle(); return true;
        case 6: v.PixelPefect = r.ReadBoolean(); return true;
    }
    return false;
}

// A null name leaves no field behind, so a record written with AtlasName unset comes back with it
// still unset when read into a fresh record.
void WriteOwnFields(const QRWSpriteModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.spriteName);
    WriteString(w, 2, r.AtlasName);
    WriteBoolean(w, 3, r.PixelPefect);
}
// PixelPefect is field 3 here but field 6 at the image level, another case where equal names do
// not mean equal numbers.
bool ReadOwnField(QRWSpriteModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.spriteName = r.ReadString(); return true;
        case 2: v.AtlasName = r.ReadString(); return true;
        case 3: v.PixelPefect = r.ReadBoolean(); return true;
    }
    return false;
}

// Value is passed on as it stands, without clamping.
void WriteOwnFields(const QRWProgressBarModel& r, ProtoWriter& w) {
    WriteSingle(w, 1, r.Value);
    WriteString(w, 2, r.ProgressionColor);
}
// Field 1 is a float here and a string in the scroll bar, so the two similar records are not
// interchangeable.
bool ReadOwnField(QRWProgressBarModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Value = r.ReadSingle(); return true;
        case 2: v.ProgressionColor = r.ReadString(); return true;
    }
    return false;
}

// The two scroll ids are plain strings: this level stores the names only and does not look up the
// elements they refer to.
void WriteOwnFields(const QRWScrollAreaModel& r, ProtoWriter& w) {
    WriteSingle(w, 1, r.SoftnessX);
    WriteSingle(w, 2, r.SoftnessY);
    WriteSingle(w, 3, r.ContentOffsetX);
    WriteSingle(w, 4, r.ContentOffsetY);
    WriteString(w, 5, r.ScrollHorizontalId);
    WriteString(w, 6, r.ScrollVerticalId);
    WriteEnum(w, 7, r.ScrollMovement);
    // The anchor goes out through the plain integer writer, unlike the other enums here, so what
    // is stored is its numeric value. Changing the values of QRWAnchorPoint would change the
    // meaning of stored layouts.
    WriteInt32(w, 8, static_cast<std::int32_t>(r.ContentAnchorPoint));
    WriteBoolean(w, 9, r.InfiniteScroll);
    WriteBoolean(w, 10, r.DisableDragIfFits);
    // The number jumps from 10 to 50, and it still comes last, which keeps the fields in ascending
    // order. A member numbered between 11 and 49 belongs above this line.
    WriteBoolean(w, 50, r.UseOptimisation);
}
bool ReadOwnField(QRWScrollAreaModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.SoftnessX = r.ReadSingle(); return true;
        case 2: v.SoftnessY = r.ReadSingle(); return true;
        case 3: v.ContentOffsetX = r.ReadSingle(); return true;
        case 4: v.ContentOffsetY = r.ReadSingle(); return true;
        case 5: v.ScrollHorizontalId = r.ReadString(); return true;
        case 6: v.ScrollVerticalId = r.ReadString(); return true;
        case 7: v.ScrollMovement = ReadEnum<QRWScrollMovement>(r); return true;
        // Mirrors the integer form used by the writer. The cast does not compare the number with
        // the declared anchor points, so the two lines have to change together.
        case 8: v.ContentAnchorPoint = static_cast<QRWAnchorPoint>(r.ReadInt32()); return true;
        case 9: v.InfiniteScroll = r.ReadBoolean(); return true;
        case 10: v.DisableDragIfFits = r.ReadBoolean(); return true;
        case 50: v.UseOptimisation = r.ReadBoolean(); return true;
    }
    return false;
}

// The direction is written even at its default, LeftToRight, while an unset indicator colour is
// left out.
void WriteOwnFields(const QRWScrollBarModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.ScrollIndicatorColor);
    WriteEnum(w, 2, r.Direction);
}
// With field 2 absent, a fresh record keeps LeftToRight from its member initialiser.
bool ReadOwnField(QRWScrollBarModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.ScrollIndicatorColor = r.ReadString(); return true;
        case 2: v.Direction = ReadEnum<QRWScrollBarDirection>(r); return true;
    }
    return false;
}

// Offset, rotation and scale here are the prefab's own and separate from the element level's X,
// XRotation and XScale. Number 8 shows why the levels must not be mixed: it is Scale here and
// XRotation in the element level.
void WriteOwnFields(const QRWPrefabModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.Prefab);
    WriteSingle(w, 2, r.OffsetX);
    WriteSingle(w, 3, r.OffsetY);
    WriteSingle(w, 4, r.OffsetZ);
    WriteSingle(w, 5, r.RotationX);
    WriteSingle(w, 6, r.RotationY);
    WriteSingle(w, 7, r.RotationZ);
    WriteSingle(w, 8, r.Scale);
    WriteEnum(w, 9, r.CameraMode);
    WriteSingle(w, 10, r.FOV);
    // Static starts as true in a new record, so a false has to be in the message: were it left out
    // as a zero value, reading would bring back true.
    WriteBoolean(w, 11, r.Static);
}
// Fields that do not come leave a fresh record at Scale 1, FOV 60 and a perspective camera, not at
// zero.
bool ReadOwnField(QRWPrefabModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Prefab = r.ReadString(); return true;
        case 2: v.OffsetX = r.ReadSingle(); return true;
        case 3: v.OffsetY = r.ReadSingle(); return true;
        case 4: v.OffsetZ = r.ReadSingle(); return true;
        case 5: v.RotationX = r.ReadSingle(); return true;
        case 6: v.RotationY = r.ReadSingle(); return true;
        case 7: v.RotationZ = r.ReadSingle(); return true;
        case 8: v.Scale = r.ReadSingle(); return true;
        case 9: v.CameraMode = ReadEnum<QRWCameraMode>(r); return true;
        case 10: v.FOV = r.ReadSingle(); return true;
        case 11: v.Static = r.ReadBoolean(); return true;
    }
    return false;
}

// Only the id of the window is stored, not the window's contents.
void WriteOwnFields(const QRWReferenceModel& r, ProtoWriter& w) {
    WriteString(w, 1, r.WindowId);
    WriteBoolean(w, 2, r.AllowResize);
}
// A message without field 2 leaves AllowResize at false in a fresh record.
bool ReadOwnField(QRWReferenceModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.WindowId = r.ReadString(); return true;
        case 2: v.AllowResize = r.ReadBoolean(); return true;
    }
    return false;
}

// The skeleton's files are stored as paths, and nothing is loaded or checked for existence at this
// point.
void WriteOwnFields(const QRWSkeletonModel& r, ProtoWriter& w) {
    WriteBoolean(w, 1, r.Loop);
    WriteString(w, 2, r.TexturePath);
    WriteString(w, 3, r.AtlasPath);
    WriteString(w, 4, r.JsonPath);
    WriteString(w, 5, r.AnimationName);
    WriteSingle(w, 6, r.Scale);
}
// Scale is 0 in a fresh record, unlike the prefab's 1, so a message without field 6 yields 0 here.
bool ReadOwnField(QRWSkeletonModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Loop = r.ReadBoolean(); return true;
        case 2: v.TexturePath = r.ReadString(); return true;
        case 3: v.AtlasPath = r.ReadString(); return true;
        case 4: v.JsonPath = r.ReadString(); return true;
        case 5: v.AnimationName = r.ReadString(); return true;
        case 6: v.Scale = r.ReadSingle(); return true;
    }
    return false;
}

// Writes Active alone. The position, size and other element members need a second call with the
// record passed as a QRWElementModel.
void WriteOwnFields(const QRWToggleModel& r, ProtoWriter& w) {
    WriteBoolean(w, 1, r.Active);
}
// Field 1 sets Active and answers true; field 2 answers false here, although the element level
// knows it as X.
bool ReadOwnField(QRWToggleModel& v, int field, ProtoReader& r) {
    switch (field) {
        case 1: v.Active = r.ReadBoolean(); return true;
    }
    return false;
}

// ---- Carrying a record over into a class below it -------------------------------------------

namespace {

// Lists the element members by hand, so a new one must be added here as well as in the writer and
// the reader; if forgotten, its value would silently be lost on a carry-over. Plain values are
// copied and the rest moved, so the source should not be used as a full record afterwards.
void CarryOverElement(QRWElementModel& from, QRWElementModel& into) {
    // The behaviours have no line in the element writer or reader above, but they belong to the
    // record and have to move along with it.
    into.QRWBehaviors = std::move(from.QRWBehaviors);
    into.X = from.X;
    into.Y = from.Y;
    into.Id = std::move(from.Id);
    into.Width = from.Width;
    into.Height = from.Height;
    into.Script = std::move(from.Script);
    into.XRotation = from.XRotation;
    into.YRotation = from.YRotation;
    into.ZRotation = from.ZRotation;
    into.XScale = from.XScale;
    into.YScale = from.YScale;
    into.Opacity = from.Opacity;
    into.TouchTolerance = from.TouchTolerance;
    into.RightMargin = from.RightMargin;
    into.LeftMargin = from.LeftMargin;
    into.TopMargin = from.TopMargin;
    into.BottomMargin = from.BottomMargin;
    into.BorderXPadding = from.BorderXPadding;
    into.BorderYPadding = from.BorderYPadding;
    into.StretchId = std::move(from.StretchId);
    into.StretchStyle = from.StretchStyle;
    into.Anchor = std::move(from.Anchor);
    into.Color = std::move(from.Color);
    into.Style = std::move(from.Style);
    into.Enabled = from.Enabled;
    into.Visible = from.Visible;
    into.AutoScaleWithAspectRatio = from.AutoScaleWithAspectRatio;
    into.AutoPositionWithAspectRatio = from.AutoPositionWithAspectRatio;
}

}  // namespace

// Overwrites the element members and the Children of the target, whatever they held, and leaves
// members declared further down untouched. It therefore has to run before inherited fields are
// read into the target, or their values would be replaced by the older ones.
void CarryOver(QRWContainerModel& from, QRWContainerModel& into) {
    CarryOverElement(from, into);
    // Assignment replaces the target's list and does not append to it.
    into.Children = std::move(from.Children);
}

// Chosen when both arguments are labels or classes below them. It handles the levels from the top
// down: element, container, then the label's own sixteen members.
void CarryOver(QRWLabelModel& from, QRWLabelModel& into) {
    // The cast selects the container overload. Without it the call would pick this same function
    // again and recurse without end.
    CarryOver(static_cast<QRWContainerModel&>(from), into);
    into.Text = std::move(from.Text);
    into.TextSize = from.TextSize;
    into.FontPath = std::move(from.FontPath);
    into.TextColor = std::move(from.TextColor);
    into.TextAlignment = from.TextAlignment;
    into.TopGradientColor = std::move(from.TopGradientColor);
    into.BottomGradientColor = std::move(from.BottomGradientColor);
    into.StrokeOrShadowColor = std::move(from.StrokeOrShadowColor);
    into.Effect = from.Effect;
    into.VerticalAlign = from.VerticalAlign;
    into.Overflow = from.Overflow;
    into.EffectX = from.EffectX;
    into.EffectY = from.EffectY;
    into.SpaceX = from.SpaceX;
    into.SpaceY = from.SpaceY;
    into.MaxLine = from.MaxLine;
}

}  // namespace Framework::QuorWin::LayoutModelFields
