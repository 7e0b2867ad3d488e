/*
 * Supplies the current time and the waits through two replaceable functions kept in one state
 * under a mutex. Now and Sleep copy the function in force while locked and call it unlocked, so a
 * long wait does not hold up other threads and a replacement may itself call back into these
 * functions.
 */
#include "plataforma/Reloj.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "plataforma/Fechas.h"

namespace plataforma {

namespace {

Fecha RelojReal() {
  auto ahora = std::chrono::system_clock::now();
  // One reading of the clock feeds both date and time, so they cannot disagree around midnight.
  // Fractions of a second are dropped.
  std::time_t t = std::chrono::system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&t, &local);
  double dia = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).serial;
  return Fecha{dia + TimeSerial(local.tm_hour, local.tm_min, local.tm_sec).serial};
}

void EsperaReal(int32_t milisegundos) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
}

struct Estado {
  std::mutex mutex;
  std::function<Fecha()> reloj = RelojReal;
  std::function<void(int32_t)> espera = EsperaReal;
};

Estado& Vigente() {
  static Estado e;
  return e;
}

}  // namespace

Fecha Now() {
  std::function<Fecha()> reloj;
  {
    std::lock_guard bloqueo(Vigente().mutex);
    reloj = Vigente().reloj;
  }
  return reloj();
}

Fecha Date() { return DateValue(Now()); }

void Sleep(int32_t milisegundos) {
  if (milisegundos <= 0) return;
  std::function<void(int32_t)> espera;
  {
    std::lock_guard bloqueo(Vigente().mutex);
    espera = Vigente().espera;
  }
  espera(milisegundos);
}

void EstablecerReloj(std::function<Fecha()> reloj) {
  std::lock_guard bloqueo(Vigente().mutex);
  // The stored function is never empty, so Now can call its copy unchecked.
  Vigente().reloj = reloj ? std::move(reloj) : RelojReal;
}

void EstablecerEspera(std::function<void(int32_t)> espera) {
  std::lock_guard bloqueo(Vigente().mutex);
  Vigente().espera = espera ? std::move(espera) : EsperaReal;
}

}  // namespace plataforma
