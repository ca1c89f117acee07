/*
 * Checks the number and text of each error class, then how a detail is joined to the description
 * and that a handler for the base class catches a derived error.
 */
#include "core/base/errors.h"

#include <gtest/gtest.h>

using namespace kr7;

TEST(RuntimeErrors, CarryTheNumbersAndTextsUsersKnow)
{
    // The table holds RuntimeError by value, so each derived object is cut down to its base.
    // Nothing checked here is lost, since number and texts are stored in the base.
    const struct { RuntimeError error; int number; const char* text; } cases[] = {
        {SubscriptError(), 9, "Subscript out of range"},
        {OverflowError(), 6, "Overflow"},
        {DivisionByZeroError(), 11, "Division by zero"},
        {TypeMismatchError(), 13, "Type mismatch"},
        {ObjectNotSetError(), 91, "Object variable or With block variable not set"},
        {FileError(FileError::FileNotFound), 53, "File not found"},
        {FileError(FileError::InputPastEndOfFile), 62, "Input past end of file"},
        {FileError(FileError::PathNotFound), 76, "Path not found"},
        {UserCancel(), 32755, "Cancel was selected."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.number(), c.number);
        EXPECT_EQ(c.error.description(), QString::fromUtf8(c.text));
        // Without a detail the message is the bare description, with no ": " after it.
        EXPECT_EQ(c.error.message(), QString::fromUtf8(c.text));
    }
}

TEST(RuntimeErrors, DetailFollowsTheDescription)
{
    const FileError e(FileError::FileNotFound, QStringLiteral("C:/x/KR7.INI"));
    EXPECT_EQ(e.message(), QStringLiteral("File not found: C:/x/KR7.INI"));
    // what() is filled separately from message(), so both are checked.
    EXPECT_STREQ(e.what(), "File not found: C:/x/KR7.INI");
    EXPECT_EQ(e.kind(), FileError::FileNotFound);
    // One catch serves the whole family.
    try {
        throw DivisionByZeroError(QStringLiteral("step 4"));
    } catch (const RuntimeError& err) {
        EXPECT_EQ(err.number(), 11);
        EXPECT_EQ(err.detail(), QStringLiteral("step 4"));
    }
}
