#include "input/geometry/fasade_spec.h"

#include "core/testing/locale_numbers.h"
#include "input/geometry/geometry_dialogs.h"
#include "input/construction/construct_spec.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "project/geometry/kr7_arch_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace kr7 {
namespace {

class FasadeSpecTest : public ::testing::Test {
protected:
    explicit FasadeSpecTest(const char* language = "Svenska.cod") : lang(QString::fromLatin1(language)), arch(&lang.texts())
    {
        envelope::BuildingValues building;
        for (int d = 0; d <= 3; ++d) {
            building.Kr_Wall(d, 0) = 100;
            building.Kr_Wall(d, 1) = 0.02f;
            building.Kr_Wall(d, 2) = 0.2f;
            building.Kr_Window(d, 0) = 10;
            building.Kr_Window(d, 2) = 1.2f;
        }
        for (int i = 0; i <= 2; ++i)
            building.Bl_Wall(i) = 1;
        building.Bl_Window(1) = 1;
        building.Kr_Roof(0) = 100;
        building.Kr_Roof(2) = 0.1f;
        building.Kr_Base(0) = 100;
        building.Kr_Base(2) = 0.2f;
        std::int32_t started = 0;
        geometry::GeometryModel editor;
        arch.NewSet(building, started, editor, prompt);
        for (int n = 1; n <= arch.FasadeDataNr(); ++n)
            if (arch.FasadeData(n).MenuType == 1 && wall == 0)
                wall = n;
    }
    std::unique_ptr<FasadeSpec> open()
    {
        auto w = std::make_unique<FasadeSpec>(arch.lists(), 1, wall, prompt, lang.texts());
        w->show();
        return w;
    }
    template <typename W>
    W* find(QWidget& w, const QString& name)
    {
        W* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    testing::ShippedLanguage lang;
    kr7::testing::ScriptedPrompt prompt;
    geometry::KR7ArchFile arch;
    int wall = 0;
};

TEST_F(FasadeSpecTest, StoreWritesTheDescriptionAndCancelLeavesIt)
{
    ASSERT_GT(wall, 0);
    const QString before = arch.FasadeData(wall).Name;
    {
        auto w = open();
        EXPECT_EQ(w->IndexToEdit(), wall);
        find<QLineEdit>(*w, QStringLiteral("Namn"))->setText(QStringLiteral("Fasad med fönster"));
        w->reject();
    }
    EXPECT_EQ(arch.FasadeData(wall).Name, before);

    auto w = open();
    find<QLineEdit>(*w, QStringLiteral("Namn"))->setText(QStringLiteral("Fasad med fönster"));
    find<QRadioButton>(*w, QStringLiteral("TempType_2"))->setChecked(true);
    find<QLineEdit>(*w, QStringLiteral("Temperatur"))->setText(QStringLiteral("abc"));
    EXPECT_FALSE(w->StorIt_Click());
    EXPECT_EQ(arch.FasadeData(wall).Name, before);
    ASSERT_EQ(prompt.messages().size(), 1);
    find<QLineEdit>(*w, QStringLiteral("Temperatur"))->setText(QStringLiteral("12,5"));
    find<QPushButton>(*w, QStringLiteral("store"))->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(arch.FasadeData(wall).Name, QStringLiteral("Fasad med fönster"));
    EXPECT_EQ(arch.FasadeData(wall).TempType, 2);
    EXPECT_FLOAT_EQ(arch.FasadeData(wall).Temp, 12.5f);
}

// A fixed temperature is any temperature and a zone any whole number that is not negative; OK stores
// the temperature as typed.
TEST_F(FasadeSpecTest, AnyFixedTemperatureIsStored)
{
    auto w = open();
    find<QRadioButton>(*w, QStringLiteral("TempType_2"))->setChecked(true);
    find<QLineEdit>(*w, QStringLiteral("Temperatur"))->setText(testing::TypedNumber(-80));
    find<QPushButton>(*w, QStringLiteral("store"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(arch.FasadeData(wall).Temp, -80.0f);
}

// The number boxes refuse a number beyond a Single, beyond every number, no number and a letter, naming
// the box, and store nothing; the part count takes 1 to 255 parts, and a count that is no number or below
// one part is refused with every part kept.
TEST_F(FasadeSpecTest, EveryNumberBoxRefusesWhatIsNoValueAndThePartCountStaysInItsRange)
{
    // The form factor is shown for no menu type (its frame goes whenever one is chosen).
    for (const char* box : {"Temperatur", "zone", "ConstructPart"}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(box) + " " + bad);
            prompt.clear();
            envelope::FasadeData before = arch.FasadeData(wall);
            auto w = open();
            // The temperature and the zone are offered for an advanced surface, the value for a part
            // given by its area.
            find<QRadioButton>(*w, QStringLiteral("MenuType_3"))->click();
            find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"))->setCurrentRow(0);
            find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_2"))->click();
            QLineEdit* field = find<QLineEdit>(*w, QString::fromLatin1(box));
            ASSERT_TRUE(field->isVisibleTo(w.get()));
            const QString shown = field->text();
            field->setText(QString::fromLatin1(bad));
            emit field->textEdited(field->text());
            EXPECT_FALSE(w->StorIt_Click());
            ASSERT_EQ(prompt.messages().size(), 1);
            EXPECT_EQ(field->text(), shown);
            EXPECT_EQ(arch.FasadeData(wall).Temp, before.Temp);
            EXPECT_EQ(arch.FasadeData(wall).TempFromZone, before.TempFromZone);
            EXPECT_EQ(arch.FasadeData(wall).FormFactor, before.FormFactor);
            EXPECT_EQ(arch.FasadeData(wall).ConstructPart(1), before.ConstructPart(1));
            EXPECT_EQ(arch.FasadeData(wall).MenuType, before.MenuType);
        }
    }
    // The description is given three parts first; a count that is no number, or below one part, is said
    // and leaves all three (parts 2 and 3 were dropped before); a number is read as its user types it,
    // and a count with decimals is the nearest whole count (halves to the even one).
    const struct {
        QString typed;
        int parts;
        bool refused;
    } counts[] = {{QStringLiteral("300"), 255, false}, {QStringLiteral("1e40"), 255, false},
                  {QStringLiteral("1e400"), 3, true},  {QStringLiteral("0"), 3, true},
                  {QStringLiteral("-4"), 3, true},     {QStringLiteral("NaN"), 3, true},
                  {QStringLiteral("x"), 3, true},      {QStringLiteral("2"), 2, false},
                  {testing::TypedNumber(12.5), 12, false}, {testing::TypedNumber(2.7), 3, false}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.typed.toStdString());
        auto w = open();
        QLineEdit* count = find<QLineEdit>(*w, QStringLiteral("ConstructNr"));
        count->setText(QStringLiteral("3"));
        emit count->editingFinished();
        ASSERT_EQ(w->working().mvarConstructNrT, 3);
        QListWidget* list = find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"));
        const auto lines = [list] {
            QStringList l;
            for (int k = 0; k < list->count(); ++k)
                l << list->item(k)->text();
            return l;
        };
        const QStringList before = lines();
        const auto parts = [&w] {
            std::vector<std::tuple<int, int, float>> p;
            for (int k = 1; k <= 3; ++k)
                p.emplace_back(w->working().mvarConstructRefT(k), w->working().mvarConstructMeasureTypeT(k),
                               w->working().mvarConstructPartT(k));
            return p;
        };
        const auto partsBefore = parts();
        prompt.clear();
        count->setText(c.typed);
        emit count->editingFinished();
        EXPECT_EQ(w->working().mvarConstructNrT, c.parts);
        EXPECT_EQ(find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"))->count(), c.parts);
        EXPECT_EQ(prompt.messages().size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(count->text(), QStringLiteral("3"));
            EXPECT_EQ(lines(), before);
            EXPECT_EQ(parts(), partsBefore);
        }
    }
}

TEST_F(FasadeSpecTest, PartsAreAddedWithTheirMeasureAndDeleted)
{
    auto w = open();
    const int parts = arch.FasadeData(wall).ConstructNr;
    find<QPushButton>(*w, QStringLiteral("AddConstructpart"))->click();
    find<QComboBox>(*w, QStringLiteral("ValLista"))->setCurrentIndex(0);
    find<QLineEdit>(*w, QStringLiteral("ConstructPart"))->setText(kr7::testing::InLocale("1.5"));
    EXPECT_FALSE(w->SelParOk_Click());  // a share above 1
    find<QLineEdit>(*w, QStringLiteral("ConstructPart"))->setText(kr7::testing::InLocale("0.3"));
    EXPECT_TRUE(w->SelParOk_Click());
    EXPECT_EQ(w->working().mvarConstructNrT, parts + 1);
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, parts);  // nothing stored yet
    // The shares of the wall and its windows already make up the whole surface: asked, stored anyway.
    prompt.answer(Answer::No);
    EXPECT_TRUE(w->StorIt_Click());
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4057));
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, parts + 1);
    EXPECT_FLOAT_EQ(arch.FasadeData(wall).ConstructPart(parts + 1), 0.3f);
    EXPECT_EQ(arch.FasadeData(wall).ConstructMeasureType(parts + 1), 1);
    find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"))->setCurrentRow(parts);
    prompt.answer(Answer::No);
    find<QPushButton>(*w, QStringLiteral("DelConstructpart"))->click();
    EXPECT_EQ(w->working().mvarConstructNrT, parts + 1);
    // The question: its text, the name of the part's construction and the end of the question.
    const int ref = w->working().mvarConstructRefT(parts + 1);
    EXPECT_EQ(prompt.messages().back(),
              lang.texts().Strings(4048) + arch.Construct(ref).Name + lang.texts().Strings(4049));
    prompt.answer(Answer::Yes);
    find<QPushButton>(*w, QStringLiteral("DelConstructpart"))->click();
    EXPECT_EQ(w->working().mvarConstructNrT, parts);
}

