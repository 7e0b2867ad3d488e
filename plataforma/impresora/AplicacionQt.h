#pragma once

#include "plataforma/impresora/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_IMPRESORA_API qt {

// Makes sure the process has its one Qt application object (widgets and
// printing), made on first use and kept until the process ends. Without a
// display (no DISPLAY nor WAYLAND_DISPLAY) and with QT_QPA_PLATFORM unset it
// runs on Qt's offscreen platform, so windows and printing work the same in
// tests and on machines with no desktop. When the X display that DISPLAY
// names cannot be reached it says so on the standard error and ends the
// process with exit code 1. Call from the main thread only.
void AsegurarAplicacion();

// True when windows go to a real display, not to the offscreen platform.
bool HayPantalla();

}  // namespace qt
}  // namespace plataforma
