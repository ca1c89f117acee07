// Whether the program may end at once: 0 idle, 1 busy, -99 an end has been requested and the running
// work is to stop at its next check. One object for the run, owned by the application object and handed
// to whatever starts long work or checks for the end; it uses nothing but the standard library, so the
// calculation can read it too.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace kr7 {

class ProgramRunState {
public:
    static constexpr std::int16_t Idle = 0;
    static constexpr std::int16_t Busy = 1;
    static constexpr std::int16_t EndRequested = -99;

    std::int16_t value() const { return value_; }
    void set(std::int16_t value) { value_ = value; }
    bool endRequested() const { return value_ == EndRequested; }

    // What ends the program at once (the main window's End_Program_Execute).
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

    // Idle: the program ends now. Busy or already requested: the request is marked for the running work.
    void RequestProgramEnd()
    {
        if (value_ == Idle) {
            if (endProgram_)
                endProgram_();
        } else if (value_ == Busy || value_ == EndRequested) {
            value_ = EndRequested;
        }
    }

private:
    std::int16_t value_ = Idle;
    std::function<void()> endProgram_;
};

}  // namespace kr7
