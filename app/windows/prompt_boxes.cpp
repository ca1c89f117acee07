/*
 * Builds the question, warning and help boxes from plain widgets, with fixed colours for the
 * question and the warning. Three helpers make the coloured panels, the read-only text and the
 * buttons. The question and the warning get their texts once, in the constructor, whereas the help
 * box is built empty and filled by setHelp, which can be called again for another text. The
 * question keeps the index of the button pressed for its caller to fetch afterwards.
 */
#include "app/windows/prompt_boxes.h"

#include "core/base/prompt.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

// A panel filled with its own colour.
QFrame* Panel(const QString& name, const QColor& colour, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // A child widget normally lets its parent show through. With this set, Qt fills it with the
    // palette's Window colour, the one changed below.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
    return panel;
}

// The multi-line text of a box, read only, on the colour of its panel.
QPlainTextEdit* BoxText(const QString& text, const QColor& background, QWidget* parent)
{
    auto* info = new QPlainTextEdit(text, parent);
    info->setObjectName(QStringLiteral("Info"));
    info->setReadOnly(true);
    info->setFrameShape(QFrame::NoFrame);
    QPalette p = info->palette();
    p.setColor(QPalette::Base, background);
    info->setPalette(p);
    // As high as its text, within reason.
    const int lines = std::clamp(int(text.count(QLatin1Char('\n'))) + 2, 3, 16);
    // The line height comes from the font, and the 8 pixels leave room around the text. It is a
    // minimum, so the layout may still make the field larger.
    info->setMinimumSize(360, info->fontMetrics().lineSpacing() * lines + 8);
    return info;
}

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // A push button in a dialog is otherwise a candidate for the default button that Return
    // presses. HelpBox switches this on again for its single button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Takes up to three button texts. The index of a text is the answer its button gives, and disabled
// is the index of a button shown but not usable, where -1 matches none.
QuestionBox::QuestionBox(const QString& question, const QStringList& buttonTexts, QWidget* parent, int disabled)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ok_Form"));
    setWindowTitle(programTitle());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A red frame around a grey panel.
    auto* frame = Panel(QStringLiteral("Frame"), BoxPanelGrey, this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(3);
    {
        QPalette p = frame->palette();
        // A plain frame draws its line in the WindowText colour. The palette is fetched from the
        // frame again so that the grey set by Panel stays.
        p.setColor(QPalette::WindowText, BoxFrameRed);
        frame->setPalette(p);
    }
    outer->addWidget(frame);
    auto* inside = new QVBoxLayout(frame);
    // The question on a light-yellow panel.
    auto* panel = Panel(QStringLiteral("Panel"), BoxLightYellow, frame);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(BoxText(question, BoxLightYellow, panel));
    inside->addWidget(panel);
    // The buttons in a row below it.
    auto* row = new QWidget(frame);
    row->setObjectName(QStringLiteral("Buttons"));
    const QStringList names{QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("no_check")};
    QList<QPushButton*> buttons;
    // The names above run out after three, so further texts are left out.
    for (int i = 0; i < buttonTexts.size() && i < 3; ++i) {
        QPushButton* b = Button(buttonTexts[i], names[i], row);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The answer is stored before accept ends the dialog. Each button accepts, so the
            // dialog's result does not tell yes from no; answer() does. Closing the box another
            // way leaves Prompt::Closed.
            answer_ = i;
            accept();
        });
        b->setEnabled(i != disabled);
        buttons << b;
    }
    if (buttons.size() == 3) {
        // Fitted into the row as the three answers' widths give it.
        const int height = buttons[0]->sizeHint().height();
        // In pixels, yes covers 0 to 80, no covers 80 to 230, and the third button starts at 231.
        buttons[0]->setGeometry(0, 0, QuestionYesWidth, height);
        buttons[1]->setGeometry(QuestionNoLeft, 0, QuestionNoWidth, height);
        // The third button is at least as wide as no (150 pixels) and grows with a longer caption.
        const int last = std::max(buttons[2]->sizeHint().width(), QuestionNoWidth);
        buttons[2]->setGeometry(QuestionNoCheckLeft, 0, last, height);
        // The row has no layout here, so it cannot work out a size from its buttons. Without a
        // fixed size the box would not reserve the room they need.
        row->setFixedSize(QuestionNoCheckLeft + last, height);
        inside->addWidget(row, 0, Qt::AlignLeft);
    } else {
        // With fewer buttons an ordinary layout does the placing, each as wide as its caption asks
        // and all kept to the left.
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        for (QPushButton* b : buttons)
            line->addWidget(b);
        line->addStretch();
        inside->addWidget(row);
    }
    // Without texts there are no buttons: the box can then only be closed, and the answer stays
    // Prompt::Closed.
    if (!buttons.isEmpty())
        buttons[0]->setFocus();
}

