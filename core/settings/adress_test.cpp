/*
 * Checks the folder and file table against a fixed program folder, /Prog, which the fixture sets
 * before each test, so every expected path and file name derives from that root. The tests go from
 * the sharing of entries, through the resolution of names and folders, to the two stored copies:
 * the block in the settings file and the values in the registry. Both copies are written from one
 * table and read into a second one, so that a value left over in the first cannot hide a failed
 * read. User questions and messages go to a scripted prompt, whose recorded texts are compared
 * with the expected ones.
 */
#include "core/settings/adress.h"

#include "core/base/errors.h"
#include "core/files/typed_value_file.h"
#include "core/settings/language.h"
#include "core/settings/registry.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Plain fields stand behind both overrides. The table keeps only a pointer to this object, so a
// language changed in the middle of a test counts from the next FileName call.
struct TestAdressParent : AdressParent {
    QString language = QStringLiteral("Svenska");
    QString base;
    QString DefinedLanguage() const override { return language; }
    QString Wsx() const override { return base; }
};

// The parent is declared before the table, so it is destroyed after it and the pointer held by the
// table stays valid throughout.
class AdressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // This folder is only named, not created: resolved folders are compared as texts and need
        // not exist on disk.
        parent.base = dir.filePath("base");
        table.setParent(&parent);
        table.Reset(P);
    }

    QTemporaryDir dir;
    QString P = QStringLiteral("/Prog");
    TestAdressParent parent;
    Adress table;
    testing::ScriptedPrompt prompt;
};

TEST_F(AdressTest, EntriesAreSharedByPropertyAndIndex)
{
    // Comparing the pointers shows that both ways lead to one object; the change of Dir below is
    // then seen through the index as well.
    EXPECT_EQ(table.Climate(), table.AressReg(Adress::ClimateIndex));
    table.Climate()->Dir = "/elsewhere";
    EXPECT_EQ(table.AressReg(4)->Dir, "/elsewhere");

    auto e = std::make_shared<AdressSpec>();
    table.Change(4, e);
    EXPECT_EQ(table.AressReg(4), e);
    EXPECT_EQ(table.Climate(), e);

    auto f = std::make_shared<AdressSpec>();
    // A property set leaves the slot behind: from here the property gives f while slot 4 still
    // holds e from Change.
    table.setClimate(f);
    EXPECT_EQ(table.Climate(), f);
    EXPECT_EQ(table.AressReg(4), e);

    // An empty entry has three outcomes: the slot ignores it, the TypeStart property ignores it,
    // and the Window property takes it and creates a fresh entry at the next get, seen by the
    // default Update of 1.
    table.setAressReg(4, nullptr);
    EXPECT_EQ(table.AressReg(4), e);
    table.setTypeStart1(nullptr);
    EXPECT_NE(table.TypeStart1(), nullptr);
    table.setWindow(nullptr);
    ASSERT_NE(table.Window(), nullptr);
    EXPECT_EQ(table.Window()->Update, 1);

    EXPECT_THROW(table.AressReg(23), SubscriptError);
    EXPECT_THROW(table.Change(-1, e), SubscriptError);
}

TEST_F(AdressTest, NewEntryAndCopy)
{
    AdressSpec fresh;
    EXPECT_EQ(fresh.Dir, QDir::currentPath());
    EXPECT_EQ(fresh.Update, 1);
    // The climate entry has an InfoFilename after Reset (ClimateFiles.kri in the settings block),
    // so the empty one below shows that CopyOf leaves it out.
    auto copy = table.Climate()->CopyOf();
    EXPECT_EQ(copy->FileName, "37416 Stockholm.clm");
    EXPECT_EQ(copy->Dir, "/Prog/Climate");
    EXPECT_EQ(copy->InfoFilename, QString());
    EXPECT_NE(copy, table.Climate());
}

