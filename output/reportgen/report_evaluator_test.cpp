/*
 * Runs ReportEvaluator on short expressions and compares the resulting texts and the messages
 * shown. The fixture joins a small project, a data container, a report definition and a data
 * memory to one evaluator, and each test adds the variables and equations it needs. The evaluator
 * keeps references to these objects, so changes made after its construction take effect at the
 * next evaluation. The tests cover arithmetic, whole-name matching, the nesting limit and the
 * reading of stored columns.
 */
#include "output/reportgen/report_evaluator.h"

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"

#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Expressions : ::testing::Test {
    ProjectModel project;
    DataContainer dc;
    ReportDefinition def;
    ReportDataMemory memory;
    testing::ScriptedPrompt prompt;
    QLocale swedish{QLocale::Swedish, QLocale::Sweden};
    // Must stay the last member: it is bound to the members above, which are constructed in the
    // order they are declared.
    ReportEvaluator ev{def, dc, memory, prompt, swedish};

    void SetUp() override
    {
        ReportSources s;
        s.project = &project;
        s.prompt = &prompt;
        s.locale = swedish;
        dc.setSources(s);
        // Entry 50 shows this value and entry 51 the next one, so the variables in the tests stand
        // for 2 and 3.
        project.building.Kr_Floor(0) = 2.0f;
        project.building.Kr_Floor(3) = 3.0f;
    }
    void addVariable(const QString& name, int entry, const QString& code = QStringLiteral("000001"))
    {
        // The count is raised first because variables are numbered from 1, which is also their row
        // in the data memory.
        def.Variables(++def.NrOfVariables) = {name, static_cast<std::int16_t>(entry), QString(), code, QString()};
    }
    void addEquation(const QString& name, const QString& text)
    {
        def.Equations(++def.NrOfEquations) = {name, text, QString()};
    }
};

TEST_F(Expressions, Arithmetic)
{
    // Equal operators run from left to right, so 2^3^2 is 8^2 = 64 and not 2^9 = 512. An operand's
    // first character never splits, which lets "5--2" become 5 and -2. Text without an operation
    // comes back unchanged ("7.50", "1E-5"), while a calculated result is formatted anew
    // ("2E-05"). In "(-8)^0,5" the power is not a number, and such a result is written as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"2+3*4", "14"}, {"2^3", "8"}, {"2^3^2", "64"}, {"8/2*4", "16"}, {"5-2+1", "4"}, {"10/4", "2,5"},
        {"7,5*2", "15"}, {"7.5*2", "15"}, {"-5+3", "-2"}, {"3*-2", "-6"}, {"5--2", "7"}, {"5+", "5+"},
        {"*5", "*5"}, {"2 + 3", "5"}, {"1/0", "0"}, {"1/0.00000000001", "0"}, {"2E14*1", "0"},
        {"-2E14*1", "-200000000000000"}, {"SQR(16)", "4"}, {"sqr(16)", "4"}, {"2*SQR(16)", "8"},
        {"SQR(-4)", "Error"}, {"2+LOG(0)", "Error"}, {"EXP(1)", "2,71828182845905"}, {"(2+3)*4", "20"},
        {"2*(3+4)", "14"}, {"(2+3)*(4+1)", "25"}, {"((1+1)*3)^2", "36"}, {"1E-5", "1E-5"}, {"1E-5*2", "2E-05"},
        {"2e+3+1", "2001"}, {"Undefined*2", "0"}, {"", ""}, {"7.50", "7.50"}, {"word", "word"},
        {"EXP(800)", "Error"}, {"(-8)^0,5", "0"}, {"1e40*2", "0"}, {"1e400*2", "0"}, {"-1e400+1", "0"},
        {"NaN*2", "0"}, {"1e400", "1e400"}};
    for (const auto& [text, result] : cases)
        EXPECT_EQ(ev.ValueOfDataString(QString::fromUtf8(text)), QString::fromUtf8(result)) << text;
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("(5")), QStringLiteral("0"));
    EXPECT_TRUE(prompt.showed(QStringLiteral("Unmatched nr of sign ( and )")));
    EXPECT_EQ(ReportEvaluator(def, dc, memory, prompt, QLocale::c()).ValueOfDataString(QStringLiteral("10/4")),
              QStringLiteral("2.5"));
}