// A part added takes the measure type and the value shown, those of the part clicked last.
TEST_F(FasadeSpecTest, APartAddedTakesTheMeasureAndValueOfThePartClickedLast)
{
    auto w = open();
    const int parts = w->working().mvarConstructNrT;
    ASSERT_GE(parts, 2);
    auto* list = find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"));
    list->setCurrentRow(1);
    find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_2"))->click();
    find<QLineEdit>(*w, QStringLiteral("ConstructPart"))->setText(QStringLiteral("4"));
    find<QPushButton>(*w, QStringLiteral("AddConstructpart"))->click();
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_2"))->isChecked());
    find<QComboBox>(*w, QStringLiteral("ValLista"))->setCurrentIndex(0);
    EXPECT_TRUE(w->SelParOk_Click());
    ASSERT_EQ(w->working().mvarConstructNrT, parts + 1);
    EXPECT_EQ(w->working().mvarConstructMeasureTypeT(parts + 1), 2);
    EXPECT_FLOAT_EQ(w->working().mvarConstructPartT(parts + 1), 4.0f);
}

TEST_F(FasadeSpecTest, TheMenuTypeDecidesWhichTemperatureTheSurfaceFaces)
{
    auto w = open();
    QWidget* temperature = find<QWidget>(*w, QStringLiteral("TemperaturFrame"));
    // A wall faces the outdoor air damped by itself: no temperature to choose.
    EXPECT_TRUE(temperature->isHidden());
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("TempType_0"))->isChecked());
    EXPECT_TRUE(find<QWidget>(*w, QStringLiteral("FormFactorFrame"))->isHidden());
    // A slab on the ground lies on its fixed temperature, which is the only one.
    find<QRadioButton>(*w, QStringLiteral("MenuType_2"))->click();
    EXPECT_FALSE(temperature->isHidden());
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("TempType_2"))->isChecked());
    EXPECT_FALSE(find<QRadioButton>(*w, QStringLiteral("TempType_3"))->isEnabled());
    // An advanced surface may face any of them.
    find<QRadioButton>(*w, QStringLiteral("MenuType_3"))->click();
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("TempType_3"))->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("TempType_2"))->isChecked());
    // No type offers the form factor, a roof neither.
    find<QRadioButton>(*w, QStringLiteral("MenuType_0"))->click();
    EXPECT_TRUE(find<QWidget>(*w, QStringLiteral("FormFactorFrame"))->isHidden());
    EXPECT_TRUE(temperature->isHidden());
}

