// Explicit finite-difference updates of the temperatures of a row of nodes through a construction of up
// to 13 layers (forward in time, central in space). setFaks derives the coefficients of a layer; the
// node operations each compute the next temperature of one node and write it to a next-temperature
// table. The owner sizes the node tables and supplies the layer inputs, the node distance, the time step,
// the last node and the current temperatures; no operation loops over the nodes or advances time.
#pragma once

#include "core/base/array.h"
#include "core/base/errors.h"

#include <cstdint>

namespace kr7::shading {

// A node that is the only node of its layer, with temperatures that differ: the stability rule cannot
// treat it. The operation writes nothing for the node.
class ThinLayerError : public RuntimeError {
public:
    explicit ThinLayerError(std::int32_t position);
    std::int32_t position() const { return position_; }

private:
    std::int32_t position_;
};

struct LayerNodes {
    LayerNodes();
    // Sizes every node table to first..last (the temperatures 0).
    void sizeNodes(std::int32_t first, std::int32_t last);

    // ---- Node tables ----
    Array<float, 1> NodeTemp, NodeTempNew;     // node set 1: current and next temperature, °C
    Array<float, 1> NodeTempX, NodeTempXNew;   // node set 2
    Array<std::int16_t, 1> NodeLayer;          // layer 1..13 of each node
    std::int32_t LastNode = 0;
    float NodeDist = 0;                        // distance between nodes
    float TimeStep = 0;

    // ---- Layers 1..13: inputs, then what setFaks derives ----
    Array<float, 1> LayerDensity{{1, 13}}, LayerSpecHeat{{1, 13}}, LayerConductivity{{1, 13}},
        LayerDiffusivity{{1, 13}};
    Array<float, 1> NodeHeatCap{{1, 13}};      // C = density * distance * specific heat
    Array<float, 1> FoTwice{{1, 13}};          // D = dt * 2 a / dx^2
    Array<float, 1> FoKeep{{1, 13}};           // K = 1 - D
    Array<float, 1> FoFull{{1, 13}};           // F = (dt / density / c / dx) (lambda / dx)
    Array<float, 1> FoHalf{{1, 13}};           // G = a dt / (dx / 2)^2
    Array<std::int16_t, 1> FoStable{{1, 13}};  // G < 0.5 (-1 true, 0 false)

    void setFaks(std::int32_t I);
    // Stability rule on node set 1, and on node set 2 with a 25th of the Fourier number.
    void Recalsx1(std::int32_t Skikt);
    void Recalsx1x(std::int32_t Skikt);
    // Heat-balance rule on node set 1.
    void Recals(std::int32_t Skikt);
    // The node next to the start (Riktning 0) or the end of the row.
    void RecalsOne(std::int32_t Riktning);
    void RecalsOnes(std::int32_t Reciver, std::int32_t Sender);

private:
    void stabilityRule(const Array<float, 1>& T, Array<float, 1>& next, std::int32_t j, float divisor);
};

}  // namespace kr7::shading