// The box asks nothing, so its button simply rejects and ends it in the same way as Escape does.
WarningBox::WarningBox(const QString& heading, const QString& warning, const QString& buttonText, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Mes_form"));
    setWindowTitle(programTitle());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // A light-yellow area: the heading at its top, the warning below it in bold red.
    auto* area = Panel(QStringLiteral("Panel"), BoxLightYellow, this);
    auto* areaLayout = new QVBoxLayout(area);
    auto* rtext = new QLabel(heading, area);
    rtext->setObjectName(QStringLiteral("Rtext"));
    areaLayout->addWidget(rtext);
    QPlainTextEdit* info = BoxText(warning, BoxLightYellow, area);
    QFont bold = info->font();
    bold.setBold(true);
    // Only the font of the warning is made bold; the heading keeps the dialog's own.
    info->setFont(bold);
    {
        QPalette p = info->palette();
        p.setColor(QPalette::Text, BoxWarningRed);
        info->setPalette(p);
    }
    areaLayout->addWidget(info);
    // The yellow area takes all extra height, so the strip with the button stays at the bottom.
    outer->addWidget(area, 1);
    // The button on a grey strip at the bottom.
    auto* strip = Panel(QStringLiteral("Strip"), BoxPanelGrey, this);
    auto* stripLayout = new QHBoxLayout(strip);
    QPushButton* cancel = Button(buttonText, QStringLiteral("cancel"), strip);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    stripLayout->addStretch();
    stripLayout->addWidget(cancel);
    outer->addWidget(strip);
    cancel->setFocus();
}

// Builds the box without texts, so setHelp has to be called before it is shown. The name sets the
// object name only, so both kinds of help box have the same parts.
HelpBox::HelpBox(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    // The size comes from the style, so the picture matches the platform's own message boxes.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
    top->addWidget(picture);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    top->addWidget(Label1, 1);
    cancel = Button(QString(), QStringLiteral("cancel"), this);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // main_ is read when the button is pressed, so setMainWindow may be called at any time
        // before that. With no main window set, the button just closes the box.
        if (main_)
            main_->unsetCursor();
        close();
    });
    // The box takes the keyboard: Return presses its button, Escape closes it (the dialog's own).
    cancel->setAutoDefault(true);
    cancel->setDefault(true);
    // Focus given to the box itself is passed on to the button.
    setFocusProxy(cancel);
    top->addWidget(cancel);
    outer->addLayout(top);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    Ifotxt = new QLabel(Frame1);
    Ifotxt->setObjectName(QStringLiteral("Ifotxt"));
    // Long lines are wrapped, so the text makes the box taller instead of ever wider; the minimum
    // width below keeps the column from becoming narrow.
    Ifotxt->setWordWrap(true);
    Ifotxt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Ifotxt->setMinimumWidth(360);
    frameLayout->addWidget(Ifotxt);
    outer->addWidget(Frame1, 1);
    // The texts are the caller's.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Ifotxt, cancel})
        w->setProperty("DataText", true);
}

// Replaces all texts of the box, except the heading when keepHeading is set: that one then stays
// from the call before.
void HelpBox::setHelp(const HelpBoxText& help, bool keepHeading)
{
    // Help without a caption of its own uses the frame's title, which then stands both on the
    // window and on the frame.
    setWindowTitle(help.caption.isEmpty() ? help.frameTitle : help.caption);
    if (!keepHeading)
        Label1->setText(help.heading);
    Frame1->setTitle(help.frameTitle);
    Ifotxt->setText(help.text);
    cancel->setText(help.button);
    // Comes last because the size wanted depends on the texts just set; a box used again shrinks
    // or grows to the new ones.
    adjustSize();
}

}  // namespace kr7