TEST_F(FasadeSpecTest, StoringAsksAboutPartsThatCannotAddUp)
{
    auto w = open();
    QLineEdit* count = find<QLineEdit>(*w, QStringLiteral("ConstructNr"));
    // The part count is kept between 1 and 255 (a count below 1 is refused and the parts held stay); the
    // new parts take the rest of the area.
    const int held = w->working().mvarConstructNrT;
    count->setText(QStringLiteral("0"));
    w->ConstructNr_Change();
    EXPECT_EQ(w->working().mvarConstructNrT, held);
    count->setText(QStringLiteral("300"));
    w->ConstructNr_Change();
    EXPECT_EQ(w->working().mvarConstructNrT, 255);
    count->setText(QStringLiteral("3"));
    w->ConstructNr_Change();
    ASSERT_EQ(w->working().mvarConstructNrT, 3);
    for (int k = 0; k < 3; ++k) {
        find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"))->setCurrentRow(k);
        find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_0"))->click();
    }
    const int before = arch.FasadeData(wall).ConstructNr;
    // Three parts that all take the rest of the area: the user goes back (Yes) or stores anyway (No).
    prompt.answer(Answer::Yes);
    EXPECT_FALSE(w->StorIt_Click());
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4054));
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, before);
    prompt.answer(Answer::No);
    EXPECT_TRUE(w->StorIt_Click());
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, 3);

    // Shares of 0.6 and 0.5 come to more than the whole surface; the count of items is not a share.
    QListWidget* parts = find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"));
    QLineEdit* value = find<QLineEdit>(*w, QStringLiteral("ConstructPart"));
    const double values[3] = {0.6, 0.5, 7};
    for (int k = 0; k < 3; ++k) {
        parts->setCurrentRow(k);
        find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_%1").arg(k < 2 ? 1 : 3))->click();
        EXPECT_FALSE(value->isHidden());
        value->setText(QLocale().toString(values[k]));
        emit value->textEdited(value->text());
    }
    EXPECT_FLOAT_EQ(w->working().mvarConstructPartT(2), 0.5f);
    EXPECT_EQ(find<QLabel>(*w, QStringLiteral("SumPart"))->text(), QLocale().toString(8.1));
    EXPECT_TRUE(parts->item(1)->text().endsWith(lang.texts().Strings(4045) + QLocale().toString(0.5) + QLatin1Char(')')));
    EXPECT_TRUE(parts->item(2)->text().endsWith(QStringLiteral("'(7") + lang.texts().Strings(4047)));
    prompt.answer(Answer::Yes);
    EXPECT_FALSE(w->StorIt_Click());
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4057));
    // The rest of the area needs no value.
    find<QRadioButton>(*w, QStringLiteral("ConstructMeasureType_0"))->click();
    EXPECT_TRUE(value->isHidden());
}