// A is replaced before AB, so plain text replacement would turn "AB" into "2B". Matched whole,
// "A*AB+A" becomes "2*3+2", which is 8.
TEST_F(Expressions, NamesAreMatchedWhole)
{
    addVariable(QStringLiteral("A"), 50);
    addVariable(QStringLiteral("AB"), 51);
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("AB")), QStringLiteral("3"));
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("A*AB+A")), QStringLiteral("8"));
    // The value is the displayed one without its unit, whatever the variable's unit flag says.
    EXPECT_EQ(ev.ValueOfSecString(QStringLiteral("A")), QStringLiteral("2"));
    // A direct variable name; the text after its 15 characters follows.
    EXPECT_EQ(ev.ValueOfDataString(DataContainer::VariableName(51, 0, 0, 0, 0, 0, 0) + QStringLiteral("*2")),
              QStringLiteral("6"));
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("KR7\u00A4\u00A49999000000")), QStringLiteral("Error"));
    // A value holding the name is not replaced again.
    project.bs.Bs_beskriv(0) = QStringLiteral("Name Name");
    // The search goes on behind the inserted text. Starting again at the front would find the name
    // in its own value without end.
    addVariable(QStringLiteral("Name"), 1);
    EXPECT_EQ(ev.ValueOfSecString(QStringLiteral("Name")), QStringLiteral("Name Name"));
}

TEST_F(Expressions, EquationsNestAndCirclesAreRefused)
{
    // Each equation adds two nesting steps, one for the evaluation and one for the substitution.
    // From the start value 1, the text "7" of Q14 is evaluated at 30 and substituted at 31, just
    // below the limit of 32.
    for (int i = 1; i <= 14; ++i)
        addEquation(QStringLiteral("Q%1").arg(i), i < 14 ? QStringLiteral("Q%1").arg(i + 1) : QStringLiteral("7"));
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("Q1")), QStringLiteral("7"));
    EXPECT_TRUE(prompt.messages().isEmpty());

    // One more link brings the evaluation of "7" to 32. It is refused with a single message, and
    // the empty text it returns passes up through the whole chain.
    def.Equations(14).EquationText = QStringLiteral("Q15");
    addEquation(QStringLiteral("Q15"), QStringLiteral("7"));
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("Q1")), QString());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Recirculation error!")});

    // The next check compares the complete list of messages, so the earlier one has to go.
    prompt.clear();
    addEquation(QStringLiteral("E1"), QStringLiteral("E2"));
    addEquation(QStringLiteral("E2"), QStringLiteral("E1"));
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("E1")), QString());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Recirculation error!")});
}

TEST_F(Expressions, MemoryModeReadsTheColumns)
{
    addVariable(QStringLiteral("X"), 50);
    memory.DataMemory(1, 0) = QStringLiteral("5");
    memory.DataMemory(1, 2) = QStringLiteral("7");
    memory.DataMemory(1, -1) = QStringLiteral("9");
    // With memory mode off the index is dropped together with the name, and the present value 2 is
    // used for any column.
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("X[2]")), QStringLiteral("2"));  // present value
    memory.MemoryModeOn = 1;
    // A column without a stored text, or outside the memory, reads as 0. In "X[2" the missing
    // bracket makes the index run to the end of the text, which still gives column 2.
    const std::pair<const char*, const char*> cases[] = {
        {"X", "5"}, {"X[2]", "7"}, {"X[-1]", "9"}, {"X[3]", "0"}, {"X[40]", "0"}, {"X+X[2]", "12"}, {"X[2", "7"}};
    for (const auto& [text, result] : cases)
        EXPECT_EQ(ev.ValueOfDataString(QString::fromUtf8(text)), QString::fromUtf8(result)) << text;
    ev.PlainColumn = 2;
    EXPECT_EQ(ev.ValueOfDataString(QStringLiteral("X")), QStringLiteral("7"));
}

}  // namespace
}  // namespace kr7
