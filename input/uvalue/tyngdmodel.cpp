/*
 * Builds a dialog that draws a room node with three heat capacities beside a column of mass
 * classes, preview choices and entry boxes. The constructor makes the widgets, registers the ten
 * data boxes with fields_ and, as its last step, lets SetFormLanguageTexts fill in the texts by
 * their numbers. After that control enters through the preview buttons, which show or hide the
 * front frame, and through OK and Cancel. OK closes the dialog only when fields_.checkAll()
 * accepts the boxes; the numbers typed are not handed on from here.
 */
#include "input/uvalue/tyngdmodel.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Three of these numbers are the start of a run, and the code adds an index to them:
// TextFirstClass gives 369 to 371, TextPreviewChoices 8291 and 8292, TextTimeConstants 3074 to
// 3076. The texts of a run must therefore stay consecutive.
enum : int {
    TextTitle = 8284,
    TextSetValues = 8285,
    TextOwnClass = 8286,
    TextFirstClass = 369,  // light, medium, heavy
    TextPreview = 8290,
    TextPreviewChoices = 8291,  // the building's data, the data below
    TextTotalUA = 3068,
    TextOutdoorTemp = 3064,
    TextGroundTemp = 3062,
    TextSlabUA = 8294,
    TextSupplyTemp = 8295,
    TextInternalHeat = 8296,
    TextDay = 8297,
    TextNight = 8298,
    TextRoom = 8299,
    TextCapacitance = 8095,
    TextTimeConstants = 3074,  // instant, 1 hour, 24 hours
    TextOk = 596,
    TextCancel = 287,
};

// The ranges of the entry boxes: temperatures in °C any, heat-loss factors and heat in W/K and W not
// negative, however large.
constexpr double MinTemperature = input_ranges::AnyFinite.min, MaxTemperature = input_ranges::AnyFinite.max;
// One upper bound serves the conductances and the heat alike; their lower bound is the 0 passed in
// dataBox.
constexpr double MaxQuantity = input_ranges::NotNegative.max;

// The drawing of the model: the room node, a line to each of the three capacities with its time
// constant, and the day and night captions.
class MassPicture : public QWidget {
public:
    // The texts are held by reference and read again at each paint, so they must outlive the
    // picture. The painted words carry no text number of their own and change language with the
    // next repaint.
    MassPicture(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
    {
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(470, 330);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        // The five boxes of the drawing, beside the room node and the capacities.
        const QPoint places[] = {{20, 150}, {110, 270}, {220, 270}, {330, 270}, {300, 20}};
        // The boxes are 70 wide and centred on the drawing: 20 + 35 = 55 is the x of the room
        // node, and 110, 220 and 330 plus 35 give 145, 255 and 365, the columns in paintEvent.
        // Moving a column means moving its box too.
        for (int i = 0; i < 5; ++i) {
            auto* box = new QLineEdit(QStringLiteral("Text1"), this);
            box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
            box->setGeometry(places[i].x(), places[i].y(), 70, 22);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRect(0, 6, width(), 20), Qt::AlignHCenter, texts_.Strings(TextDay));
        p.drawText(QRect(0, height() - 20, width(), 18), Qt::AlignHCenter, texts_.Strings(TextNight));
        p.setFont(font());

        const QPointF room(55, 110);
        // The height of the horizontal line that joins the room to the capacities. Everything in a
        // column is an offset from it: the resistance spans 100 to 140, the plates lie at 180 and
        // 190, the ground line at 220 and the caption starts at 225, above the boxes at 270.
        const double bus = 70;
        const double xs[] = {145, 255, 365};
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(room.x(), bus), QPointF(xs[2], bus));
        p.drawLine(room, QPointF(room.x(), bus));
        p.setBrush(QColor(230, 187, 54));
        // Drawn after the lines, so that the filled circle covers the end of the line running into
        // its centre.
        p.drawEllipse(room, 12, 12);
        p.drawText(QRectF(room.x() - 40, room.y() + 14, 80, 18), Qt::AlignHCenter, texts_.Strings(TextRoom));
        for (int i = 0; i < 3; ++i) {
            const double x = xs[i];
            // The resistance to the capacity, then the capacity's two plates and the ground.
            p.setBrush(Qt::white);
            p.drawLine(QPointF(x, bus), QPointF(x, bus + 30));
            p.drawRect(QRectF(x - 7, bus + 30, 14, 40));
            p.drawLine(QPointF(x, bus + 70), QPointF(x, bus + 110));
            p.drawLine(QPointF(x - 20, bus + 110), QPointF(x + 20, bus + 110));
            p.drawLine(QPointF(x - 20, bus + 120), QPointF(x + 20, bus + 120));
            p.drawLine(QPointF(x, bus + 120), QPointF(x, bus + 150));
            p.drawLine(QPointF(x - 12, bus + 150), QPointF(x + 12, bus + 150));
            p.drawText(QRectF(x - 55, bus + 155, 110, 18), Qt::AlignHCenter, texts_.Strings(TextCapacitance));
            p.drawText(QRectF(x + 10, bus + 38, 90, 18), Qt::AlignLeft, texts_.Strings(TextTimeConstants + i));
        }
    }

private:
    const Texts& texts_;
};

}  // namespace

