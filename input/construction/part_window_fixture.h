// The construction window of a small building, for the tests of the windows of its parts: four facades
// of 100 m² with 10 m² of windows each, a roof of 200 m², 800 m² of floor; the project's stores and the
// change texts are counted.
#pragma once

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace kr7::testing {

struct PartWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ProjectModel project;
    ScriptedPrompt prompt;
    int stored = 0;
    QString origin;
    bool verify = true;
    int reflections = 111;
    int calculators = 0;
    // The solar-shading window's OKs that changed a parameter.
    int shadingChanges = 0;
    // The climate's 20 % and 80 % day temperatures of the last calculation (-999: none yet).
    std::pair<float, float> shadeLimits{-999.0f, -999.0f};
    std::unique_ptr<Bygg_kon> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        auto& b = project.building;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100, b.Kr_Wall(f, 1) = 0.02f, b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_Window(f, 0) = 10, b.Kr_Window(f, 1) = 0.6f, b.Kr_Window(f, 2) = 1.2f, b.Kr_Window(f, 3) = 80;
        }
        for (int i = 0; i <= 2; ++i)
            b.Bl_Wall(i) = 1, b.Bl_Window(i) = 1;
        b.Kr_Roof(0) = 200, b.Kr_Roof(2) = 0.15f;
        b.Kr_Totalyta = 800, b.Kr_VOLYM = 2160;
        project.kr.Pl_NoSimp = 1;
        project.kr.Pl_stdkomp(0) = 1, project.kr.Pl_stdkomp(1) = 1;
        ByggKonHooks hooks;
        hooks.stored = [this](const QString& o) {
            ++stored;
            origin = o;
        };
        hooks.verifyChanges = [this] { return verify; };
        hooks.reflectionVariants = [this] { return reflections; };
        hooks.startCalculator = [this] { ++calculators; };
        hooks.shadeLimitTemps = [this] { return shadeLimits; };
        hooks.shadingChanged = [this] { ++shadingChanges; };
        window = std::make_unique<Bygg_kon>(project, prompt, swedish.texts(), hooks);
        window->Show();
    }
    QString text(int n) const { return swedish.texts().Strings(n); }
    ConstructionWorkingCopy& copy() { return window->workingCopy(); }

    // Opens the part's window with the construction window's button.
    QDialog* open(const char* button, const char* name)
    {
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        // A window closed before is gone once the events have run.
        for (auto* part : window->findChildren<QDialog*>(QString::fromLatin1(name)))
            if (part->isVisible())
                return part;
        ADD_FAILURE() << name << " is not open";
        return nullptr;
    }
    template <typename W = QLineEdit>
    static W* in(QWidget* part, const QString& name)
    {
        W* w = part->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Types into a box of the part's window and leaves it.
    static void type(QWidget* part, const QString& name, const QString& t)
    {
        QLineEdit* box = in(part, name);
        box->setText(t);
        emit box->editingFinished();
    }
    static void click(QWidget* part, const QString& name) { in<QAbstractButton>(part, name)->click(); }
    void okConstruction() { window->findChild<QPushButton*>(QStringLiteral("Ok"))->click(); }

    // The part's window in each language: every text from the language, the caption, a small screen;
    // make(texts) makes the window, look(window) changes what it shows for a second picture.
    template <typename Make, typename Look>
    void showsOneLanguage(const QString& name, int caption, Make make, Look look)
    {
        for (const char* file : {"Svenska.cod", "English.cod"}) {
            ShippedLanguage language(QString::fromLatin1(file));
            ASSERT_TRUE(language.loaded()) << file;
            auto w = make(language.texts());
            w->show();
            QApplication::processEvents();
            const QStringList unbound = UnboundTexts(*w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
            if (caption != 0) {  // 0: a window without caption
                EXPECT_EQ(w->windowTitle(), language.texts().Strings(caption));
            }
            EXPECT_LE(w->minimumSizeHint().width(), 1366) << file;
            EXPECT_LE(w->minimumSizeHint().height(), 700) << file;
            const QString shot = name + QLatin1Char('_') + QString::fromLatin1(file).left(2);
            SaveScreenshot(*w, shot);
            look(*w);
            SaveScreenshot(*w, shot + QStringLiteral("_each"));
        }
    }
};

}  // namespace kr7::testing
