/*
 * Registers the clip list's editable fields with the type builder and gives the two Vector2 fields
 * their slider bounds.
 */
#include "framework/app/sound/AudioClipList.h"

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"

namespace Framework {

void AudioClipList::Reflect(TypeBuilder<AudioClipList>& t) {
    using Diagnostics::Annotation;
    using Diagnostics::MinMaxSliderAttribute;
    // An Attribute call belongs to the Field just before it, so the order of the chain matters: 0
    // to 500 goes with range, 0 to 3 with pitchRange.
    t.Name("Framework", "AudioClipList")
        .Field("name", &AudioClipList::name)
        .Field("volume", &AudioClipList::volume)
        .Field("range", &AudioClipList::range)
        .Attribute(Annotation<MinMaxSliderAttribute>(0.0f, 500.0f, true))
        .Field("pitchRange", &AudioClipList::pitchRange)
        .Attribute(Annotation<MinMaxSliderAttribute>(0.0f, 3.0f, true))
        .Field("spatialBlend", &AudioClipList::spatialBlend)
        .Field("delay", &AudioClipList::delay)
        .Field("priority", &AudioClipList::priority);
}

}  // namespace Framework