TEST_F(AdressTest, FileNamesWithTheLanguage)
{
    // Blanks around the language are cut before it goes between the brackets: "  Svenska " gives
    // "[Svenska]".
    parent.language = "  Svenska ";
    struct Case { QString kind; QString file; };
    for (const Case& c : {Case{"Window", "Window [Svenska].KRI"}, Case{"Material", "Material [Svenska].KRI"},
                          Case{"HeatPlant", "Data [Svenska].KR7HPData"}, Case{"TypeStart1", "Kontor [Svenska].KR7"},
                          Case{"TypeStart2", "Hyresfast [Svenska].KR7"}, Case{"ProgramIni", "KR7.INI"},
                          Case{"Climate", "37416 Stockholm.clm"}, Case{"Ashrae", "Ashrae_SW.KRI"}})
        EXPECT_EQ(table.FileName(c.kind, prompt), c.file) << c.kind.toStdString();
    // With neither a bracket nor a dot in the name, nothing is kept in front, and the result is
    // just the blank, the language and the extension.
    table.Primenergy()->FileName = "";
    EXPECT_EQ(table.FileName("PrimEnergy", prompt), " [Svenska].KR7");
    EXPECT_TRUE(prompt.messages().isEmpty());

    // Kind names are case-sensitive, and FileName and DirName know different sets: TypeStart3 has
    // a folder but no file name here, while ProgramIni has a file name but no folder.
    for (const QString kind : {"TypeStart3", "Ini", "Schedule", "climate"}) {
        prompt.clear();
        EXPECT_EQ(table.FileName(kind, prompt), QString());
        EXPECT_EQ(prompt.messages(), QStringList{"Not defined name in Class:Adress,Function:FileName,Name:" + kind});
    }
}

TEST_F(AdressTest, FoldersAreResolved)
{
    QDir(dir.path()).mkpath("prog/Reports");
    const QString existing = dir.filePath("prog/Reports");
    // An existing folder is returned as it stands, less its closing separator.
    table.Reports()->Dir = existing + "/";
    EXPECT_EQ(table.DirName("Reports", prompt), existing);

    // The last part is InfoFiles, so two parts are carried over to the base folder; the Project
    // path below, written with backslashes, carries over only its last part.
    table.Ashrae()->Dir = "/Old/Prog/Climate/InfoFiles";
    EXPECT_EQ(table.DirName("Ashrae", prompt), parent.base + "/Climate/InfoFiles");
    table.Project()->Dir = "D:\\Old\\Prog\\Project";
    EXPECT_EQ(table.DirName("Project", prompt), parent.base + "/Project");
    table.Energy()->Dir = "*";
    EXPECT_EQ(table.DirName("Energy", prompt), QString());
    // A missing folder without any separator has no part to look for and gives an empty text,
    // without a message.
    table.Material()->Dir = "nowhere";
    EXPECT_EQ(table.DirName("Material", prompt), QString());
    table.Window()->Dir = "";
    EXPECT_EQ(table.DirName("Window", prompt), QString());

    // PrimEnergy resolves through the folder of the heat plant entry, so changing that entry alone
    // moves both.
    table.HeatPlant()->Dir = existing;
    EXPECT_EQ(table.DirName("PrimEnergy", prompt), table.DirName("HeatPlant", prompt));
    EXPECT_EQ(table.DirName("TypeStart3", prompt), parent.base + "/Prog");
    EXPECT_TRUE(prompt.messages().isEmpty());

    for (const QString kind : {"Schedule", "climate", "ProgramIni"}) {
        prompt.clear();
        EXPECT_EQ(table.DirName(kind, prompt), QString());
        EXPECT_EQ(prompt.messages(), QStringList{"Not defined name in Class:Adress,Function:DirName,Name:" + kind});
    }
}

// The texts of the corrupt-file question.
Language& startTexts()
{
    // Static, because the texts are handed out by reference and must outlive the call. English is
    // chosen each time since the expected question is compared in English.
    static Language language;
    language.SetInitLanguage("English");
    return language;
}

