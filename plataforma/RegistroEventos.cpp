#include "plataforma/RegistroEventos.h"

#include <syslog.h>

#include <mutex>

namespace plataforma {
namespace {

std::mutex& Cerrojo() {
  static std::mutex m;
  return m;
}

GanchoEventos& GanchoActual() {
  static GanchoEventos g;
  return g;
}

int PrioridadDe(int32_t tipo) {
  switch (tipo) {
    case vbLogEventTypeError:
      return LOG_ERR;
    case vbLogEventTypeWarning:
      return LOG_WARNING;
    case vbLogEventTypeInformation:
      return LOG_INFO;
  }
  return LOG_NOTICE;
}

}  // namespace

void LogEvent(const std::string& texto, int32_t tipo) {
  GanchoEventos gancho;
  {
    std::lock_guard<std::mutex> guarda(Cerrojo());
    gancho = GanchoActual();
  }
  // The text goes as an argument, never as the format, so a "%" in it is
  // written as it stands.
  syslog(LOG_USER | PrioridadDe(tipo), "%s", texto.c_str());
  if (gancho) gancho(texto, tipo);
}

GanchoEventos EstablecerGanchoEventos(GanchoEventos gancho) {
  std::lock_guard<std::mutex> guarda(Cerrojo());
  std::swap(GanchoActual(), gancho);
  return gancho;
}

}  // namespace plataforma
