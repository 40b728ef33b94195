/*
 * Counts a label's number from a start to an end value in timed steps. AssignData stores the
 * settings and schedules the first UpdateLabel; each update moves currentValue, shows it and
 * schedules the next one until the end is reached. The label is held weakly and looked up again
 * through Live at each use, so it may disappear in the middle of a count. Cancel, Complete and
 * OnDestroy stop the chain by clearing the scheduler.
 */
#include "framework/ui/animation/LabelValueUpdater.h"

#include <cmath>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/app/SoundManager.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

namespace {

// The live label behind the weak reference, or none.
std::shared_ptr<QuorWin::QRWLabel> Live(const std::weak_ptr<QuorWin::QRWLabel>& weak) {
    std::shared_ptr<QuorWin::QRWLabel> label = weak.lock();
    // Locking alone is not enough: a label can still be owned when it is marked destroyed or has
    // lost its scene object, which the callers dereference.
    return label && !label->isDestroyed && label->SceneObject() != nullptr ? label : nullptr;
}

}  // namespace

// The raw pointer does not keep the label alive, so it is for immediate use only.
QuorWin::QRWLabel* LabelValueUpdater::labelToUpdate() const { return Live(_label).get(); }

const void* LabelValueUpdater::LabelSceneObject() const {
    auto label = Live(_label);
    return label ? label->SceneObject() : nullptr;
}

const void* LabelValueUpdater::LabelTransform() const {
    auto label = Live(_label);
    return label ? label->SceneObject()->transform() : nullptr;
}

void LabelValueUpdater::AssignData(float _startValue, float _endValue, float _intervalToRefresh, float _step,
                                   QuorWin::QRWLabel* label, float _delay, bool _useDecimal, const std::string& pref,
                                   const std::string& suff) {
    startValue = _startValue;
    endValue = _endValue;
    intervalToRefresh = _intervalToRefresh;
    step = _step;
    // shared_from_this needs a label already owned by a shared_ptr; a raw or stack label would
    // throw here.
    _label = label != nullptr ? std::static_pointer_cast<QuorWin::QRWLabel>(label->shared_from_this())
                              : std::weak_ptr<QuorWin::QRWLabel>();
    useDecimal = _useDecimal;
    prefix = pref;
    suffix = suff;
    _scheduler = std::make_unique<Game::Invoker>("LabelValueUpdater");
    currentValue = _startValue;
    // A count that could never reach its end is refused rather than left rescheduling itself.
    const float distance = endValue - startValue;
    // Equal start and end pass even with a step of 0: the first update then finds the end reached
    // and stops. From 10 to 0 with a step of 2 is refused, as the signs differ.
    if (distance != 0 && (step == 0 || std::signbit(step) != std::signbit(distance))) {
        Log::ErrorCategory("LabelValueUpdater", "A step of {0} cannot count from {1} to {2}", step, startValue,
                           endValue);
        currentValue = endValue;
        Show();
        return;
    }
    // The start value is not shown here. With an interval of 0.1 and a delay of 0.5, the first
    // text appears after 0.6 and already includes one step.
    ScheduleUpdate(_intervalToRefresh + _delay);
}

void LabelValueUpdater::ScheduleUpdate(float delay) {
    // The handle gives null once the updater is gone, so a late call does nothing, where a
    // captured this would dangle.
    _scheduler->Invoke(delay, [self = Engine::Handle<LabelValueUpdater>(this)] {
        if (LabelValueUpdater* updater = self.Get()) updater->UpdateLabel();
    });
}

std::string LabelValueUpdater::Text() const {
    const Base::Culture& culture = Base::Culture::Current();
    // Only the text is formatted; currentValue keeps its fraction, so steps below 1 still add up
    // when no decimals are shown.
    const std::string number = useDecimal ? Base::FormatArg(currentValue).ToString("0.00", culture)
                                          : Base::FormatWith(culture, "{0:###,###,##0}", {currentValue});
    return prefix + number + suffix;
}

void LabelValueUpdater::Show() {
    if (auto label = Live(_label)) {
        label->SetText(Text());
        label->Update();
    }
}

void LabelValueUpdater::UpdateLabel() {
    auto label = Live(_label);
    // Returning before ScheduleUpdate ends the chain when the label is gone.
    if (!label) return;
    const float previous = currentValue;
    // A remainder smaller than one step is closed by a jump, so the end is never passed. From 0 to
    // 10 by 3 the label shows 3, 6, 9, then 10. Copying endValue also makes the exact comparison
    // below hold despite float rounding.
    if (std::abs(endValue - currentValue) < std::abs(step)) {
        step = 0;
        currentValue = endValue;
    } else {
        currentValue += step;
    }
    Show();
    Engine::Transform& transform = *label->SceneObject()->transform();
    if (currentValue != endValue) {
        ScheduleUpdate(intervalToRefresh);
        // Sounds only when an upward count changes its whole part: 0.4 to 0.8 is silent, 0.8 to
        // 1.2 ticks. The final update takes the other branch and plays no tick.
        if (step > 0 && std::trunc(previous) != std::trunc(currentValue)) SoundManager::Instance()->Play(tickSound);
        if (step > 0) {
            // Lasts half the interval, so one punch is over before the next update is due.
            Tween::TransformTweens::PunchPosition(transform, {0, 3.3f, 0}, intervalToRefresh * 0.5f, 10, 1)
                ->SetId(label->SceneObject());
        }
    } else {
        Tween::TransformTweens::PunchScale(transform, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1)->SetId(label->SceneObject());
    }
}

void LabelValueUpdater::Cancel() {
    // The scheduler exists only after AssignData, hence the test. currentValue and the shown text
    // stay where the count stopped.
    if (_scheduler) _scheduler->KillAll();
    Tween::Tweens::Kill(LabelTransform());
}

void LabelValueUpdater::Complete() {
    if (_scheduler) _scheduler->KillAll();
    // Set first so that UpdateLabel takes its end branch: it shows the final text, starts the
    // scale punch and schedules nothing more.
    currentValue = endValue;
    UpdateLabel();
    Tween::Tweens::Complete(LabelTransform());
}

void LabelValueUpdater::OnDestroy() {
    // The scene object is the id UpdateLabel gives its tweens.
    Tween::Tweens::Kill(LabelSceneObject());
    if (_scheduler) _scheduler->KillAll();
}

void LabelValueUpdater::Reflect(TypeBuilder<LabelValueUpdater>& t) {
    using Self = LabelValueUpdater;
    t.Name("Framework.UI", "LabelValueUpdater")
        .Field("startValue", &Self::startValue)
        .Field("endValue", &Self::endValue)
        .Field("currentValue", &Self::currentValue)
        .Field("nbOfRefresh", &Self::nbOfRefresh)
        .Field("step", &Self::step)
        .Field("intervalToRefresh", &Self::intervalToRefresh)
        .Field("useDecimal", &Self::useDecimal)
        .Field("suffix", &Self::suffix)
        .Field("prefix", &Self::prefix)
        .Method("AssignData", &Self::AssignData,
                {"_startValue", "_endValue", "_intervalToRefresh", "_step", "label", "_delay", "_useDecimal", "pref",
                 "suff"})
        .Method("UpdateLabel", &Self::UpdateLabel)
        .Method("Cancel", &Self::Cancel)
        .Method("Complete", &Self::Complete);
}

}  // namespace Framework::UI
