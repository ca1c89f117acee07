#include "input/geometry/geometry_dialogs.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/geometry/geometry_model.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum Text {
    TextAccknowTitle = 8213,
    TextFloorArea = 8214,
    TextUserArea = 8215,
    TextVolume = 8216,
    TextFloors = 8217,
    TextFacadeNorth = 8218,  // 8218..8221: north, east, south, west
    TextRoofArea = 8223,
    TextOk = 8225,
    TextCancel = 287,
    TextName = 8228,
    TextCentreX = 8229,
    TextCentreY = 8230,
    TextLengthX = 8231,
    TextLengthY = 8232,
    TextAngle = 8233,
    TextHeight = 8234,
    TextBaseLevel = 8235,
    TextHeaviness = 8236,
    TextHeavy = 8237,  // 8237..8239: heavy, medium, light
    TextBuildPartTitle = 8240,
};

QDialogButtonBox* okCancel(QDialog& d, std::function<bool()> ok)
{
    auto* buttons = new QDialogButtonBox(&d);
    auto* okButton = Named(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), QStringLiteral("OK"), TextOk);
    auto* cancel = Named(buttons->addButton(QString(), QDialogButtonBox::RejectRole), QStringLiteral("Cancel"), TextCancel);
    QObject::connect(okButton, &QPushButton::clicked, &d, [&d, ok] {
        if (ok())
            d.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    return buttons;
}

QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

}  // namespace

BuildPart::BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), body_(body), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("BuildPart"));
    setProperty("Tag", TextBuildPartTitle);
    setModal(true);
    work_.Name = body.Name;
    work_.Xo = body.Xo, work_.Yo = body.Yo, work_.XL = body.XL, work_.YL = body.YL, work_.Angle = body.Angle;
    work_.Height = body.Height, work_.Baselevel = body.Baselevel, work_.NrFloor = body.NrFloor;
    work_.heavyness = body.heavyness;

    auto* form = new QFormLayout;
    name_ = Named(new QLineEdit(this), QStringLiteral("MyName"));
    name_->setText(body.Name);
    form->addRow(label(this, QStringLiteral("LabelName"), TextName), name_);
    struct Row {
        const char* name;
        int text;
        double min, max;
        float* value;
    };
    const Row rows[] = {{"Xo", TextCentreX, -10000, 10000, &work_.Xo},
                        {"Yo", TextCentreY, -10000, 10000, &work_.Yo},
                        {"XL", TextLengthX, 0.2, 10000, &work_.XL},
                        {"YL", TextLengthY, 0.2, 10000, &work_.YL},
                        {"Angle", TextAngle, -360, 360, &work_.Angle},
                        {"Height", TextHeight, 0.1, 1000, &work_.Height},
                        {"Baselevel", TextBaseLevel, -100, 1000, &work_.Baselevel}};
    for (const Row& r : rows) {
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(r.name));
        float* v = r.value;
        fields_.add(box, r.text, r.min, r.max, [v] { return double(*v); }, [v](double x) { *v = static_cast<float>(x); });
        form->addRow(label(this, QStringLiteral("Label") + QString::fromLatin1(r.name), r.text), box);
    }
    auto* floors = Named(new QLineEdit(this), QStringLiteral("NrFloor"));
    fields_.add(floors, TextFloors, 1, 200, [this] { return double(work_.NrFloor); },
                [this](double x) { work_.NrFloor = static_cast<std::int16_t>(std::lround(x)); });
    form->addRow(label(this, QStringLiteral("LabelNrFloor"), TextFloors), floors);
    heavy_ = Named(new QComboBox(this), QStringLiteral("Heavyness"));
    for (int i = 0; i < 3; ++i)
        heavy_->addItem(texts.Strings(TextHeavy + i));
    heavy_->setCurrentIndex(std::clamp<int>(body.heavyness, 0, 2));
    form->addRow(label(this, QStringLiteral("LabelHeavyness"), TextHeaviness), heavy_);
    fields_.showAll();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(*this, [this] { return ok(); }));
    SetFormLanguageTexts(*this, texts);
}

bool BuildPart::ok()
{
    if (!fields_.acceptAll())
        return false;
    body_.Name = name_->text();
    body_.Xo = work_.Xo, body_.Yo = work_.Yo, body_.XL = work_.XL, body_.YL = work_.YL, body_.Angle = work_.Angle;
    body_.Height = work_.Height, body_.Baselevel = work_.Baselevel, body_.NrFloor = work_.NrFloor;
    body_.heavyness = static_cast<std::int16_t>(heavy_->currentIndex());
    return true;
}

Accknow::Accknow(const envelope::GraphResultClass& calc, envelope::GraphResultClass& reviderat, Prompt& prompt,
                 const Texts& texts, QWidget* parent)
    : QDialog(parent), rev_(reviderat), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Accknow"));
    setProperty("Tag", TextAccknowTitle);
    setModal(true);
    work_.CopyFrom(calc);
    auto* form = new QFormLayout;
    auto add = [&](const QString& name, int text, double max, float* v) {
        auto* box = Named(new QLineEdit(this), name);
        fields_.add(box, text, 0, max, [v] { return double(*v); }, [v](double x) { *v = static_cast<float>(x); });
        form->addRow(label(this, QStringLiteral("Label") + name, text), box);
    };
    add(QStringLiteral("FloorArea"), TextFloorArea, 1e7, &work_.FloorArea);
    add(QStringLiteral("UserArea"), TextUserArea, 1e8, &work_.UserArea);
    add(QStringLiteral("Volume"), TextVolume, 1e9, &work_.Volume);
    add(QStringLiteral("NrFloor"), TextFloors, 1000, &work_.NrFloor);
    for (int d = 1; d <= 4; ++d)
        add(QStringLiteral("WallArea_%1").arg(d), TextFacadeNorth + d - 1, 1e7,
            &work_.Fasade(envelope::NormToKR7(d)).WallArea);
    add(QStringLiteral("RoofArea"), TextRoofArea, 1e7, &work_.RoofArea);
    fields_.showAll();
    auto* layout = new QVBoxLayout(this);
    auto* title = label(this, QStringLiteral("Heading"), TextAccknowTitle);
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(okCancel(*this, [this] { return ok(); }));
    SetFormLanguageTexts(*this, texts);
}

bool Accknow::ok()
{
    if (!fields_.acceptAll())
        return false;
    rev_.CopyFrom(work_);
    return true;
}

}  // namespace kr7