Tyngdmodel::Tyngdmodel(const Texts& texts, Prompt& prompt, QWidget* parent) : QDialog(parent), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Tyngdmodel"));
    setProperty("Tag", TextTitle);
    auto* outer = new QVBoxLayout(this);
    // The dialog keeps the size its layout asks for, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    columns->addWidget(new MassPicture(texts, this), 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    auto* frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"), TextSetValues);
    auto* classes = new QVBoxLayout(frame1);
    for (int i = 0; i < 4; ++i) {
        // Class 0 has a text apart from the run of the other three: i = 2 gives 369 + 2 - 1 = 370.
        // The four buttons exclude each other because they share frame1 as parent; the preview
        // buttons belong to the dialog and form a separate group.
        auto* option = Named(new QRadioButton(frame1), QStringLiteral("sett_%1").arg(i), i == 0 ? TextOwnClass : TextFirstClass + i - 1);
        option->setChecked(i == 0);
        classes->addWidget(option);
    }
    right->addWidget(frame1);

    right->addWidget(Named(new QLabel(this), QStringLiteral("Label8"), TextPreview));
    for (int i = 0; i < 2; ++i) {
        preview_[i] = Named(new QRadioButton(this), QStringLiteral("preview_%1").arg(i), TextPreviewChoices + i);
        preview_[i]->setChecked(i == 0);
        // Only a click calls the handler. It uses buildingdata, which is filled further down, so
        // it must not run while the constructor is still at work.
        connect(preview_[i], &QRadioButton::clicked, this, [this, i] { preview_Click(i); });
        right->addWidget(preview_[i]);
    }

    // The two frames share one place; frame 0 lies in front and covers frame 1 while both are shown.
    auto* place = new QWidget(this);
    auto* stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    // Each box takes a number in its quantity's range and is named in a refusal by its caption.
    const auto dataBox = [this](QWidget* parent, QGridLayout* layout, int index, int caption, int row) {
        // The index goes into the object names TextV_n and dataV_n, by which the boxes are found
        // later; it need not equal the row, as box 9 sits in row 0 of the front frame.
        auto* label = Named(new QLabel(parent), QStringLiteral("TextV_%1").arg(index), caption);
        auto* box = new QLineEdit(QStringLiteral("0"), parent);
        box->setObjectName(QStringLiteral("dataV_%1").arg(index));
        box->setFixedWidth(80);
        layout->addWidget(label, row, 0);
        layout->addWidget(box, row, 1);
        // The caption decides the range: the three temperature captions allow negative numbers,
        // and any other, including caption 0 of the symbol rows, starts at 0. A new temperature
        // caption has to be added here.
        const bool temperature = caption == TextOutdoorTemp || caption == TextGroundTemp || caption == TextSupplyTemp;
        // The name is read from the label when it is asked for, so a refusal uses the caption in
        // the language then shown.
        fields_.addHeld(box, [label](const Texts&) { return label->text(); }, temperature ? MinTemperature : 0,
                        temperature ? MaxTemperature : MaxQuantity);
    };
    buildingdata[1] = new QGroupBox(place);
    buildingdata[1]->setObjectName(QStringLiteral("buildingdata_1"));
    auto* nine = new QGridLayout(buildingdata[1]);
    // 0: the symbols of the air's heat flow, the same in every language.
    const int captions[] = {TextTotalUA, TextOutdoorTemp, 0, TextSupplyTemp, TextInternalHeat,
                            0, TextOutdoorTemp, TextSlabUA, TextGroundTemp};
    for (int i = 0; i < 9; ++i)
        dataBox(buildingdata[1], nine, i, captions[i], i);
    // These two rows were made with caption 0 and get their fixed symbol here, before the language
    // texts are applied at the end.
    for (int i : {2, 5}) {
        auto* symbol = buildingdata[1]->findChild<QLabel*>(QStringLiteral("TextV_%1").arg(i));
        symbol->setText(i == 2 ? QStringLiteral("racpVp") : QStringLiteral("racpVpofri"));
        symbol->setProperty("DataText", true);
    }
    buildingdata[0] = new QGroupBox(place);
    buildingdata[0]->setObjectName(QStringLiteral("buildingdata_0"));
    // Both frames lie in the same grid cell. Without a filled background the nine boxes behind
    // would show through this one.
    buildingdata[0]->setAutoFillBackground(true);
    auto* one = new QGridLayout(buildingdata[0]);
    dataBox(buildingdata[0], one, 9, TextOutdoorTemp, 0);
    // The empty row below takes the spare height and keeps the single box at the top of a frame
    // sized for nine rows.
    one->setRowStretch(1, 1);
    stack->addWidget(buildingdata[1], 0, 0);
    stack->addWidget(buildingdata[0], 0, 0);
    buildingdata[0]->raise();
    right->addWidget(place);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Neither button has anything to store: both close the picture.
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    // checkAll() is asked first, so that a box with a refused text keeps the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (fields_.checkAll())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // Has to come after the last widget is made, since it works on the widgets the dialog holds at
    // this moment.
    SetFormLanguageTexts(*this, texts);
}

// Switches the shared place between the frames by the front frame alone: frame 1 is shown in both
// cases and is merely covered for index 0. Any other index changes nothing. The radio buttons are
// not touched, so a direct call leaves their marks as they were.
void Tyngdmodel::preview_Click(int index)
{
    if (index == 0) {
        buildingdata[0]->show();
        buildingdata[1]->show();
        buildingdata[0]->raise();
    } else if (index == 1) {
        buildingdata[0]->hide();
        buildingdata[1]->show();
    }
}

}  // namespace kr7
