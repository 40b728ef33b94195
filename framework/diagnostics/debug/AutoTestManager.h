#pragma once
// Runs the job of the current test-loop scenario and reports its results: the job's routine
// is started on the update component and waited for, then its results are written as one
// JSON object (keys and values as JSON strings, in the job's order, ",\n" between pairs; an
// absent value as null), logged at trace level under "AutoTestManager" and handed to the
// test loop, whose scenario then ends.
//
//   AutoTestManager<MenuTour> tests;
//   tests.Initialize(updater, {std::make_shared<MenuTour>()});
//   tests.Run();
//
// Initialize only keeps its arguments; Run starts the run. The manager, the jobs and the
// update component must outlive the run. Main thread only.

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/diagnostics/debug/AutoTestJob.h"
#include "framework/diagnostics/debug/TestLabHelper.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Framework::Diagnostics {

// What does not depend on the job type.
class AutoTestReport {
public:
    static constexpr const char* LogId = "AutoTestManager";
    // {"key": "value",\n"key2": null}: keys and values escaped as JSON strings.
    static std::string ResultText(const std::vector<AutoTestJob::Result>& results);
    // Logs the text, hands it to the test loop and ends the scenario.
    static void Report(const std::vector<AutoTestJob::Result>& results);
    // Logs that the run cannot start: no update component, or no job for the scenario.
    static void LogNotStarted(bool hasUpdater, int scenario, std::size_t jobs);
};

template <class T>
    requires std::derived_from<T, AutoTestJob>
class AutoTestManager {
public:
    static constexpr const char* LogId = AutoTestReport::LogId;

    std::vector<std::shared_ptr<T>> testJobs;
    Engine::Behaviour* updater = nullptr;

    void Initialize(Engine::Behaviour* update, std::vector<std::shared_ptr<T>> jobs) {
        updater = update;
        testJobs = std::move(jobs);
    }

    // Starts the run routine on the update component; none (logged) without one or without a
    // job for the scenario.
    Engine::RoutineHandle Run();

private:
    T* CurrentJob() const;
    Engine::Routine RunRoutine();
};

template <class T>
    requires std::derived_from<T, AutoTestJob>
T* AutoTestManager<T>::CurrentJob() const {
    const int index = TestLabHelper::GetTestingScenarioIndex();
    return index >= 0 && static_cast<std::size_t>(index) < testJobs.size() ? testJobs[index].get() : nullptr;
}

template <class T>
    requires std::derived_from<T, AutoTestJob>
Engine::RoutineHandle AutoTestManager<T>::Run() {
    if (updater == nullptr || CurrentJob() == nullptr) {
        AutoTestReport::LogNotStarted(updater != nullptr, TestLabHelper::GetTestingScenarioIndex(), testJobs.size());
        return {};
    }
    return updater->StartCoroutine(RunRoutine());
}

template <class T>
    requires std::derived_from<T, AutoTestJob>
Engine::Routine AutoTestManager<T>::RunRoutine() {
    const Engine::RoutineHandle test = updater->StartCoroutine(CurrentJob()->TestLoop());
    const Engine::WaitForRoutine ended(test);
    co_await ended;
    // The job list may have changed meanwhile: take the scenario's job again.
    if (T* job = CurrentJob()) AutoTestReport::Report(job->GetResults());
}

}  // namespace Framework::Diagnostics
