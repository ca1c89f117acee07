// Storing the windows of the window construction window into the construction window's working copy:
// the window area, solar factor, U-value and glass share of each facade with the input modes, the
// external shading per facade, the solar factor of drawn curtains, the sun-protection types and the
// glass-reflection variant. The checks and questions all come before anything is stored, so a refused
// input or a "no" leaves the working copy exactly as it was.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace kr7 {

struct ConstructionWorkingCopy;

struct WindowInput {
    // Rows 0 window area (m², frame included), 1 solar factor, 2 U-value (W/m²·°C), 3 glass share (%);
    // facades 0 south, 1 east, 2 west, 3 north.
    std::array<std::array<float, 4>, 4> values{};
    // Input modes of rows 0..2 (1, 2, 4); 0 keeps the stored mode. The glass share follows row 0.
    std::array<int, 3> modes{};
    // External shading of each facade (1 on, 0 off).
    std::array<int, 4> shading{};
    float internalShade = 0;
    // Sun-protection types 0..4 (1..4 south, east, west, north).
    std::array<float, 5> shadeTypes{};
    // Glass-reflection variant 1..3; 0 keeps the stored one.
    int reflection = 0;
};

// What the checks find, in the order they are made. The questions need a yes to go on; the others
// refuse the input.
enum class WindowIssue {
    NegativeArea,   // a window area below 0
    SolarAboveOne,  // question: a solar factor above 1
    NegativeSolar,  // a solar factor below 0
    UAboveFive,     // question: a U-value above 5
    NegativeU,      // a U-value below 0
    LowGlassShare,  // question: a glass share below 10 %
};
bool IsWindowQuestion(WindowIssue issue);
// The issues of an input in the order they are to be dealt with; a refusal ends the list.
std::vector<WindowIssue> WindowIssues(const WindowInput& input);

// Stores the whole input. True when the windows changed: a value by more than 0.001, a row's mode or a
// facade's shading; the curtains, sun-protection types and reflection variant are stored without
// counting as a change.
bool StoreWindows(ConstructionWorkingCopy& copy, const WindowInput& input);

// The glass-reflection variants the climate offers: a units digit 1 offers variant 1, a tens digit 1
// variant 2, a hundreds digit 1 variant 3. The choice is shown only when two or more are offered.
struct ReflectionOffer {
    std::array<bool, 3> offered{};
    int count = 0;
    bool shown() const { return count >= 2; }
};
ReflectionOffer OfferedReflections(int available);
// The variant (1..3) to show selected: the stored one when it is offered, else the first offered one.
int ShownReflection(const ReflectionOffer& offer, int stored);
// The variant to store: the chosen one while the choice is shown; the only one offered when there is
// one; otherwise the stored one stays.
int ReflectionToStore(const ReflectionOffer& offer, int chosen, int stored);

}  // namespace kr7
