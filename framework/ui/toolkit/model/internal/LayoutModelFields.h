#pragma once
// The fields each layout record class declares itself, as its level of the layout message
// holds them: the writer writes them in field-number order (strings when set, every other
// value always), the reader stores one field and answers false for a number that is not
// one of the level's fields. The element level's behaviours, the container's children and
// the sub-type fields are the codec's own.
//
// CarryOver moves every field a plain container (or label) record holds, the levels above
// it included, into a record of a class below it, as a late sub-type field asks.

#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"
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
#include "framework/ui/toolkit/model/QRWToggleModel.h"

namespace Framework::QuorWin::LayoutModelFields {

void WriteOwnFields(const QRWElementModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWElementModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWButtonModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWButtonModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWLabelModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWLabelModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWEditTextModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWEditTextModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWImageModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWImageModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWSpriteModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWSpriteModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWProgressBarModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWProgressBarModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWScrollAreaModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWScrollAreaModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWScrollBarModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWScrollBarModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWPrefabModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWPrefabModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWReferenceModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWReferenceModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWSkeletonModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWSkeletonModel& v, int field, Data::ProtoReader& r);
void WriteOwnFields(const QRWToggleModel& r, Data::ProtoWriter& w);
bool ReadOwnField(QRWToggleModel& v, int field, Data::ProtoReader& r);

void CarryOver(QRWContainerModel& from, QRWContainerModel& into);
void CarryOver(QRWLabelModel& from, QRWLabelModel& into);

}  // namespace Framework::QuorWin::LayoutModelFields