TEST_F(FasadeSpecTest, ChangesToTheShownDescriptionAreKeptOnlyWhenTheUserSaysSo)
{
    auto w = open();
    w->AddFasade_Click();  // a second wall description, now shown
    const int second = w->IndexToEdit();
    ASSERT_NE(second, wall);
    QComboBox* list = find<QComboBox>(*w, QStringLiteral("DataLista"));
    const int firstPosition = list->findText(arch.FasadeData(wall).Name);
    const int secondPosition = list->currentIndex();
    QLineEdit* name = find<QLineEdit>(*w, QStringLiteral("Namn"));
    name->setText(QStringLiteral("Ändrad"));
    prompt.answer(Answer::No);
    w->DataLista_Click(firstPosition);
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4042));
    EXPECT_NE(arch.FasadeData(second).Name, QStringLiteral("Ändrad"));
    EXPECT_EQ(w->IndexToEdit(), wall);
    name->setText(QStringLiteral("Ändrad"));
    prompt.answer(Answer::Yes);
    w->DataLista_Click(secondPosition);
    EXPECT_EQ(arch.FasadeData(wall).Name, QStringLiteral("Ändrad"));
    EXPECT_EQ(w->IndexToEdit(), second);
    // Nothing changed: nothing asked.
    const auto asked = prompt.messages().size();
    w->DataLista_Click(firstPosition);
    EXPECT_EQ(prompt.messages().size(), asked);
}

// Opened without a description to show, the window still asks before an edit of the one chosen since is
// left for another: without the question the edit would be lost unseen.
TEST_F(FasadeSpecTest, OpenedWithoutADescriptionAnEditIsStillAskedAbout)
{
    auto w = std::make_unique<FasadeSpec>(arch.lists(), 1, 0, prompt, lang.texts());
    w->show();
    w->AddFasade_Click();
    const int second = w->IndexToEdit();
    QComboBox* list = find<QComboBox>(*w, QStringLiteral("DataLista"));
    const int firstPosition = list->findText(arch.FasadeData(wall).Name);
    ASSERT_GE(firstPosition, 0);
    w->DataLista_Click(firstPosition);
    find<QLineEdit>(*w, QStringLiteral("Namn"))->setText(QStringLiteral("Ändrad"));
    prompt.answer(Answer::Yes);
    w->DataLista_Click(list->findText(arch.FasadeData(second).Name));
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4042));
    EXPECT_EQ(arch.FasadeData(wall).Name, QStringLiteral("Ändrad"));
}

