#include "results/window/res.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"

#include <QPushButton>
#include <QResizeEvent>

namespace kr7 {

Res::Res(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Res"));
    // The caption is set from the language texts at the first translation, and to the project name after.
    setWindowTitle(QStringLiteral("-----"));
    for (int i = 0; i < 2; ++i) {
        varak_[i] = new PictureBox(this);
        varak_[i]->setObjectName(QStringLiteral("Varak_%1").arg(i + 1));
    }
    viewSystemSelect_ = new QPushButton(QStringLiteral("ENERGITILLFÖRSEL"), this);
    Named(viewSystemSelect_, QStringLiteral("ViewSystemSelect"), 8606);
    onClick(viewSystemSelect_, [this] { ViewSystemSelect_Click(); });
    resize(800, 400);
    layoutPictures();
}

void Res::setMainModule(MainModule* module)
{
    module_ = module;
    if (!module_)
        return;
    module_->res = this;
    SetFormLanguageTexts(*this, module_->texts);
}

PictureBox& Res::Varak(int index)
{
    if (index < 1 || index > 2)
        throw SubscriptError();
    return *varak_[index - 1];
}

void Res::ViewSystemSelect_Click()
{
    emit systemViewSelected();
}

void Res::chooseDayType(std::int16_t dayType)
{
    if (!module_)
        return;
    module_->state.DisplayDayType = dayType;
    redraw();
}

void Res::redraw()
{
    // Called from the window's own events: an error of a diagram routine is reported, never passed on.
    try {
        module_->RedrawResultDiagrams();
    } catch (const std::exception& e) {
        module_->prompt.message(module_->texts.Strings(9565).arg(QString::fromUtf8(e.what())), Buttons::Ok, Icon::Exclamation);
    }
}

void Res::layoutPictures()
{
    const int buttonHeight = viewSystemSelect_->sizeHint().height();
    viewSystemSelect_->setGeometry(3, 3, viewSystemSelect_->sizeHint().width(), buttonHeight);
    const int top = buttonHeight + 6;
    const int w = (width() - 9) / 2;
    const int h = height() - top - 3;
    varak_[0]->setGeometry(3, top, w, h);
    varak_[1]->setGeometry(6 + w, top, w, h);
}

void Res::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPictures();
    if (module_ && module_->res == this)
        redraw();
}

}  // namespace kr7
