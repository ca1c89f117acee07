/*
 * Turns the current temperatures of a row into next ones, one node a call. The inner-node rules
 * read the current table and write the next, so inner nodes can be visited in any order. setFaks
 * has to run for each layer in use beforehand, since the rules look up its coefficients through
 * the node's layer number. The stability rule and the heat-balance rule are alternatives for the
 * same inner node; the end operations write the node beside an end. Moving the next table back to
 * the current one is left to the caller.
 */
#include "engine/shading/layer_nodes.h"

#include "core/base/conversions.h"

#include <cmath>

namespace kr7::shading {

namespace {

double divide(double a, double b)
{
    if (b == 0)
        throw DivisionByZeroError();
    return a / b;
}

}  // namespace

ThinLayerError::ThinLayerError(std::int32_t position)
    : RuntimeError(5, QStringLiteral("Too thin layer"), QStringLiteral("position %1").arg(position)),
      position_(position)
{
}

// An empty range: the node tables hold no element until sizeNodes gives the row its bounds.
LayerNodes::LayerNodes() { sizeNodes(0, -1); }

void LayerNodes::sizeNodes(std::int32_t first, std::int32_t last)
{
    for (auto* t : {&NodeTemp, &NodeTempNew, &NodeTempX, &NodeTempXNew})
        t->redim({first, last});
    NodeLayer.redim({first, last});
}

void LayerNodes::setFaks(std::int32_t i)
{
    const double dx = NodeDist, dt = TimeStep;
    const double rho = LayerDensity(i), c = LayerSpecHeat(i), lambda = LayerConductivity(i), a = LayerDiffusivity(i);
    const double half = dx / 2;
    // With a = 8e-7, dt = 60 and dx = 0.02 this is 4.8e-5 / 1e-4 = 0.48. A zero distance raises
    // here, before any coefficient of the layer has changed.
    FoHalf(i) = CSng(divide(a * dt, half * half));
    FoStable(i) = FoHalf(i) < 0.5f ? -1 : 0;
    NodeHeatCap(i) = CSng(rho * dx * c);
    FoTwice(i) = CSng(divide(divide(dt * 2 * a, dx), dx));
    FoKeep(i) = CSng(1.0 - FoTwice(i));
    FoFull(i) = CSng(divide(divide(divide(dt, rho), c), dx) * divide(lambda, dx));
}

void LayerNodes::stabilityRule(const Array<float, 1>& T, Array<float, 1>& next, std::int32_t j, float divisor)
{
    const float below = T(j - 1), own = T(j), above = T(j + 1);
    // Equal temperatures leave before the layer check, so a lone node is not refused while nothing
    // differs around it.
    if (below == own && own == above) {
        next(j) = own;
        return;
    }
    const int Lb = NodeLayer(j - 1), L = NodeLayer(j), La = NodeLayer(j + 1);
    auto fourier = [&](float g) { return CSng((1 - 2.0 * g) * own + g * below + static_cast<double>(g) * above); };
    if (Lb == L && L == La) {
        next(j) = fourier(FoHalf(L) / divisor);
        return;
    }
    if (Lb != L && La != L)
        throw ThinLayerError(j);
    // Exactly one neighbour lies in another layer here. Under the limit the node is computed as if
    // its own layer went on past the boundary.
    if (FoStable(L)) {
        next(j) = fourier(FoHalf(L) / divisor);
        return;
    }
    float v = CSng(static_cast<double>(FoFull(L)) * (static_cast<double>(above) + below) + static_cast<double>(FoKeep(L)) * own);
    // No overshoot past the warmer neighbour for a node that was not above it.
    if (below > above) {
        // With F = 0.9, K = -0.8 and temperatures 20, 5, 18 the sum is 34.2 - 4 = 30.2, which is
        // cut to 20.
        if (v > below && own <= below)
            v = below;
    } else if (v > above && own <= above) {
        v = above;
    }
    next(j) = v;
}

void LayerNodes::Recalsx1(std::int32_t j) { stabilityRule(NodeTemp, NodeTempNew, j, 1); }

void LayerNodes::Recalsx1x(std::int32_t j) { stabilityRule(NodeTempX, NodeTempXNew, j, 25); }

void LayerNodes::Recals(std::int32_t j)
{
    const auto& T = NodeTemp;
    const int Lb = NodeLayer(j - 1), L = NodeLayer(j), La = NodeLayer(j + 1);
    const double C0 = NodeHeatCap(L);
    auto flow = [&](int Ln, float neighbour) {
        const double d = static_cast<double>(neighbour) - T(j);
        if (d == 0)
            return 0.0;
        const double Cn = NodeHeatCap(Ln);
        if (C0 == Cn)
            return FoTwice(Ln) * Cn * d;
        return divide(Cn * FoTwice(Ln) * Cn * d, C0 + Cn);
    };
    const double qb = flow(Lb, T(j - 1)), qa = flow(La, T(j + 1));
    // In effect T(j) + (qb + qa) / C0, as the 273.15 is added and taken off again. A zero heat
    // capacity raises, even without any flow.
    float v = CSng(divide(C0 * (T(j) + 273.15) + qb + qa, C0) - 273.15);
    // A small extra pull towards both neighbours: temperatures 5, 7, 7 add -0.00002.
    v = CSng(v + 0.00001 * (static_cast<double>(T(j - 1)) - T(j)) + 0.000001 * (static_cast<double>(T(j + 1)) - T(j)));
    NodeTempNew(j) = v;
}

void LayerNodes::RecalsOne(std::int32_t Riktning)
{
    if (Riktning == 0) {
        RecalsOnes(0, 1);
        return;
    }
    // LastNode - 1 would overflow the 32-bit integer for this value.
    if (LastNode == INT32_MIN)
        throw OverflowError();
    RecalsOnes(LastNode, LastNode - 1);
}

void LayerNodes::RecalsOnes(std::int32_t r, std::int32_t s)
{
    const auto& T = NodeTemp;
    const int Lr = NodeLayer(r), Ls = NodeLayer(s);
    const double d = static_cast<double>(T(r)) - T(s);
    double q = 0;
    if (d != 0) {
        if (Ls == Lr)
            q = FoTwice(Lr) * static_cast<double>(NodeHeatCap(Lr)) * d;
        else
            q = divide(static_cast<double>(NodeHeatCap(Lr)) * FoTwice(Lr) * NodeHeatCap(Lr) * d,
                       static_cast<double>(NodeHeatCap(Ls)) + NodeHeatCap(Lr));
    }
    // The stored heat of the sending node is taken at the receiving node's temperature.
    NodeTempNew(s) = CSng(divide(NodeHeatCap(Ls) * (T(r) + 273.15) + q, NodeHeatCap(Ls)) - 273.15);
}

}  // namespace kr7::shading
