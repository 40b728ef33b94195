#pragma once
// The clock the frame pump reads: seconds, never going back. The program uses the system's
// steady clock; tests install a ManualClock and set each frame's duration exactly.

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() = 0;
};

class SystemClock final : public IClock {
public:
    double Now() override;
};

class ManualClock final : public IClock {
public:
    double Now() override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 0;
};

}  // namespace Engine
