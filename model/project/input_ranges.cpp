#include "model/project/input_ranges.h"

#include "model/project/project_model.h"

#include "core/base/texts.h"

#include <cmath>
#include <functional>
#include <vector>

namespace kr7 {

namespace {

// The names of the inputs are those their windows give them (a window's caption, the row and the
// facade), so the user finds the field to change.
enum : int {
    TextFloorArea = 8547,
    TextVolume = 372,
    TextLeakageL0 = 3629,
    TextLeakageL20 = 3630,
    TextFacades = 1927,
    TextWallArea = 1961,
    TextUValues = 1934,
    TextWindows = 2008,
    TextWindowArea = 2029,
    TextSolarFactor = 855,
    TextRoof = 1858,
    TextRoofArea = 341,
    TextRoofUValue = 347,
    TextRoofWindowArea = 3624,
    TextRoofWindowUValues = 349,
    TextSlabArea = 423,
    TextSlabUValue = 427,
    TextDoorUValue = 1889,
    TextRecoveryEfficiency = 9237,
    TextFanPower = 9238,
    TextLargestFlow = 9239,
    TextDesignFlow = 9240,
    TextHygieneFlow = 909,
    TextDay = 9232,
    TextNight = 9233,
    TextWeekday = 9961,
    TextHoliday = 9963,
};
constexpr int FacadeTexts[4] = {336, 337, 338, 339};
constexpr int DoorAreaTexts[4] = {1887, 1890, 1891, 1892};

class Check {
public:
    explicit Check(const Texts& texts) : texts_(texts) {}

    // Records the input when it is the first one outside its range; name is asked only then.
    void operator()(double value, InputRange range, const std::function<QString()>& name)
    {
        if (found || (std::isfinite(value) && range.contains(value)))
            return;
        found = InputOutsideRange{name(), value, range};
    }

    QString text(int n) const { return texts_.Strings(n); }
    QString joined(std::initializer_list<int> parts) const
    {
        QString s;
        for (int n : parts)
            s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + text(n);
        return s;
    }

    std::optional<InputOutsideRange> found;

private:
    const Texts& texts_;
};

}  // namespace

std::optional<InputOutsideRange> FirstInputOutsideRange(const ProjectModel& project, const Texts& texts)
{
    namespace R = input_ranges;
    Check check(texts);
    const auto& b = project.building;

    check(b.Kr_Totalyta, R::FloorArea, [&] { return check.text(TextFloorArea); });
    check(b.Kr_VOLYM, R::Volume, [&] { return check.text(TextVolume); });
    check(b.Kr_Leaking, R::Leakage, [&] { return check.text(TextLeakageL0); });
    check(b.Kr_Leaking2, R::Leakage, [&] { return check.text(TextLeakageL20); });

    for (int f = 0; f <= 3; ++f) {
        const int facade = FacadeTexts[f];
        check(b.Kr_Wall(f, 0), R::Area, [&] { return check.joined({TextFacades, TextWallArea, facade}); });
        check(b.Kr_Wall(f, 2), R::UValue, [&] { return check.joined({TextFacades, TextUValues, facade}); });
        check(b.Kr_Window(f, 0), R::Area, [&] { return check.joined({TextWindows, TextWindowArea, facade}); });
        check(b.Kr_Window(f, 1), R::SolarFactor, [&] { return check.joined({TextWindows, TextSolarFactor, facade}); });
        check(b.Kr_Window(f, 2), R::UValue, [&] { return check.joined({TextWindows, TextUValues, facade}); });
        check(b.Kr_PortArea(f), R::DoorArea, [&] { return check.text(DoorAreaTexts[f]); });
        check(b.Kr_PortUVal(f), R::UValue, [&] {
            return check.text(DoorAreaTexts[f]) + QStringLiteral(": ") + check.text(TextDoorUValue);
        });
    }
    check(b.Kr_Roof(0), R::Area, [&] { return check.joined({TextRoof, TextRoofArea}); });
    check(b.Kr_Roof(2), R::UValue, [&] { return check.joined({TextRoof, TextRoofUValue}); });
    check(b.Kr_Roof(3), R::Area, [&] { return check.joined({TextRoof, TextRoofWindowArea}); });
    check(b.Kr_Roof(5), R::SolarFactor, [&] { return check.joined({TextRoof, TextSolarFactor}); });
    check(b.Kr_Roof(6), R::UValue, [&] { return check.joined({TextRoof, TextRoofWindowUValues}); });
    check(b.Kr_Base(0), R::Area, [&] { return check.text(TextSlabArea); });
    check(b.Kr_Base(2), R::UValue, [&] { return check.text(TextSlabUValue); });

    // The holiday runs the weekday's climate-control system unless it has one of its own.
    const auto& h = project.hvac;
    const bool ownHoliday = project.kr.HVACDAY == 1;
    for (std::int16_t d = 1; d <= (ownHoliday ? 2 : 1); ++d) {
        auto named = [&check, d, ownHoliday](std::initializer_list<int> parts) {
            return [&check, d, ownHoliday, list = std::vector<int>(parts)] {
                QString s;
                for (int n : list)
                    s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + check.text(n);
                if (ownHoliday)
                    s += QStringLiteral(", ") + check.text(d == 1 ? TextWeekday : TextHoliday);
                return s;
            };
        };
        check(h.Kr_Verkningsgrad(d), R::RecoveryEfficiency, named({TextRecoveryEfficiency}));
        check(h.Kr_Fantal(d), R::FanPower, named({TextFanPower}));
        check(h.Kr_SupplyAirFlow_Max(d), R::AirFlow, named({TextLargestFlow}));
        check(h.Kr_SupplyAirFlow_Dim(d), R::AirFlow, named({TextDesignFlow}));
        check(h.Kr_HygienFlow(d, 1), R::AirFlow, named({TextHygieneFlow, TextDay}));
        check(h.Kr_HygienFlow(d, 2), R::AirFlow, named({TextHygieneFlow, TextNight}));
    }
    return check.found;
}

}  // namespace kr7
