// The regulation text window: the 2006 building regulation's text on five topics (specific energy use
// of premises and of dwellings, specific fan power, the average heat transfer coefficient and its
// requirement), one topic at a time, chosen from a list. It only shows texts.
#pragma once

#include "core/ui/form_translation.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QScrollArea;

namespace kr7 {

class Texts;

class BBR : public QDialog, public LanguageFollower {
public:
    static constexpr int TopicMax = 4;

    explicit BBR(const Texts& texts, QWidget* parent = nullptr);

    void Form_Load();
    // The topics and their text in the language chosen now, on the topic shown.
    void followLanguage() override;
    // Shows the topic chosen in the list.
    void SelText_Click();

    int TopicNr() const { return topicNr_; }

private:
    // The topics' texts and the list of their names in the language chosen now.
    void fillTopics();

    const Texts& texts_;
    int topicNr_ = 0;
    QWidget* head = nullptr;
    QComboBox* SelText = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::array<QLabel*, TopicMax + 1> TextImage{};
};

}  // namespace kr7
