// Moving one value between a variable and an open binary file, by the variable's kind, so that one
// field list serves saving and loading; and the index check of data files.
#pragma once

#include "core/base/prompt.h"
#include "core/files/binary_file.h"
#include "core/files/value_ref.h"

#include <cstdint>

namespace kr7 {

// How the program ends at once when the user asks it to: no further saving and no further questions.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    [[noreturn]] virtual void endNow() = 0;
};

// Ends the process immediately.
class ImmediateProgramExit : public ProgramExit {
public:
    [[noreturn]] void endNow() override;
};

// Direction "Read" reads, any other text writes. Kinds: Integer, Boolean, Single, String; any other
// kind moves nothing and shows "Save value type " / "Read value type " with the kind name.
void TransferBinaryValue(BinaryFile& file, const QString& direction, ValueRef value, Prompt& prompt);

// Direction 0 saves, 1 loads, any other number does nothing. Kinds: Integer, Boolean, Single, Long,
// Date, String and TotalAnalysÅtgärdClass (through its FileHandler); any other kind moves nothing and
// shows "When saving, can't at the moment handel type " / "When loading, ..." with the kind name.
void FileHandleValue(std::int16_t direction, BinaryFile& file, ValueRef value, Prompt& prompt);

// The two transfers above speak only of a kind they cannot move. A walk over fields of the kinds they
// always move passes this: it has nothing to tell the user.
class NoTransferMessages : public Prompt {
protected:
    Answer showMessage(const QString&, Buttons, Icon, const QString&) override { return Answer::Ok; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return {}; }
};

// True when minimum <= value <= maximum. Otherwise false, after asking whether to end the program
// (Yes ends it through exit) unless the automatic calculation mode is on.
bool CheckIndexInFile(std::int16_t value, std::int16_t minimum, std::int16_t maximum, const QString& fileName,
                      const QString& lineText, std::int16_t row, bool autoCalcMode, Prompt& prompt,
                      ProgramExit& exit);

// Shows the message (OK only); with flag 1 the program then ends at once.
void MessageAndEnd(std::int32_t flag, const QString& message, Prompt& prompt, ProgramExit& exit);

}  // namespace kr7
