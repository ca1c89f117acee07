#include "app/qt_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(QtPrompt, FiltersOfDescriptionAndPatternPairsBecomeDialogFilters)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*", "Språk filer (*.cod);;Alla filer (*.*)"},
        {"Projekt|*.kr7;*.KR7", "Projekt (*.kr7 *.KR7)"},
        {"KR7 (*.kr7)|*.kr7|", "KR7 (*.kr7)"},
        {"Project (*.kr7);;All files (*)", "Project (*.kr7);;All files (*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kr7::dialogFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(QtPrompt, AQuestionOfTheCallersOwnButtonsAnswersWithThePressedButton)
{
    // 2: the third button pressed; 1: the box closed, which answers as its second button.
    for (const int pressed : {2, -1}) {
        kr7::QtPrompt prompt;
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            if (pressed >= 0)
                box->buttons().at(pressed)->click();
            else
                box->close();
        });
        const QStringList offered{QStringLiteral("&JA "), QStringLiteral("&NEJ (Återgå)"),
                                  QStringLiteral("&Ingen mer kontroll !")};
        const int answer = prompt.choose(QStringLiteral("Fortsätta?"), offered);
        EXPECT_EQ(answer, pressed >= 0 ? pressed : 1);
        EXPECT_EQ(captions, offered);
    }
}
