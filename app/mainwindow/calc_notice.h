// The calculation notice CALCSHOW: "calculation in progress" (language text 5298) over a bar that grows
// as the calculation goes on. The calculation makes it when it starts, moves its bar and removes it when
// it ends; it is never shown on the screen by itself.
#pragma once

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QProgressBar;

namespace kr7 {

class Language;
class Texts;

class CALCSHOW : public QWidget {
    Q_OBJECT
public:
    // language: the texts; a language that lacks text 5298 gets its default for the rest of the run.
    CALCSHOW(const Texts& texts, Language* language, QWidget* parent = nullptr);

    // The bar's width in twips, 0 to the calculation's CalcNoticeBarWidth.
    void setBarWidth(int twips);
    int barWidth() const;

private:
    QFrame* FR;
    QProgressBar* FV;
    QLabel* descr;
};

// The small window that says, while a calculation computes a horizon for the site, which horizon it is
// (caption in its label NameLabel). It stays in front of parent and is shown at once; the caller removes it.
std::unique_ptr<QWidget> ShowShadinCalculation(const QString& caption, QWidget* parent);
// The progress of that computation in the window's bar (Actvate, ActV, ActvBase, ActvC): -N starts N
// steps, positive values are steps, 256 hides the bar.
void ShowShadinProgress(QWidget& window, float pos);

}  // namespace kr7
