// The registry descriptions of the layout records below the container and of the layout
// enumerations, kept in this one object file.
#include "framework/ui/toolkit/QRWButtonModel.h"
#include "framework/ui/toolkit/QRWImageModel.h"
#include "framework/ui/toolkit/QRWLabelModel.h"
#include "framework/ui/toolkit/QRWEditTextModel.h"
#include "framework/ui/toolkit/QRWProgressBarModel.h"
#include "framework/ui/toolkit/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/QRWScrollBarModel.h"
#include "framework/ui/toolkit/QRWSpriteModel.h"
#include "framework/ui/toolkit/QRWPrefabModel.h"
#include "framework/ui/toolkit/QRWReferenceModel.h"
#include "framework/ui/toolkit/QRWSkeletonModel.h"
#include "framework/ui/toolkit/QRWToggleModel.h"
#include "framework/ui/toolkit/QRWLayoutEnums.h"

namespace Framework::QuorWin {

// The base named here repeats the C++ inheritance that LayoutModelCodec relies on: the direct
// children of the container are the classes its container table lists under fields 100 to 800. The
// registered name also reaches users of the codec, since its errors print the full name, as in
// "Unexpected sub-type: Framework.QuorWin.QRWButtonModel".
void QRWButtonModel::Reflect(TypeBuilder<QRWButtonModel>& t) { t.Name("Framework.QuorWin", "QRWButtonModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWImageModel::Reflect(TypeBuilder<QRWImageModel>& t) { t.Name("Framework.QuorWin", "QRWImageModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWLabelModel::Reflect(TypeBuilder<QRWLabelModel>& t) { t.Name("Framework.QuorWin", "QRWLabelModel").Base<QRWContainerModel>().Constructor<>(); }
// The base is the label, not the container, so an edit text is also a label and a container. The
// codec follows the same chain and nests three sub-type fields for it: 100 in the element message,
// 300 in the container message and 301 in the label message.
void QRWEditTextModel::Reflect(TypeBuilder<QRWEditTextModel>& t) { t.Name("Framework.QuorWin", "QRWEditTextModel").Base<QRWLabelModel>().Constructor<>(); }
void QRWProgressBarModel::Reflect(TypeBuilder<QRWProgressBarModel>& t) { t.Name("Framework.QuorWin", "QRWProgressBarModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWScrollAreaModel::Reflect(TypeBuilder<QRWScrollAreaModel>& t) { t.Name("Framework.QuorWin", "QRWScrollAreaModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWScrollBarModel::Reflect(TypeBuilder<QRWScrollBarModel>& t) { t.Name("Framework.QuorWin", "QRWScrollBarModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWSpriteModel::Reflect(TypeBuilder<QRWSpriteModel>& t) { t.Name("Framework.QuorWin", "QRWSpriteModel").Base<QRWContainerModel>().Constructor<>(); }
void QRWPrefabModel::Reflect(TypeBuilder<QRWPrefabModel>& t) { t.Name("Framework.QuorWin", "QRWPrefabModel").Base<QRWContainerModel>().Constructor<>(); }
// This record and the two after it derive straight from the element, so they are not containers
// and have no Children. In the codec they sit one level down, under fields 200, 300 and 400 of the
// element message, and a list of containers refuses them on reading.
void QRWReferenceModel::Reflect(TypeBuilder<QRWReferenceModel>& t) { t.Name("Framework.QuorWin", "QRWReferenceModel").Base<QRWElementModel>().Constructor<>(); }
void QRWSkeletonModel::Reflect(TypeBuilder<QRWSkeletonModel>& t) { t.Name("Framework.QuorWin", "QRWSkeletonModel").Base<QRWElementModel>().Constructor<>(); }
void QRWToggleModel::Reflect(TypeBuilder<QRWToggleModel>& t) { t.Name("Framework.QuorWin", "QRWToggleModel").Base<QRWElementModel>().Constructor<>(); }

}  // namespace Framework::QuorWin

// These lines stand outside the namespace and name their types from the global scope. The twelve
// records come first, in the order of the Reflect bodies above; the enumerations follow without a
// Reflect body here, in the order in which LayoutModelCodec::RegisterKeys gives them keys 54 to
// 66. Keeping both orders makes a forgotten type easy to spot.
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
