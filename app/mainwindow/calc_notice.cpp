/*
 * Builds two small tool windows that report on a running calculation. CALCSHOW holds a text and a
 * red bar that its owner moves by width. The shading window is a plain QWidget with no class of
 * its own: ShowShadinCalculation names its parts and stores a step count on it, and
 * ShowShadinProgress later finds both again by those names, so the strings in the two functions
 * must match.
 */
#include "app/mainwindow/calc_notice.h"

#include "core/base/texts.h"
#include "core/settings/language.h"
#include "core/ui/form_translation.h"
#include "engine/driver/calc_context.h"

#include "input/shading/horizon_progress.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {
constexpr int NoticeText = 5298;
}

CALCSHOW::CALCSHOW(const Texts& texts, Language* language, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("CALCSHOW"));
    // Runs before the label below asks for the same text number; with a null language the label
    // relies on texts alone.
    if (language)
        SetMissingLanguageText(*language, NoticeText, QStringLiteral("BERÄKNING PÅGÅR"));
    auto* layout = new QVBoxLayout(this);
    descr = Named(new QLabel(texts.Strings(NoticeText), this), QStringLiteral("descr"));
    descr->setAlignment(Qt::AlignCenter);
    FR = Named(new QFrame(this), QStringLiteral("FR"));
    FR->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(FR);
    FV = Named(new QProgressBar(FR), QStringLiteral("FV"));
    FV->setRange(0, CalcNoticeBarWidth);
    FV->setTextVisible(false);
    FV->setValue(0);
    FV->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
    inner->addWidget(FV);
    layout->addWidget(descr);
    layout->addWidget(FR);
}

void CALCSHOW::setBarWidth(int twips)
{
    // QProgressBar ignores a value outside its range, so without the clamp an overshoot would
    // leave the bar at its old position instead of full.
    FV->setValue(std::clamp(twips, 0, CalcNoticeBarWidth));
}

int CALCSHOW::barWidth() const
{
    return FV->value();
}

std::unique_ptr<QWidget> ShowShadinCalculation(const QString& caption, QWidget* parent)
{
    // Qt::Tool keeps this a separate window even with a parent. The parent also deletes its
    // children, so the returned pointer must be released before the parent goes.
    auto window = std::make_unique<QWidget>(parent, Qt::Tool);
    window->setObjectName(QStringLiteral("ShowShadinCalculation"));
    window->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(window.get());
    auto* label = Named(new QLabel(caption, window.get()), QStringLiteral("NameLabel"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // The progress bar of the computation; the calculation's first step shows it.
    auto* bar = Named(new QFrame(window.get()), QStringLiteral("Actvate"));
    auto* row = new QHBoxLayout(bar);
    row->addWidget(Named(new QLabel(QStringLiteral("-"), bar), QStringLiteral("ActV")));
    auto* base = Named(new QFrame(bar), QStringLiteral("ActvBase"));
    base->setFrameShape(QFrame::Box);
    base->setFixedSize(260, 14);
    auto* done = Named(new QFrame(base), QStringLiteral("ActvC"));
    done->setStyleSheet(QStringLiteral("background-color: #3060c0;"));
    // The base has no layout, so this fill keeps the geometry set by hand: it starts at width 0
    // inside the 260 by 14 base.
    done->setGeometry(0, 0, 0, 14);
    row->addWidget(base);
    bar->hide();
    layout->addWidget(bar);
    window->setProperty("Steps", 0);
    window->show();
    // The run does not hand control back to the event loop until it ends: the text is drawn now.
    window->repaint();
    return window;
}

void ShowShadinProgress(QWidget& window, float pos)
{
    const HorizonProgressBar bar{window.findChild<QFrame*>(QStringLiteral("Actvate")),
                                 window.findChild<QLabel*>(QStringLiteral("ActV")),
                                 window.findChild<QFrame*>(QStringLiteral("ActvBase")),
                                 window.findChild<QFrame*>(QStringLiteral("ActvC"))};
    // A window lacking one of the four parts is left untouched, its step count included.
    if (!bar.Actvate || !bar.ActV || !bar.ActvBase || !bar.ActvC)
        return;
    auto steps = static_cast<std::int16_t>(window.property("Steps").toInt());
    ShowHorizonProgress(bar, pos, steps, QLocale::system(), false);
    // Stored back so that the next call continues from this count.
    window.setProperty("Steps", int(steps));
}

}  // namespace kr7
