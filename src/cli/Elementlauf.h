#pragma once
// A run as the simulation makes it, without the workpiece: every element that
// reaches Simulationsschlange is handed on and then executed for what later
// blocks depend on (tool change, technology values).

#include <cstdint>
#include <functional>

#include "controller/Steuerung.h"

namespace tessaro {

constexpr std::int64_t StandardSatzGrenze = 10'000'000;

// Runs the active main program; the port receives the outcome as the
// simulation shows it (error dialog, warning panel, or nothing). False when
// the run could not start.
bool ElementeLaufen(Steuerung& st, std::int64_t satzGrenze,
                    const std::function<void(const TMaschinenElement&)>& jedes);

}  // namespace tessaro
