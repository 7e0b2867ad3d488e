/*
 * Works out which button answers a message box and passes the box to a replaceable presenter.
 * MsgBox and EstablecerPresentador share one presenter pointer, guarded by one mutex; the
 * recording guard uses the latter to install its own presenter and later put the earlier one back.
 */
#include "plataforma/MsgBox.h"

#include <cstdio>
#include <mutex>

namespace plataforma {
namespace {

std::mutex& Cerrojo() {
  static std::mutex m;
  return m;
}

std::shared_ptr<PresentadorMensajes>& PresentadorActual() {
  static std::shared_ptr<PresentadorMensajes> p = std::make_shared<PresentadorConsola>();
  return p;
}

const char* NombreBoton(int32_t boton) {
  switch (boton) {
    case vbOK:
      return "Aceptar";
    case vbCancel:
      return "Cancelar";
    case vbAbort:
      return "Anular";
    case vbRetry:
      return "Reintentar";
    case vbIgnore:
      return "Omitir";
    case vbYes:
      return "Sí";
    case vbNo:
      return "No";
  }
  return "?";
}

}  // namespace

std::vector<int32_t> BotonesDe(int32_t botones) {
  // The low four bits pick the button set; the icon and default-button flags lie above them.
  // vbYesNo + vbQuestion + vbDefaultButton2 is 4 + 32 + 256 = 292, and 292 & 0xF is 4.
  switch (botones & 0xF) {
    case vbOKOnly:
      return {vbOK};
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
  }
  // The runtime shows a single OK button for a button set it does not know.
  return {vbOK};
}

int32_t BotonPorDefecto(int32_t botones) {
  const std::vector<int32_t> lista = BotonesDe(botones);
  // Bits 8 and 9 hold a zero-based position: 292 >> 8 is 1, so that box answers vbNo. A position
  // past the end of the set, such as 3 for vbDefaultButton4, falls back to the first button.
  const size_t indice = static_cast<size_t>((botones >> 8) & 0x3);
  return indice < lista.size() ? lista[indice] : lista.front();
}

int32_t PresentadorConsola::Mostrar(const std::string& texto, int32_t botones,
                                    const std::string& titulo) {
  const int32_t respuesta = BotonPorDefecto(botones);
  std::fprintf(stderr, "[%s] %s -> %s\n", titulo.c_str(), texto.c_str(), NombreBoton(respuesta));
  return respuesta;
}

int32_t PresentadorGrabador::Mostrar(const std::string& texto, int32_t botones,
                                     const std::string& titulo) {
  cajas.push_back({texto, botones, titulo});
  if (respuestas.empty()) return BotonPorDefecto(botones);
  const int32_t respuesta = respuestas.front();
  respuestas.pop_front();
  return respuesta;
}

int32_t MsgBox(const std::string& texto, int32_t botones, const std::string& titulo) {
  // The copy keeps the presenter alive if another thread replaces it, and calling it unlocked lets
  // Mostrar call MsgBox again without blocking on the non-recursive mutex.
  std::shared_ptr<PresentadorMensajes> presentador;
  {
    std::lock_guard<std::mutex> guarda(Cerrojo());
    presentador = PresentadorActual();
  }
  return presentador->Mostrar(texto, botones, titulo);
}

std::shared_ptr<PresentadorMensajes> EstablecerPresentador(
    std::shared_ptr<PresentadorMensajes> presentador) {
  if (!presentador) presentador = std::make_shared<PresentadorConsola>();
  std::lock_guard<std::mutex> guarda(Cerrojo());
  std::swap(PresentadorActual(), presentador);
  return presentador;
}

// grabador_ is declared before anterior_, so it exists when the second initializer installs it.
// Nested guards must end in reverse order, as each restores what it found.
GrabadorMensajes::GrabadorMensajes()
    : grabador_(std::make_shared<PresentadorGrabador>()),
      anterior_(EstablecerPresentador(grabador_)) {}

GrabadorMensajes::~GrabadorMensajes() { EstablecerPresentador(anterior_); }

}  // namespace plataforma
