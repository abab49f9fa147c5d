#pragma once
// Runs of the active main program as the simulation makes them, headless:
// with the voxel workpiece (simulate) or without it (elements), through the
// one simulation driver.

#include <cstdint>
#include <functional>
#include <optional>

#include "controller/Steuerung.h"

namespace tessaro {

constexpr std::int64_t StandardSatzGrenze = 10'000'000;

// Every element that reaches Simulationsschlange is handed on and then executed
// for what later blocks depend on (tool change, technology values); motions are
// not carried out. The port receives the outcome as the simulation shows it.
// False when the run could not start.
bool ElementeLaufen(Steuerung& st, std::int64_t satzGrenze,
                    const std::function<void(const TMaschinenElement&)>& jedes);

// The whole simulation on the blank of the setup, in the layout given or else
// in that of the window size the setup chose, as the window would show it.
// False when the run could not start; when the blank could not be built, the
// port has been shown why.
bool Simulieren(Steuerung& st, std::int64_t satzGrenze, const std::optional<Fensterlayout>& layout);
// The same at the window size given, or else at the one the setup chose.
bool Simulieren(Steuerung& st, std::int64_t satzGrenze, std::optional<Fenstergroesse> groesse);
// The layout of the window size given; none leaves the choice to the setup.
std::optional<Fensterlayout> GewaehltesLayout(std::optional<Fenstergroesse> groesse);

// Simulieren in its two halves, for a front end that shows the run as it
// goes: the start with the blank built (false as above), then the run.
bool SimulationVorbereiten(Steuerung& st, std::int64_t satzGrenze,
                           const std::optional<Fensterlayout>& layout);
void SimulationLaufen(Steuerung& st);

}  // namespace tessaro
