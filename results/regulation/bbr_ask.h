// The climate-zone question: after a climate file without the building's regulation zones has been read,
// the user chooses the zone of the 2006 division (two zones) and of the 2008 division (three zones), or
// skips. A zone clicked takes effect at once; "skip" clears both; OK also keeps whether to ask again.
// Closing from the title bar keeps the zones clicked so far and the setting as it was.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QRadioButton;

namespace kr7 {

class Texts;

class BBRASK : public QDialog {
public:
    // zone2006 and zone2008 are the climate's zones (0 none), askSetting the program's setting (1 ask).
    BBRASK(std::int16_t& zone2006, std::int16_t& zone2008, std::int16_t& askSetting, const Texts& texts,
           QWidget* parent = nullptr);

    void Form_Load();

private:
    std::int16_t& zone2006_;
    std::int16_t& zone2008_;
    std::int16_t& ask_;
    QCheckBox* BBRZon = nullptr;
    std::array<QRadioButton*, 2> BBR2006_Option{};
    std::array<QRadioButton*, 3> BBR2008_Option{};
};

}  // namespace kr7
