#include "input/climate/standard_climate_files.h"

#include "input/climate/climate_map.h"
#include "input/climate/sveby_site_window.h"
#include "model/climate/map_outlines.h"
#include "model/climate/sveby16_places.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

// A list box as the locality table fills and selects it.
class StandardClimateFiles::ListAdapter : public PostNrList {
public:
    explicit ListAdapter(QListWidget* list) : list_(list) {}
    void clear() override { list_->clear(); }
    void addItem(const QString& text) override { list_->addItem(text); }
    int count() const override { return list_->count(); }
    QString itemText(int position) const override
    {
        const QListWidgetItem* item = list_->item(position);
        return item ? item->text() : QString();
    }
    void setSelected(int position) override
    {
        // A position past the last row keeps the last row: the selection stays a real row.
        if (position >= list_->count())
            position = list_->count() - 1;
        list_->setCurrentRow(position);
    }

private:
    QListWidget* list_;
};

StandardClimateFiles::StandardClimateFiles(const QString& infoFolder, const SVEBY16_DataClass& places,
                                           const QString& outlinesPath, const Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts)
{
    setObjectName(QStringLiteral("StandardClimateFiles"));
    setProperty("Tag", 8392);
    table_ = std::make_unique<PostNr_Class>();
    // The table file lies with the climate libraries.
    table_->FileDir = infoFolder;
    table_->GetList();

    auto* left = new QVBoxLayout;
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label0"), 8387));
    Combo1 = Named(new QComboBox(this), QStringLiteral("Combo1"));
    left->addWidget(Combo1);
    for (int i = 0; i < 2; ++i) {
        Text3[i] = Named(new QLineEdit(this), QStringLiteral("Text3_%1").arg(i));
        List1[i] = Named(new QListWidget(this), QStringLiteral("List1_%1").arg(i));
        List1[i]->setProperty("DataText", true);
        lists_[i] = std::make_unique<ListAdapter>(List1[i]);
        left->addWidget(Text3[i]);
        left->addWidget(List1[i], 1);
        connect(List1[i], &QListWidget::currentRowChanged, this, [this, i](int) { List1_Click(i); });
        connect(Text3[i], &QLineEdit::textChanged, this, [this, i](const QString&) { Text3_Change(i); });
    }
    Label1 = Named(new QLabel(this), QStringLiteral("Label1"));
    Label1->setProperty("DataText", true);
    Label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label1->setMinimumWidth(220);
    Picture1 = Named(new ClimateMap(this), QStringLiteral("Picture1"));
    Picture1->setOutlines(OutlinesOf(ReadMapOutlines(outlinesPath), QStringLiteral("Sweden")));
    Picture1->setScale(7, 69, 23, 55);
    Picture1->setMinimumSize(300, 560);
    if (places.NrOfSite > 0) {
        // Pale zone colours: the land takes the zone of its nearest standard-climate place.
        struct P {
            double lon, lat;
            QColor colour;
        };
        auto zones = std::make_shared<std::vector<P>>();
        for (std::int16_t p = 1; p <= places.NrOfSite; ++p) {
            const QColor c = SelOrtSveby::BBRCOLOR(int(std::lround(places.BBR(p))));
            zones->push_back({places.Longitud(p), places.Latitude(p), QColor::fromHsv(c.hue(), c.saturation() / 3, 245)});
        }
        Picture1->setAreaColour([zones](double lon, double lat) {
            double best = 1e30;
            QColor c = Qt::white;
            for (const P& p : *zones)
                if (const double d = std::fabs(lat - p.lat) + std::fabs(lon - p.lon); d < best) {
                    best = d;
                    c = p.colour;
                }
            return c;
        });
    }
    Picture1->pressed = [this](double x, double y) { Picture1_MouseDown(x, y); };

    auto* h = new QHBoxLayout(this);
    h->addLayout(left, 3);
    h->addWidget(Label1, 2);
    h->addWidget(Picture1, 3);
    resize(1100, 660);

    SetFormLanguageTexts(*this, texts);
    Combo1->addItems({texts.Strings(8388), texts.Strings(8389), texts.Strings(8390), texts.Strings(8391)});
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int) { Combo1_Click(); });
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    // The first row is shown; the map starts without a mark.
    Picture1->clearDots();
}

