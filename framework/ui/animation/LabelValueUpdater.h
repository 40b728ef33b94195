#pragma once
// Counts a label's number from a start value to an end value: every intervalToRefresh seconds
// the value moves by `step` (the last step is shortened to land on the end), and the label
// shows prefix + number + suffix, the number as "0.00" with useDecimal, otherwise whole and
// grouped ("{0:###,###,##0}"), both in the current culture. While counting up, each step
// makes the label jump (a punch of its position) and plays the tick sound when the whole part
// of the value changed; the end value gets a punch of the label's scale.
//
// A step must have the sign of end − start and must not be 0 unless start and end are equal:
// AssignData refuses any other step with a logged error and shows the end value at once
// (nothing is scheduled), since such a count would never reach its end.
//
// The punches are tweens of the label's transform with the label's scene object as id; the
// updates run on the component's Invoker (scaled game time). Destroying the component kills
// both. Main thread only.

#include <memory>
#include <string>

#include "framework/util/Invoker.h"
#include "platform/engine/Behaviour.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWLabel;
}

namespace Framework::UI {

class LabelValueUpdater : public Engine::Behaviour {
public:
    // Played on a step that changes the whole part of the value while counting up.
    static constexpr const char* tickSound = "UI_GenPointIncrementationUp";

    float startValue = 0;
    float endValue = 0;
    float currentValue = 0;
    // Not used.
    int nbOfRefresh = 0;
    float step = 0;
    float intervalToRefresh = 0;
    bool useDecimal = false;
    std::string suffix;
    std::string prefix;

    // Starts counting: the first update comes after _intervalToRefresh + _delay seconds.
    void AssignData(float _startValue, float _endValue, float _intervalToRefresh, float _step,
                    QuorWin::QRWLabel* label, float _delay, bool _useDecimal, const std::string& pref,
                    const std::string& suff);
    // One step of the count (nothing while the label is missing or destroyed).
    void UpdateLabel();
    // Stops the count where it is and kills the punches.
    void Cancel();
    // Stops the count, shows the end value with its punch, and completes the punches at once.
    void Complete();

    QuorWin::QRWLabel* labelToUpdate() const;

    static void Reflect(TypeBuilder<LabelValueUpdater>& t);

protected:
    void OnDestroy() override;

private:
    // The label's text for the current value.
    std::string Text() const;
    void Show();
    // UpdateLabel on the scheduler after `delay` seconds (nothing once the component is gone).
    void ScheduleUpdate(float delay);
    // What the punches are known by (none without a live label).
    const void* LabelTransform() const;
    const void* LabelSceneObject() const;

    std::weak_ptr<QuorWin::QRWLabel> _label;
    std::unique_ptr<Game::Invoker> _scheduler;
};

}  // namespace Framework::UI
