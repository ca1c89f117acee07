// Test set-up shared by the report tests: settings in a temporary folder, a scripted prompt, a print
// engine with a job started on paper, and reading the recorded page back in page units.
#pragma once

#include "core/testing/joined_lines.h"

#include <optional>

#include "output/print/print_engine.h"

#include "core/settings/settings_parts.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/paths.h"
#include "core/testing/settings_environment.h"
#include "model/project/project_model.h"
#include "model/totalanalysis/total_analys.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::reports_test {

using kr7::testing::environmentIn;

// Copies texts first..last of a shipped language file ("Svenska.cod") into a language table.
inline void copyShippedTexts(Language& target, const QString& file, int first, int last)
{
    struct Folder : LanguageParent {
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return QStringLiteral("kr"); }
        QString LanguageFolder() const override { return kr7::testing::sourcePath(QStringLiteral("data/Language")); }
    } folder;
    Language shipped;
    shipped.setParent(&folder);
    QString name = file;
    ASSERT_EQ(shipped.SetLanguage(name), 2);
    for (int n = first; n <= last; ++n)
        if (!shipped.tableText(n).isEmpty())
            target.setStrings(n, shipped.tableText(n));
}

// A total analysis that writes its figures the Swedish way, at a fixed time.
inline TotalAnalysEnvironment SwedishAnalysisEnvironment()
{
    TotalAnalysEnvironment e;
    e.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    e.clock = [] { return 42500.0; };
    return e;
}

struct PrintFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    kr7::testing::ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    ProjectModel project;

    PrintFixture()
    {
        settings.SelectedPrinter = 0;
        settings.prints().preview = false;
        for (int i = 0; i < 30; ++i)
            settings.setBlanketHeaderVisible(i, 0);
        static const std::pair<int, const char*> texts[] = {
            {1467, "Klimat"}, {895, "CAV-system"}, {896, "VAV-system"}, {2460, "Vattenburen kyla"},
            {2436, "Frånluftssystem"}, {3990, "Självdrag"}, {2457, "Inget ventilationssystem"},
            {2458, "Dim. tilluft "}, {2431, "Version"}, {2470, "Ej ändrad"}, {2560, "Duvoduzariru"}};
        for (const auto& [n, t] : texts)
            settings.Language().setStrings(n, QString::fromUtf8(t));
        project.hvac.Kr_Systemval(1) = 0;
        project.hvac.Kr_Systemval(2) = 0;
        engine.InitPrint();
    }

    const std::vector<PageOp>& ops() { return engine.printer().currentPageOps(); }

    // Device units back to page units of the job; pictures are placed in the printer's own
    // centimetres, without the page scale.
    QRectF pageRect(const QRectF& device, bool scaled = true)
    {
        PrintSurface& s = engine.printer();
        const QPointF o = s.toDevice(0, 0);
        const QPointF u = s.toDevice(1, 1);
        const double kx = (u.x() - o.x()) * (scaled ? double(settings.prints().Scale_X1) : 1.0);
        const double ky = (u.y() - o.y()) * (scaled ? double(settings.prints().Scale_Y1) : 1.0);
        return QRectF((device.left() - o.x()) / kx, (device.top() - o.y()) / ky, device.width() / kx, device.height() / ky);
    }
    // The texts printed, in order.
    QStringList texts()
    {
        QStringList t;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
    // Where a text stands on the page, also when it was broken into lines (consecutive texts that join
    // with blanks into it): the box around its lines, in page units.
    std::optional<QRectF> textRun(const QString& text)
    {
        std::vector<const PageOp*> run;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text)
                run.push_back(&op);
        for (std::size_t i = 0; i < run.size(); ++i) {
            QString joined;
            QRectF box;
            for (std::size_t j = i; j < run.size() && joined.size() < text.size(); ++j) {
                joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + run[j]->text;
                box = box.isNull() ? pageRect(run[j]->rect) : box.united(pageRect(run[j]->rect));
            }
            if (joined == text)
                return box;
        }
        return std::nullopt;
    }
    const PageOp* textOp(const QString& text)
    {
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // The outlines drawn, in page units.
    std::vector<QRectF> outlines()
    {
        std::vector<QRectF> r;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Box)
                r.push_back(pageRect(op.rect.normalized()));
        return r;
    }
};

using kr7::testing::WithLinesJoined;

}  // namespace kr7::reports_test