StandardClimateFiles::~StandardClimateFiles() = default;

void StandardClimateFiles::Combo1_Click()
{
    const int method = Combo1->currentIndex();
    PostNrList& list = *lists_[0];
    switch (method) {
    case 0: table_->Write_AskList(list); break;
    case 1: table_->WriteAll_City(list); break;
    case 2: table_->Write_Lan(list); break;
    case 3: table_->Write_PostNr(list); break;
    default: return;
    }
    // The county method shows the county's places in the second list.
    Text3[1]->setVisible(method == 2);
    List1[1]->setVisible(method == 2);
    List1[1]->clear();
    if (List1[0]->count() > 0) {
        List1[0]->setCurrentRow(0);
        List1_Click(0);
    }
}

void StandardClimateFiles::List1_Click(int index)
{
    if (table_->DontUpdate) {
        Picture1->clearDots();
        return;
    }
    const int method = Combo1->currentIndex();
    QListWidgetItem* item = List1[index]->currentItem();
    if (!item)
        return;
    std::int32_t id = 0;
    if (index == 0) {
        if (method == 2) {
            table_->Write_SelOrt(*lists_[1], item->text());
            return;
        }
        id = method == 3 ? table_->GetIdfromPostNrList(item->text()) : table_->GetIdfromCityList(item->text());
        if (id == 0 && method == 0) {
            // The climate-file list writes "place ( county)"; the table's own texts are "place (county)".
            QString text = item->text();
            text.replace(QStringLiteral("( "), QStringLiteral("("));
            id = table_->GetIdfromCityList(text);
        }
    } else if (method == 2) {
        QListWidgetItem* county = List1[0]->currentItem();
        id = county ? table_->GetIdfromHirarki(county->text(), item->text()) : 0;
    }
    if (id <= 0 || id > PostNr_Class::MaxRecords) {
        // A row of the first list, or a county's place, that names no locality shows the empty info of
        // number 0; a second list's row of another method leaves the text as it is.
        if (index == 0 || method == 2)
            showInfo(0);
        Picture1->clearDots();
        return;
    }
    showInfo(id);
    mark(table_->Getlongitud(std::int16_t(id)), table_->GetLatitude(std::int16_t(id)));
}

void StandardClimateFiles::Text3_Change(int index)
{
    table_->GetCityInList(*lists_[index], Text3[index]->text());
}

void StandardClimateFiles::Picture1_MouseDown(double longitude, double latitude)
{
    const std::int32_t id = table_->GetNearestCity(float(latitude), float(longitude));
    if (id > 0 && id <= PostNr_Class::MaxRecords) {
        switch (Combo1->currentIndex()) {
        case 0:
        case 1: table_->SetCityInList(*lists_[0], id); break;
        case 2: table_->SetHirarkiInList(*lists_[0], *lists_[1], id, [] { QCoreApplication::processEvents(); }); break;
        case 3: table_->SetPostNrInList(*lists_[0], id); break;
        default: break;
        }
        showInfo(id);
    }
    // The mark shows where the user clicked.
    mark(longitude, latitude);
}

void StandardClimateFiles::mark(double longitude, double latitude)
{
    // A white ring under a red dot with a black rim.
    Picture1->clearDots();
    Picture1->addDot({longitude, latitude, 0.5, Qt::white, Qt::white});
    Picture1->addDot({longitude, latitude, 0.3, QColor(255, 0, 0), Qt::black});
}

void StandardClimateFiles::showInfo(std::int32_t id)
{
    shownInfo_ = id;
    Label1->setText(table_->GetInfo(std::int16_t(id), &texts_).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void StandardClimateFiles::followLanguage()
{
    // The method stays chosen and the list as it is; only the words change.
    for (int i = 0; i < Combo1->count(); ++i)
        Combo1->setItemText(i, texts_.Strings(8388 + i));
    if (shownInfo_ >= 0)
        showInfo(shownInfo_);
}

}  // namespace kr7
