// The tests of the construction windows of the single parts: a project with a simple building, the
// open construction window on it, and helpers to find, type into and click the controls of a window.
#pragma once

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace kr7::testing {

struct PartWindowTest : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ProjectModel project;
    ScriptedPrompt prompt;
    int stored = 0;
    int calculators = 0;
    QString origin;
    std::unique_ptr<Bygg_kon> construction;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        auto& b = project.building;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100, b.Kr_Wall(f, 1) = 0.02f, b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_PortArea(f) = 2, b.Kr_PortUVal(f) = 1;
        }
        b.Kr_Roof(0) = 200, b.Kr_Roof(1) = 0.02f, b.Kr_Roof(2) = 0.15f, b.Kr_Roof(3) = 4, b.Kr_Roof(4) = 90;
        b.Kr_Roof(5) = 0.6f, b.Kr_Roof(6) = 1.2f;
        b.Kr_Floor(0) = 200, b.Kr_Floor(1) = 0.05f, b.Kr_Floor(3) = 4;
        b.Kr_Totalyta = 800, b.Kr_VOLYM = 2160;
        b.Kr_Leaking = 0.1f, b.Kr_Leaking2 = 0.3f;
        b.Lv_MaxStoreEffekt = 500000;
        project.kr.Kr_Roofdeep = 0.2f;
        ByggKonHooks hooks;
        hooks.startCalculator = [this] { ++calculators; };
        hooks.stored = [this](const QString& o) {
            ++stored;
            origin = o;
        };
        construction = std::make_unique<Bygg_kon>(project, prompt, swedish.texts(), hooks);
        construction->Show();
    }
    // Opens a part window from the construction window's button of that name.
    QDialog* openPart(const char* button)
    {
        auto* b = construction->findChild<QPushButton*>(QString::fromLatin1(button));
        EXPECT_NE(b, nullptr) << button;
        EXPECT_TRUE(b && b->isEnabled()) << button;
        b->click();
        return construction->partWindow();
    }
    template <typename W = QLineEdit>
    static W* in(QWidget* window, const char* name)
    {
        W* w = window->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void type(QWidget* window, const char* name, const QString& text)
    {
        QLineEdit* box = in(window, name);
        box->setText(text);
        emit box->textEdited(text);
    }
    static void click(QWidget* window, const char* name) { in<QAbstractButton>(window, name)->click(); }
    QString text(int n) const { return swedish.texts().Strings(n); }
    void okConstruction()
    {
        construction->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    }
};

}  // namespace kr7::testing
