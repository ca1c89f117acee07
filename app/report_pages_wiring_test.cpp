// The system, internal-use and schedule pages as the user prints them: File > Print with their page
// kinds ticked.
#include "app/print_wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace kr7::testing {
namespace {

class ReportPagesWiring : public PrintWiredProgram {
protected:
    // Flattens the preview into one list, in page order, with one entry per text operation.
    // QStringList::contains compares whole entries, so a checked string must be the full text of
    // one operation and not a part of a line. With no preview the list is empty, so the callers'
    // isEmpty check catches a print that never opened one.
    QStringList allTexts()
    {
        QStringList t;
        if (!app->printPreview())
            return t;
        for (const PrintPage& page : app->printPreview()->document().pages)
            for (const PageOp& op : page.ops)
                if (op.kind == PageOp::Kind::Text)
                    t << op.text;
        return t;
    }
};

TEST_F(ReportPagesWiring, SystemInternalUseAndSchedulePagesPrintTogether)
{
    // Empty when the variable is unset; the page images at the end are then skipped and only the
    // checks run.
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
    QString language = QString::fromLatin1(file);
    app->settings().Language().SetLanguage(language);
    choose("MNUFile_new1");
    // The count matches the rows filled below, indexes 0 to 2, so the last row is named
    // "Motorvärmare 3", the name looked for in the print.
    app->project().kr.Kr_Antal_ExtraEl = 3;
    for (int i = 0; i < 3; ++i) {
        ExtraElUser& u = app->project().kr.Kr_ExtraEl(i);
        u.Beskriv = QStringLiteral("Motorvärmare %1").arg(i + 1);
        u.Antal = 2;
        u.Drifttid = 1200;
        // Gives the rows types 0, 1 and 2, so three different types go through the same print.
        u.typ = std::int16_t(i);
        u.Data_1 = 1.5f;
        u.Data_2 = 0.8f;
        u.Data_3 = 60;
        u.Effekt = 1.2f;
    }
    app->printEngine().KeepAllPages = 1;
    // A lighting schedule of room type 1 gives the schedule report something to print.
    auto lighting = std::make_shared<Shema>();
    // One interval, its limits in minutes of the day: 480 / 60 is 08:00 and 1440 / 60 is 24:00,
    // with the value 12 between them. The schedule line checked below is built from these three
    // figures.
    lighting->Ntal = 1;
    lighting->Mat(1, 0) = 480;
    lighting->Mat(1, 1) = 12;
    lighting->Mat(2, 0) = 1440;
    ASSERT_TRUE(app->scheduleSet().setLShema(prompt, app->settings().Language(), 1, 1, 1, 1, lighting));
    // Raised only when the project has no room type, so a larger count is kept.
    if (app->project().lv.Ll_Max_rumstyper < 1)
        app->project().lv.Ll_Max_rumstyper = 1;
    printKinds({QStringLiteral("Qption_2"), QStringLiteral("Qption_1"), QStringLiteral("Qption_7"),
                QStringLiteral("Qption_3")});
    const QStringList t = allTexts();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains(T(3336))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(T(2611)));
    // Either text will do, and filter also accepts it inside a longer entry, unlike the contains
    // checks around it.
    EXPECT_TRUE(t.filter(T(2561)).size() + t.filter(T(2562)).size() > 0);
    EXPECT_TRUE(t.contains(T(2573)));
    EXPECT_TRUE(t.contains(T(886)));
    EXPECT_TRUE(t.contains(T(2254) + QStringLiteral(" 08:00") + T(305) + QStringLiteral("24:00") + T(2640) +
                           Format(12.0, QStringLiteral(".00")) + QStringLiteral(" [W/m²]")));
    EXPECT_TRUE(t.contains(QStringLiteral("Motorvärmare 3")));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    if (!dir.isEmpty() && app->printPreview()) {
        const PrintDocument& d = app->printPreview()->document();
        for (int i = 0; i < d.pageCount(); ++i)
            renderPageImage(d, i, 1100).save(
                QDir(dir).filePath(QStringLiteral("report_pages_%1_%2.png").arg(language.left(2)).arg(i)));
    }
    }
}

// A project that separates weekday and holiday only in its hot water still names the day type in the
// system report's title, as the calculation counts that split too.
TEST_F(ReportPagesWiring, SystemTitleNamesTheDayTypeWhenOnlyHotWaterSplitsIt)
{
    choose("MNUFile_new1");
    // Both other day splits are switched off, so a day type in the title can come only from the
    // hot water split.
    app->project().kr.USERDAY = 0;
    app->project().kr.HVACDAY = 0;
    app->project().kr.HotWaterDaySplit = 1;
    printKinds({QStringLiteral("Qption_2")});
    const QStringList t = allTexts();
    ASSERT_FALSE(t.isEmpty());
    // The title and the day type must be one entry: a title of T(3336) alone, as the test above
    // expects, would fail here.
    EXPECT_TRUE(t.contains(T(3336) + QLatin1Char(' ') + T(7563).toLower())) << t.join(u'|').toStdString();
}

}  // namespace
}  // namespace kr7::testing
