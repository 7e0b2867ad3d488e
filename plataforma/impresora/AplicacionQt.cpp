#include "plataforma/impresora/AplicacionQt.h"

#include <QApplication>
#include <QGuiApplication>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "plataforma/Sistema.h"

namespace plataforma::qt {

namespace {

bool HayEscritorio() { return !Ajuste("DISPLAY").empty() || !Ajuste("WAYLAND_DISPLAY").empty(); }

// True when Qt is going to open the X display that DISPLAY names.
bool VaAX11() {
  const std::string plataforma = Ajuste("QT_QPA_PLATFORM");
  if (!plataforma.empty()) return plataforma.starts_with("xcb");
  if (!Ajuste("WAYLAND_DISPLAY").empty()) return false;
  return !Ajuste("DISPLAY").empty();
}

// Whether the X server answers. Qt aborts the process when it cannot reach
// it, so the runtime asks first, through the X library Qt itself loads.
bool X11Responde() {
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) return true;  // Qt's own message says what is missing
  using Conectar = void* (*)(const char*, int*);
  using TieneError = int (*)(void*);
  using Desconectar = void (*)(void*);
  auto conectar = reinterpret_cast<Conectar>(dlsym(xcb, "xcb_connect"));
  auto tieneError = reinterpret_cast<TieneError>(dlsym(xcb, "xcb_connection_has_error"));
  auto desconectar = reinterpret_cast<Desconectar>(dlsym(xcb, "xcb_disconnect"));
  bool responde = true;
  if (conectar != nullptr && tieneError != nullptr && desconectar != nullptr) {
    void* conexion = conectar(nullptr, nullptr);
    responde = tieneError(conexion) == 0;
    desconectar(conexion);
  }
  dlclose(xcb);
  return responde;
}

}  // namespace

void AsegurarAplicacion() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!HayEscritorio()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (VaAX11() && !X11Responde()) {
    std::fprintf(stderr, "No se puede abrir la pantalla \"%s\": el servidor X no responde.\n",
                 Ajuste("DISPLAY").c_str());
    std::exit(1);
  }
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
