#include "input/uvalue/tyngdmodel.h"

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

// The drawing of the model: the room node, a line to each of the three capacities with its time
// constant, and the day and night captions.
class MassPicture : public QWidget {
public:
    explicit MassPicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(470, 330);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        // The five boxes of the drawing, beside the room node and the capacities.
        const QPoint places[] = {{20, 150}, {110, 270}, {220, 270}, {330, 270}, {300, 20}};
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
        p.drawText(QRect(0, 6, width(), 20), Qt::AlignHCenter, QStringLiteral("DAG"));
        p.drawText(QRect(0, height() - 20, width(), 18), Qt::AlignHCenter, QStringLiteral("NATT"));
        p.setFont(font());

        const QPointF room(55, 110);
        const double bus = 70;
        const double xs[] = {145, 255, 365};
        const char* const constants[] = {"momentant", "1 timme", "24 timmar"};
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(room.x(), bus), QPointF(xs[2], bus));
        p.drawLine(room, QPointF(room.x(), bus));
        p.setBrush(QColor(230, 187, 54));
        p.drawEllipse(room, 12, 12);
        p.drawText(QRectF(room.x() - 40, room.y() + 14, 80, 18), Qt::AlignHCenter, QStringLiteral("rum"));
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
            p.drawText(QRectF(x - 55, bus + 155, 110, 18), Qt::AlignHCenter, QStringLiteral("kapacitans"));
            p.drawText(QRectF(x + 10, bus + 38, 90, 18), Qt::AlignLeft, QString::fromUtf8(constants[i]));
        }
    }
};

}  // namespace

Tyngdmodel::Tyngdmodel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tyngdmodel"));
    setWindowTitle(QStringLiteral("Inre tyngd"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    columns->addWidget(new MassPicture(this), 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    auto* frame1 = new QGroupBox(QStringLiteral("Sätt värden på tyngdmodellen"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* classes = new QVBoxLayout(frame1);
    const char* const sett[] = {"Välj eget", "Lätt", "Medel", "Tung"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(sett[i]), frame1);
        option->setObjectName(QStringLiteral("sett_%1").arg(i));
        option->setChecked(i == 0);
        classes->addWidget(option);
    }
    right->addWidget(frame1);

    auto* label8 = new QLabel(QStringLiteral("Förhandsgranska med följande data"), this);
    label8->setObjectName(QStringLiteral("Label8"));
    right->addWidget(label8);
    const char* const previews[] = {"data för aktuell byggnad", "data enligt nedan"};
    for (int i = 0; i < 2; ++i) {
        preview_[i] = new QRadioButton(QString::fromUtf8(previews[i]), this);
        preview_[i]->setObjectName(QStringLiteral("preview_%1").arg(i));
        preview_[i]->setChecked(i == 0);
        connect(preview_[i], &QRadioButton::clicked, this, [this, i] { preview_Click(i); });
        right->addWidget(preview_[i]);
    }

    // The two frames share one place; frame 0 lies in front and covers frame 1 while both are shown.
    auto* place = new QWidget(this);
    auto* stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    const auto dataBox = [](QWidget* parent, QGridLayout* layout, int index, const char* caption, int row) {
        auto* label = new QLabel(QString::fromUtf8(caption), parent);
        label->setObjectName(QStringLiteral("TextV_%1").arg(index));
        auto* box = new QLineEdit(QStringLiteral("0"), parent);
        box->setObjectName(QStringLiteral("dataV_%1").arg(index));
        box->setFixedWidth(80);
        layout->addWidget(label, row, 0);
        layout->addWidget(box, row, 1);
    };
    buildingdata[1] = new QGroupBox(place);
    buildingdata[1]->setObjectName(QStringLiteral("buildingdata_1"));
    auto* nine = new QGridLayout(buildingdata[1]);
    const char* const captions[] = {"summa UA", "utetemp", "racpVp", "Tilluftstemp", "Internvärme",
                                    "racpVpofri", "utetemp", "UA bottpl", "marktemp"};
    for (int i = 0; i < 9; ++i)
        dataBox(buildingdata[1], nine, i, captions[i], i);
    buildingdata[0] = new QGroupBox(place);
    buildingdata[0]->setObjectName(QStringLiteral("buildingdata_0"));
    buildingdata[0]->setAutoFillBackground(true);
    auto* one = new QGridLayout(buildingdata[0]);
    dataBox(buildingdata[0], one, 9, "utetemp", 0);
    one->setRowStretch(1, 1);
    stack->addWidget(buildingdata[1], 0, 0);
    stack->addWidget(buildingdata[0], 0, 0);
    buildingdata[0]->raise();
    right->addWidget(place);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Neither button has anything to store: both close the picture.
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    auto* cancel = new QPushButton(QStringLiteral("&Avbryt"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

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
