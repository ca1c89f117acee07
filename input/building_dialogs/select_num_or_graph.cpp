#include "input/building_dialogs/select_num_or_graph.h"

#include "core/settings/language.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {
// "Comes in a later version".
constexpr int MenuLaterText = 8200;
const char* const Warning =
    "OBS! Du kan göra om den ritade byggnadskroppen i grafiskt läge till en kub i numeriskt läge. Du kan inte gå "
    "tillbaka till ritningen efter denna konvertering. Om du går från numeriskt läge till grafiskt får du bara en kub "
    "i den grafiska indatan.";
}  // namespace

SelectNumOrGraph::SelectNumOrGraph(Language& language, std::function<bool()> graphicMode, QWidget* parent)
    : QDialog(parent), language_(language), graphicMode_(std::move(graphicMode))
{
    setObjectName(QStringLiteral("SelectNumOrGraph"));
    auto* layout = new QVBoxLayout(this);
    auto* label = Named(new QLabel(this), QStringLiteral("Label"));
    label->setWordWrap(true);
    label->setMinimumWidth(420);
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    auto* convert = Named(new QPushButton(this), QStringLiteral("Convert"));
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"));
    buttons->addWidget(convert);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(convert, &QPushButton::clicked, this, [this] {
        if (!convert_)
            return;
        convert_(!(graphicMode_ && graphicMode_()));
        accept();
    });
    setConvert({});
    Load();
}

void SelectNumOrGraph::setConvert(std::function<void(bool toGraphic)> convert)
{
    convert_ = std::move(convert);
    auto* button = findChild<QPushButton*>(QStringLiteral("Convert"));
    button->setEnabled(bool(convert_));
    button->setProperty("ComesLater", !convert_);
    button->setToolTip(convert_ ? QString() : language_.Strings(MenuLaterText));
}

void SelectNumOrGraph::Show()
{
    Load();
    // The window is the question before the change of input mode, which cannot be undone: it is modal,
    // so that no other window changes the mode under it (its Convert would then make the other change
    // than its caption says) and it stays in front of the windows it waits over.
    setModal(true);
    ShowInFront(*this);
}

void SelectNumOrGraph::Load()
{
    const std::pair<int, const char*> defaults[] = {
        {5252, Warning},
        {5253, "Ändra till numeriskt läge"},
        {5254, "Fortsätt använda grafiskt läge"},
        {5255, Warning},
        {5256, "Ändra till grafiskt läge"},
        {5257, "Fortsätt använda numeriskt läge"},
    };
    for (const auto& [n, text] : defaults) {
        // A language without the text gives "<n>", or nothing before any language file is read.
        if (language_.Strings(n).isEmpty())
            language_.setStrings(std::int16_t(n), QString::fromUtf8(text));
        SetMissingLanguageText(language_, std::int16_t(n), QString::fromUtf8(text));
    }
    const int first = graphicMode_ && graphicMode_() ? 5252 : 5255;
    findChild<QLabel*>(QStringLiteral("Label"))->setText(language_.Strings(first));
    findChild<QPushButton*>(QStringLiteral("Convert"))->setText(language_.Strings(first + 1));
    findChild<QPushButton*>(QStringLiteral("Cancel"))->setText(language_.Strings(first + 2));
}

}  // namespace kr7