TEST_F(FasadeSpecTest, ADescriptionInUseStaysAndAnotherGoesWithTheReferencesFollowing)
{
    auto w = open();
    w->AddFasade_Click();
    const int added = w->IndexToEdit();
    const int last = arch.FasadeDataNr();
    ASSERT_EQ(added, last);
    // A body on the description shown first and a body on the one after it.
    std::vector<int> deleted;
    w->setReferences([this](int nr) { return nr == wall ? 2 : 0; }, [&](int nr) { deleted.push_back(nr); });
    QComboBox* list = find<QComboBox>(*w, QStringLiteral("DataLista"));
    w->DataLista_Click(list->findText(arch.FasadeData(wall).Name));
    find<QPushButton>(*w, QStringLiteral("DelFasade"))->click();
    EXPECT_EQ(prompt.messages().back(), lang.texts().Strings(4559).arg(arch.FasadeData(wall).Name).arg(2));
    EXPECT_EQ(arch.FasadeDataNr(), last);
    w->DataLista_Click(list->findText(arch.FasadeData(added).Name));
    prompt.answer(Answer::No);
    find<QPushButton>(*w, QStringLiteral("DelFasade"))->click();
    EXPECT_EQ(arch.FasadeDataNr(), last);
    prompt.answer(Answer::Yes);
    find<QPushButton>(*w, QStringLiteral("DelFasade"))->click();
    EXPECT_EQ(arch.FasadeDataNr(), last - 1);
    EXPECT_EQ(deleted, std::vector<int>{added});
    EXPECT_GT(w->IndexToEdit(), 0);  // the last one left is shown

    // References follow the descriptions that moved down; the roof and base name theirs directly.
    EXPECT_EQ(geometry::ReferenceAfterDeletion(0, 3, 2), 2);
    EXPECT_EQ(geometry::ReferenceAfterDeletion(0, 2, 2), 2);
    EXPECT_EQ(geometry::ReferenceAfterDeletion(1, 7, 2), 6);  // description 3 becomes 2
    EXPECT_EQ(geometry::ReferenceAfterDeletion(1, 6, 2), 6);  // description 2 itself stays
    EXPECT_EQ(geometry::ReferenceAfterDeletion(3, 1, 2), 1);  // "as side 1" is no description
}

// After deleting description n the entry at position n - 1 is shown when n is below the number of entries
// left, otherwise the last one.
TEST_F(FasadeSpecTest, AfterADeletionTheEntryBelowTheDeletedNumberIsShown)
{
    auto w = open();
    for (int i = 0; i < 6; ++i)
        w->AddFasade_Click();
    QComboBox* list = find<QComboBox>(*w, QStringLiteral("DataLista"));
    auto listedNumber = [&](int position) {
        int seen = -1;
        for (int k = 1; k <= arch.FasadeDataNr(); ++k)
            if (arch.FasadeData(k).MenuType == 1 && ++seen == position)
                return k;
        return 0;
    };
    for (int position : {list->count() - 1, 1}) {
        const int n = listedNumber(position);
        ASSERT_GT(n, 0);
        w->DataLista_Click(position);
        prompt.answer(Answer::Yes);
        find<QPushButton>(*w, QStringLiteral("DelFasade"))->click();
        const int listed = list->count();
        SCOPED_TRACE(n);
        EXPECT_EQ(list->currentIndex(), n < listed ? n - 1 : listed - 1);
        EXPECT_EQ(w->IndexToEdit(), listedNumber(list->currentIndex()));
    }
}

