// Floating-point fault check. The calculation runs on IEEE arithmetic, which gives infinities and NaNs
// where the original program stopped with an error. A stage clears the status when it starts and calls
// raiseFloatingPointFaults() when it ends; a division by zero, an overflow or an invalid operation met
// on the way becomes the program's division or overflow error there. The status is per thread.
#pragma once

#include <QString>

namespace kr7 {

void clearFloatingPointFaults();

// Throws DivisionByZeroError when a division by zero was met since the last clear, else OverflowError
// for an overflow or an invalid operation (0/0, sqrt of a negative number), else nothing. Clears the
// status before it throws.
void raiseFloatingPointFaults(const QString& stage = {});

// Clears the status on construction; check() raises what the stage met.
class FloatingPointStage {
public:
    explicit FloatingPointStage(QString name = {}) : name_(std::move(name)) { clearFloatingPointFaults(); }
    void check() const { raiseFloatingPointFaults(name_); }

private:
    QString name_;
};

// Keeps the calculation's status apart from work done for a window in the middle of a run (a chart
// that scales an empty axis divides by zero): what the window meets is dropped when the pause ends,
// and the status is again what the calculation left.
class FloatingPointPause {
public:
    FloatingPointPause();
    ~FloatingPointPause();
    FloatingPointPause(const FloatingPointPause&) = delete;
    FloatingPointPause& operator=(const FloatingPointPause&) = delete;

private:
    int saved_;
};

}  // namespace kr7
