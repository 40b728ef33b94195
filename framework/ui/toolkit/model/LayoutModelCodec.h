#pragma once
// The Protocol Buffers messages of the layout records, the format of window layout files
// (".protoqrw", ".qrw"), and their keys in the game-data type model.
//
// A record is a chain of nested messages from the base class down to its own class: the
// QRWElementModel message holds one sub-type field (100 container, 200 reference,
// 300 skeleton, 400 toggle) and the element's own fields; the container message holds its
// sub-type (100 button, 200 image, 300 label, 400 progress bar, 500 scroll area, 600 scroll
// bar, 700 sprite, 800 object view) and field 1 once per child, each a whole element
// message; the label message holds 301 for an edit text. A writer writes the sub-type field
// first, then the level's own fields in number order (strings when set, numbers always).
// The element level holds 1 QRWBehaviors (one QRWBehaviorModel message, field 1 Type, per
// entry) and its fields 2 to 29; every level's own fields are listed in
// internal/LayoutModelFields.cpp. Unknown fields are skipped (groups whole).
//
// Failures (ProtoException, which fails the whole read or write):
// - a writer given a record that is not exactly of a class it knows at its level:
//   "Unexpected sub-type: " and the record's full class name;
// - an element message whose first field is not a sub-type field, or that has none:
//   "No parameterless constructor found for Framework.QuorWin.QRWElementModel" (the class is
//   abstract);
// - one level naming two different sub-types (no writer makes such a message);
// - nesting deeper than the reader's bound (ProtoSettings::MaxDepth, 256 unless set): each
//   container is two levels, its element message and its container message, so the default
//   holds 128 containers one inside the other: "Message nested deeper than 256 levels at
//   position <n>".
// A container or label field that arrives before the level's sub-type field makes a plain
// record of that level, which the sub-type field then turns into the named class, carrying
// over everything read so far (its fields are moved across, so reading stays linear in the
// size of the data). A scalar given in another wire type than the writer's fails the read.
//
// A layout file is the list form of QRWContainerModel: one top-level field 1 per window, each
// an element message that must yield a container record (another record fails the read).
// No reader or writer holds state between calls.

#include <memory>

#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWButtonModel;
class QRWContainerModel;
class QRWEditTextModel;
class QRWImageModel;
class QRWLabelModel;
class QRWPrefabModel;
class QRWProgressBarModel;
class QRWReferenceModel;
class QRWScrollAreaModel;
class QRWScrollBarModel;
class QRWSkeletonModel;
class QRWSpriteModel;
class QRWToggleModel;

class LayoutModelCodec {
public:
    // A complete record with its sub-type chain.
    static void WriteQRWElementModel(const QRWElementModel& record, Data::ProtoWriter& writer);
    // Reads an element message into `record` (absent: made from the sub-type field) and
    // answers the record it yields.
    static std::shared_ptr<QRWElementModel> ReadQRWElementModel(std::shared_ptr<QRWElementModel> record,
                                                                Data::ProtoReader& reader);

    // The message of each level on its own. A writer takes a record of its class (the
    // container and label writers also one of a class below, written as their sub-type
    // field); a reader fills the record given, or makes one, and answers the record it
    // filled or made, which may be of a class below the one given.
    static void WriteQRWContainerModel(const QRWContainerModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWContainerModel> ReadQRWContainerModel(std::shared_ptr<QRWContainerModel> record,
                                                                    Data::ProtoReader& reader);
    static void WriteQRWLabelModel(const QRWLabelModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWLabelModel> ReadQRWLabelModel(std::shared_ptr<QRWLabelModel> record,
                                                            Data::ProtoReader& reader);
    static void WriteQRWEditTextModel(const QRWEditTextModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWEditTextModel> ReadQRWEditTextModel(std::shared_ptr<QRWEditTextModel> record,
                                                                  Data::ProtoReader& reader);
    static void WriteQRWButtonModel(const QRWButtonModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWButtonModel> ReadQRWButtonModel(std::shared_ptr<QRWButtonModel> record,
                                                              Data::ProtoReader& reader);
    static void WriteQRWImageModel(const QRWImageModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWImageModel> ReadQRWImageModel(std::shared_ptr<QRWImageModel> record,
                                                            Data::ProtoReader& reader);
    static void WriteQRWProgressBarModel(const QRWProgressBarModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWProgressBarModel> ReadQRWProgressBarModel(std::shared_ptr<QRWProgressBarModel> record,
                                                                        Data::ProtoReader& reader);
    static void WriteQRWScrollAreaModel(const QRWScrollAreaModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWScrollAreaModel> ReadQRWScrollAreaModel(std::shared_ptr<QRWScrollAreaModel> record,
                                                                      Data::ProtoReader& reader);
    static void WriteQRWScrollBarModel(const QRWScrollBarModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWScrollBarModel> ReadQRWScrollBarModel(std::shared_ptr<QRWScrollBarModel> record,
                                                                    Data::ProtoReader& reader);
    static void WriteQRWSpriteModel(const QRWSpriteModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWSpriteModel> ReadQRWSpriteModel(std::shared_ptr<QRWSpriteModel> record,
                                                              Data::ProtoReader& reader);
    static void WriteQRWPrefabModel(const QRWPrefabModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWPrefabModel> ReadQRWPrefabModel(std::shared_ptr<QRWPrefabModel> record,
                                                              Data::ProtoReader& reader);
    static void WriteQRWReferenceModel(const QRWReferenceModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWReferenceModel> ReadQRWReferenceModel(std::shared_ptr<QRWReferenceModel> record,
                                                                    Data::ProtoReader& reader);
    static void WriteQRWSkeletonModel(const QRWSkeletonModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWSkeletonModel> ReadQRWSkeletonModel(std::shared_ptr<QRWSkeletonModel> record,
                                                                  Data::ProtoReader& reader);
    static void WriteQRWToggleModel(const QRWToggleModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWToggleModel> ReadQRWToggleModel(std::shared_ptr<QRWToggleModel> record,
                                                              Data::ProtoReader& reader);
    static void WriteQRWBehaviorModel(const QRWBehaviorModel& record, Data::ProtoWriter& writer);
    static std::shared_ptr<QRWBehaviorModel> ReadQRWBehaviorModel(std::shared_ptr<QRWBehaviorModel> record,
                                                                  Data::ProtoReader& reader);

    // Fills the type model's keys 9-21 (the records below the element, each mapped to the
    // element message's key 48), 47 (QRWBehaviorModel), 48 and 54-66 (the enumerations of
    // QRWLayoutEnums.h in order, each also a message of its own: field 1, the value). Start-up
    // only, once: RegisterToolkitModule calls it.
    static void RegisterKeys();
};

}  // namespace Framework::QuorWin
