#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The application event log (the runtime's App.LogEvent), written to the
// system log, with a hook that tests read.
enum LogEventType : int32_t {
  vbLogEventTypeError = 1,
  vbLogEventTypeWarning = 2,
  vbLogEventTypeInformation = 4,
};

// Writes one line to the application event log.
void LogEvent(const std::string& texto, int32_t tipo = vbLogEventTypeError);

// Installs a hook that receives every line as well (empty: none). Returns
// the hook it replaces.
using GanchoEventos = std::function<void(const std::string& texto, int32_t tipo)>;
GanchoEventos EstablecerGanchoEventos(GanchoEventos gancho);

}  // namespace plataforma