TEST_F(FasadeSpecTest, WithoutADescriptionOfTheTypeTheWindowSaysSoAndCloses)
{
    FasadeSpec w(arch.lists(), 3, 0, prompt, lang.texts());
    w.show();
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("NoData"))->isHidden());
    EXPECT_TRUE(find<QWidget>(w, QStringLiteral("StorIt"))->isHidden());
    EXPECT_EQ(find<QPushButton>(w, QStringLiteral("AddFasade"))->text(),
              lang.texts().Strings(4012) + QLatin1Char(' ') + lang.texts().Strings(4040));
    find<QPushButton>(w, QStringLiteral("ex"))->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FasadeSpecTest, TheConstructionOfAPartIsEditedInTheConstructionWindow)
{
    auto w = open();
    int opened = 0;
    int shown = 0;
    w->setExecDialog([&](QDialog& d) {
        ++opened;
        if (auto* spec = dynamic_cast<ConstructSpec*>(&d))
            shown = spec->IndexToEdit;
        return int(QDialog::Rejected);
    });
    QComboBox* constructions = find<QComboBox>(*w, QStringLiteral("ValLista"));
    constructions->setCurrentIndex(1);
    find<QPushButton>(*w, QStringLiteral("Change"))->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shown, 2);
    // A new construction is made for a new part and opened at once.
    const int before = arch.ConstructNr();
    find<QPushButton>(*w, QStringLiteral("AddConstructpart"))->click();
    QPushButton* create = find<QPushButton>(*w, QStringLiteral("NewConsruct"));
    EXPECT_FALSE(create->isHidden());
    create->click();
    EXPECT_EQ(arch.ConstructNr(), before + 1);
    EXPECT_EQ(shown, before + 1);
    EXPECT_EQ(constructions->count(), before + 1);
    EXPECT_EQ(constructions->currentIndex(), before);
    EXPECT_TRUE(create->isHidden());
}

// Saving a description and leaving with Avbryt keeps the body's surfaces as they were.
TEST_F(FasadeSpecTest, SavingWithoutGoingBackLeavesTheBodysSurfaceAlone)
{
    geometry::CubeClass body;
    int saved = 0;
    BuildPart part(body, prompt, lang.texts(), &arch.lists(), [&](QDialog& d) {
        auto* spec = dynamic_cast<FasadeSpec*>(&d);
        spec->findChild<QPushButton*>(QStringLiteral("AddFasade"))->click();
        saved = spec->IndexToEdit();
        EXPECT_TRUE(spec->StorIt_Click());
        return int(QDialog::Rejected);
    });
    auto* list2 = part.findChild<QComboBox*>(QStringLiteral("SelFasade_2"));
    const int before = list2->currentIndex();
    const int reference = part.working().FasadDataRef[2];
    part.Change_Click(2);
    ASSERT_GT(saved, 0);
    EXPECT_GT(arch.lists().FasadeDataNr(), 0);
    EXPECT_EQ(list2->currentIndex(), before);
    EXPECT_EQ(part.working().FasadDataRef[2], reference);
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(body.WallFasadNr(2), 4);
}

TEST_F(FasadeSpecTest, TheBodyDialogChoosesASurfaceDescription)
{
    geometry::CubeClass body;
    int chosen = 0;
    BuildPart part(body, prompt, lang.texts(), &arch.lists(), [&](QDialog& d) {
        auto* spec = dynamic_cast<FasadeSpec*>(&d);
        // A new wall description, stored and taken for the surface.
        spec->findChild<QPushButton*>(QStringLiteral("AddFasade"))->click();
        chosen = spec->IndexToEdit();
        spec->store_Click();
        return spec->result();
    });
    part.Change_Click(2);
    ASSERT_GT(chosen, 0);
    // The stored description is chosen for facade 2 and marked; the unchanged facades are not.
    auto* list2 = part.findChild<QComboBox*>(QStringLiteral("SelFasade_2"));
    EXPECT_EQ(list2->currentIndex(), chosen + 3);
    EXPECT_EQ(list2->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(part.findChild<QComboBox*>(QStringLiteral("SelFasade_1"))->palette().color(QPalette::Base),
              QColor(255, 255, 255));
    EXPECT_FALSE(part.findChild<QWidget*>(QStringLiteral("ChangeOBS"))->isHidden());
    EXPECT_EQ(part.working().FasadDataRef[2], chosen + 4);
    EXPECT_EQ(arch.FasadeData(chosen).MenuType, 1);
    EXPECT_EQ(body.WallFasadNr(2), 4);  // not before OK
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(body.WallFasadNr(2), chosen);
    part.show();
    const QStringList unbound = testing::UnboundTexts(part, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(part, QStringLiteral("build_part_surfaces_sv"));
}

TEST_F(FasadeSpecTest, EveryVisibleTextIsALanguageTextInSwedish)
{
    auto w = open();
    const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*w, QStringLiteral("fasade_spec_sv"));
}

class FasadeSpecEnglishTest : public FasadeSpecTest {
protected:
    FasadeSpecEnglishTest() : FasadeSpecTest("English.cod") {}
};

TEST_F(FasadeSpecEnglishTest, EveryVisibleTextIsALanguageTextInEnglish)
{
    auto w = open();
    const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*w, QStringLiteral("fasade_spec_en"));
}

}  // namespace
}  // namespace kr7
