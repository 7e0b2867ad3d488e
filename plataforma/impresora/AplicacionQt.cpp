#include "plataforma/impresora/AplicacionQt.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace plataforma::qt {

namespace {

bool HayEscritorio() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

void AsegurarAplicacion() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!HayEscritorio()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt keeps references to argc and argv for the application's whole life.
  static int argc = 1;
  static char nombre[] = "qz";
  static char* argv[] = {nombre, nullptr};
  // Never deleted: Qt objects made later may outlive any static destructor,
  // and the application object must outlive them all.
  new QApplication(argc, argv);
}

bool HayPantalla() {
  AsegurarAplicacion();
  return QGuiApplication::platformName() != QLatin1String("offscreen") &&
         QGuiApplication::platformName() != QLatin1String("minimal");
}

}  // namespace plataforma::qt
