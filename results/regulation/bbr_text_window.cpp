/*
 * Shows one regulation topic at a time, chosen in a combo box. The constructor makes one empty
 * label per topic, Form_Load fills labels and list and selects the first topic, and SelText_Click
 * hides all labels but the chosen one. Form_Load has to run before the window is of use, as the
 * constructor fills in no topic text. A change of language rewrites the texts in place.
 */
#include "results/regulation/bbr_text_window.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace kr7 {

namespace {

constexpr int RegulationTextCaption = 6303;
constexpr int RegulationTextTopic0 = 6304;  // 6304..6308 the topics

// The paragraphs of each topic, by language-text number; a list of lines is kept together.
struct Paragraph {
    std::initializer_list<int> lines;
};
// The position in the table is the topic's number, and each inner brace is one paragraph. Texts
// 6313 and 6311 serve both of the first two topics, so rewording either changes both.
const std::initializer_list<Paragraph> TopicParagraphs[BBR::TopicMax + 1] = {
    {{{6313}}, {{6309}}, {{6310}}, {{6311}}},
    {{{6313}}, {{6312}}, {{6311}}},
    {{{6314}}, {{6315}}},
    {{{6316}}, {{6317}}, {{6318, 6319, 6320, 6321, 6322, 6323}}},
    {{{6324}}, {{6325}}},
};

}  // namespace

BBR::BBR(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("BBR"));
    setProperty("Tag", RegulationTextCaption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    head = Named(new QWidget(this), QStringLiteral("head"));
    auto* headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(0, 0, 0, 0);
    auto* title = Named(new QLabel(head), QStringLiteral("Image1"), RegulationTextCaption);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    headLayout->addWidget(title);
    SelText = Named(new QComboBox(head), QStringLiteral("SelText"));
    headLayout->addWidget(SelText, 1);
    layout->addWidget(head);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("TextArea"));
    scroll_->setWidgetResizable(true);
    // The scroll bar shows only when the topic's text reaches below the window.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->verticalScrollBar()->setObjectName(QStringLiteral("ScrollPic"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TextPage"));
    auto* pageLayout = new QVBoxLayout(page);
    // The labels share one layout, and a hidden label takes no room there, so the page is only as
    // tall as the topic shown.
    for (int i = 0; i <= TopicMax; ++i) {
        TextImage[std::size_t(i)] = Named(new QLabel(page), QStringLiteral("TextImage_%1").arg(i));
        TextImage[std::size_t(i)]->setTextFormat(Qt::RichText);
        TextImage[std::size_t(i)]->setWordWrap(true);
        TextImage[std::size_t(i)]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        pageLayout->addWidget(TextImage[std::size_t(i)]);
    }
    pageLayout->addStretch(1);
    scroll_->setWidget(page);
    layout->addWidget(scroll_, 1);
    connect(SelText, &QComboBox::currentIndexChanged, this, [this] { SelText_Click(); });
    SetFormLanguageTexts(*this, texts_);
    resize(760, 560);
}

// Texts are escaped before the tags are added, so a "<" in a text shows as a character. The
// paragraph 6318 to 6323 becomes one block of six lines joined by five breaks.
void BBR::fillTopics()
{
    for (int i = 0; i <= TopicMax; ++i) {
        QString html;
        for (const Paragraph& p : TopicParagraphs[i]) {
            QStringList lines;
            for (int n : p.lines)
                lines << texts_.Strings(n).toHtmlEscaped();
            html += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        }
        TextImage[std::size_t(i)]->setText(html);
    }
    // Adding the first item to an empty combo box selects it and would signal a change. Once the
    // list is complete its items are only renamed, because clearing it would lose the selection.
    const QSignalBlocker block(SelText);
    if (SelText->count() == TopicMax + 1) {
        for (int i = 0; i <= TopicMax; ++i)
            SelText->setItemText(i, texts_.Strings(RegulationTextTopic0 + i));
        return;
    }
    SelText->clear();
    for (int i = 0; i <= TopicMax; ++i)
        SelText->addItem(texts_.Strings(RegulationTextTopic0 + i));
}

void BBR::Form_Load()
{
    fillTopics();
    {
        // Filling has already selected item 0 silently, and setting 0 again would signal nothing.
        // Going to -1 unheard makes the next line a real change, which runs SelText_Click.
        const QSignalBlocker block(SelText);
        SelText->setCurrentIndex(-1);
    }
    SelText->setCurrentIndex(0);
}

void BBR::followLanguage()
{
    // The topic shown and the place it is scrolled to stay.
    fillTopics();
}

// With no selection, index -1, all labels stay hidden and the page is blank.
void BBR::SelText_Click()
{
    for (QLabel* picture : TextImage)
        picture->setVisible(false);
    topicNr_ = SelText->currentIndex();
    if (topicNr_ < 0 || topicNr_ > TopicMax)
        return;
    // The scroll position stays where it was; the scroll bar keeps it within the new topic.
    TextImage[std::size_t(topicNr_)]->setVisible(true);
}

}  // namespace kr7