TEST_F(AdressTest, SettingsFileBlock)
{
    TypedValueFile file(prompt, startTexts().startupTexts());
    file.openWrite(dir.filePath("a.ini"));
    QString description = "LAdress";
    EXPECT_EQ(table.filing(file, 1, description), 1);
    const QStringList lines = QString::fromLatin1(file.bytes()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), Adress::FilingLines);
    EXPECT_EQ(lines[0], "AdressClass:\tLAdress");
    EXPECT_EQ(lines.mid(26, 5), (QStringList{"ClimateAdressSpec\tAdressSpecClass:", "Dir\t/Prog/Climate",
                                             "FileName\t37416 Stockholm.clm", "InfoFileName\tClimateFiles.kri",
                                             "Update\t1"}));
    EXPECT_EQ(lines[91], "TySt1_AdrSpec \tAdressSpecClass:");
    EXPECT_EQ(lines[106], "AshraeAdressSpec\tAdressSpecClass:");
    EXPECT_EQ(lines[66], "AshraeAdressSpec\tAdressSpecClass:");

    // Read back into a table whose Ashrae and AverageYear differ in the file.
    QByteArray bytes = file.bytes();
    // The file name is part of the search text because the Ashrae section has the same folder;
    // matching on Dir alone would change both.
    bytes.replace("Dir\t/Prog/Climate/InfoFiles\r\nFileName\tAverageYear_SW.KRI",
                  "Dir\t/Other/Average\r\nFileName\tAverageYear_SW.KRI");
    Adress other;
    other.Reset("/Else");
    // TypeStart3 has no section in the block, so reading must leave this folder alone.
    other.TypeStart3()->Dir = "/kept";
    TypedValueFile in(prompt, startTexts().startupTexts());
    in.openReadBytes(bytes);
    QString read;
    EXPECT_EQ(other.filing(in, 2, read), 1);
    EXPECT_EQ(read, "LAdress");
    EXPECT_EQ(other.Ashrae()->Dir, "/Prog/Climate/InfoFiles");
    EXPECT_EQ(other.AverageYear()->Dir, "/Other/Average");
    EXPECT_EQ(other.Climate()->InfoFilename, "ClimateFiles.kri");
    EXPECT_EQ(other.TypeStart3()->Dir, "/kept");
    EXPECT_TRUE(in.atEnd());
}

TEST_F(AdressTest, ShortBlockStopsWithTheAnswer)
{
    TypedValueFile file(prompt, startTexts().startupTexts());
    file.openWrite(dir.filePath("a.ini"));
    QString description = "LAdress";
    table.filing(file, 1, description);
    // Cutting before the climate section leaves the heading and five whole sections.
    const QByteArray bytes = file.bytes().left(file.bytes().indexOf("ClimateAdressSpec"));

    Adress other;
    other.Reset("/Else");
    TypedValueFile in(prompt, startTexts().startupTexts());
    in.openReadBytes(bytes);
    prompt.answer(Answer::No);
    QString read;
    EXPECT_EQ(other.filing(in, 2, read), 7);
    EXPECT_EQ(prompt.messages(), QStringList{"Corrupt inifile. Do you whant to recreate it?"});
    // Sections read before the stop stay in the table, and later ones keep their former values:
    // Reports comes from the file, Climate from Reset.
    EXPECT_EQ(other.Reports()->Dir, "/Prog/Reports");
    EXPECT_EQ(other.Climate()->Dir, "/Else/Climate");
}

TEST_F(AdressTest, RegistryCopySavesThePrimaryEnergyEntryUnderTheHeatPlantPrefix)
{
    Registry registry(dir.filePath("reg"));
    table.HeatPlant()->Dir = "/heat";
    table.Primenergy()->Dir = "/prim";
    table.Primenergy()->Update = 0;
    table.Transfer_One_FromTo_Reg("Save", registry, prompt);
    const QString key = Registry::programKey();
    // The second entry under one prefix writes over the first.
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "HeatPlant_Dir"), QString("/prim"));
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "HeatPlant_Update"), 0);
    EXPECT_FALSE(registry.valueNames(RegRoot::CurrentUser, key).contains("PrimEnergy_Dir"));
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "Climate_Filename"), QString("37416 Stockholm.clm"));
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "Climate_Update"), 1);
    // Two of the 22 stored entries share the HeatPlant prefix, which leaves 21 prefixes of four
    // values, 84 in all.
    EXPECT_EQ(registry.valueNames(RegRoot::CurrentUser, key).size(), 21 * 4);

    Adress other;
    other.Transfer_One_FromTo_Reg("Read", registry, prompt);
    EXPECT_EQ(other.HeatPlant()->Dir, "/prim");
    EXPECT_EQ(other.Primenergy()->Dir, "/prim");
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7
