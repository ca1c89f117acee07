// The started program with the measure editor reached as the user reaches it: "Totalanalys", then
// "Lägg till" or "Ändra" on a measure of the list.
#pragma once

#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"

#include "core/settings/language.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "project/services/project_sections.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace kr7::testing {

class MeasureEditorProgram : public LanguageChoosingProgram {
protected:
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    void language(const char* file)
    {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
    }

    // The total-analysis window from its menu entry, on an analysis of the named measures.
    TotalAnalys& window(const QStringList& names = {})
    {
        SetNamedMeasures(analysis(), names);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // The window of a new project in Swedish, on an analysis of the named measures.
    TotalAnalys& newWindow(const QStringList& names)
    {
        language("Svenska.cod");
        choose("MNUFile_new1");
        return window(names);
    }

    // "Lägg till": a new measure in the editor.
    TotalAnalysÅtgärd& add(TotalAnalys& w)
    {
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        EXPECT_TRUE(e && e->isVisible());
        return *e;
    }

    // A measure of the list, opened with "Ändra".
    TotalAnalysÅtgärd& edit(TotalAnalys& w, int row)
    {
        control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(row);
        control<QPushButton>(w, QStringLiteral("Edit"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        EXPECT_TRUE(e && e->isVisible());
        return *e;
    }

    // A number text of the editor in the user's decimal sign.
    static QString local(const char* text)
    {
        return QString::fromUtf8(text).replace(u'.', QLocale::system().decimalPoint());
    }
};

}  // namespace kr7::testing
