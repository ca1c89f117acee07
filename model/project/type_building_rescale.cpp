#include "model/project/type_building_rescale.h"

#include "model/envelope/building_values.h"
#include "model/envelope/envelope_math.h"

namespace kr7 {

bool RescaleTypeBuilding(envelope::BuildingValues& b, double L, double B, double N)
{
    auto R = [](double x) { return static_cast<float>(envelope::RoundSignificant(x, 4)); };
    const double totalArea = b.Kr_Totalyta;
    const double N0 = b.Kr_Floor(3);
    const double A0 = b.Kr_Wall(0, 0);
    const double A1 = b.Kr_Wall(1, 0);
    const double F0 = b.Kr_Floor(0);
    if (totalArea <= 0 || N0 <= 0 || A0 <= 0 || A1 <= 0 || F0 <= 0 || L <= 0 || B <= 0 || N <= 0)
        return false;
    const double h = double(b.Kr_VOLYM) / totalArea;
    if (h <= 0)
        return false;
    const double L0 = A0 / h / N0;
    const double B0 = A1 / h / N0;

    b.Kr_Wall(0, 0) = R(L * N * h);
    b.Kr_Wall(3, 0) = b.Kr_Wall(0, 0);
    b.Kr_Wall(1, 0) = R(B * N * h);
    b.Kr_Wall(2, 0) = b.Kr_Wall(1, 0);
    b.Kr_Window(0, 0) = R(b.Kr_Wall(0, 0) * double(b.Kr_Window(0, 0)) / A0);
    b.Kr_Window(3, 0) = b.Kr_Window(0, 0);
    b.Kr_Window(1, 0) = R(b.Kr_Wall(1, 0) * double(b.Kr_Window(1, 0)) / A1);
    b.Kr_Window(2, 0) = b.Kr_Window(1, 0);
    const double F = L * B;
    const double q = F / F0;
    b.Kr_Floor(0) = R(F);
    b.Kr_Floor(3) = R(N);
    b.Kr_Totalyta = R(N * F);
    b.Kr_VOLYM = R(F * h * N);
    b.Kr_Roof(0) = R(q * b.Kr_Roof(0));
    b.Kr_PortArea(0) = R(b.Kr_PortArea(0) * L / L0);
    b.Kr_PortArea(3) = b.Kr_PortArea(0);
    b.Kr_PortArea(1) = R(b.Kr_PortArea(1) * B / B0);
    b.Kr_PortArea(2) = b.Kr_PortArea(1);
    return true;
}

}  // namespace kr7
