#include "output/print/print_view.h"

#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace kr7 {

namespace {

QLabel* caption(QWidget* parent, const QString& name, const QString& text, int tag, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (tag != 0)
        label->setProperty("Tag", tag);
    label->setGeometry(geometry);
    return label;
}

QFrame* shape(QWidget* parent, int index, const QRect& geometry, const QColor& color)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("vier_%1").arg(index));
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

PrintView::PrintView(ProgramSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("printview"));
    setModal(true);
    resize(600, 420);

    gholder = new QWidget(this);
    gholder->setObjectName(QStringLiteral("gholder"));
    gholder->setAutoFillBackground(true);
    gholder->hide();
    caption(gholder, QStringLiteral("gholderLabel_0"), QStringLiteral("Utskrift pågår"), 2757, QRect(40, 120, 300, 24));
    caption(gholder, QStringLiteral("gholderLabel_1"), QStringLiteral("Sida nr"), 2738, QRect(40, 160, 80, 24));
    nowpage = caption(gholder, QStringLiteral("nowpage"), QStringLiteral("0"), 0, QRect(125, 160, 50, 24));
    caption(gholder, QStringLiteral("gholderLabel_2"), QStringLiteral("av totalt"), 2737, QRect(180, 160, 80, 24));
    totpage = caption(gholder, QStringLiteral("totpage"), QStringLiteral("0"), 0, QRect(265, 160, 50, 24));
    // 0 and 1: the bar of the steps of a page; 2 and 3: the bar of the pages. Each bar starts empty.
    vier[0] = shape(gholder, 0, QRect(40, 200, 500, 16), QColor(Qt::white));
    vier[1] = shape(gholder, 1, QRect(40, 200, 0, 16), QColor(Qt::darkBlue));
    vier[2] = shape(gholder, 2, QRect(40, 230, 500, 16), QColor(Qt::white));
    vier[3] = shape(gholder, 3, QRect(40, 230, 0, 16), QColor(Qt::darkBlue));

    Form_Activate();
}

void PrintView::Form_Activate()
{
    if (settings_.languagePtr())
        SetFormLanguageTexts(*this, settings_.Language());
    // Preview off: a print started from this dialog always goes to the printer.
    settings_.prints().preview = false;
    gholder->setGeometry(0, 0, width(), height());
}

bool PrintView::event(QEvent* e)
{
    // The monthly print windows disable the dialog and show its progress panel while it is hidden;
    // when it is shown again it must be usable.
    if (e->type() == QEvent::Show) {
        setEnabled(true);
        gholder->hide();
    }
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

}  // namespace kr7
