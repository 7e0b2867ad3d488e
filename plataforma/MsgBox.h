#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// The runtime's message-box constants.
enum VbMsgBoxStyle : int32_t {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbDefaultButton4 = 768,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

enum VbMsgBoxResult : int32_t {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Shows a message box and returns the button chosen. Every library shows
// its boxes through the presenter in force, never through the terminal.
class PresentadorMensajes {
 public:
  virtual ~PresentadorMensajes() = default;
  virtual int32_t Mostrar(const std::string& texto, int32_t botones, const std::string& titulo) = 0;
};

// The buttons that a buttons value shows, in order (vbOK, vbCancel, ...).
// A value outside the defined button sets shows one OK button.
std::vector<int32_t> BotonesDe(int32_t botones);
// The answer of the default button of a buttons value.
int32_t BotonPorDefecto(int32_t botones);

// Writes the box to standard error and answers with its default button.
class PresentadorConsola : public PresentadorMensajes {
 public:
  int32_t Mostrar(const std::string& texto, int32_t botones, const std::string& titulo) override;
};

// For tests: keeps every box and answers from a queue; with the queue empty
// it answers with the default button.
class PresentadorGrabador : public PresentadorMensajes {
 public:
  struct Caja {
    std::string texto;
    int32_t botones = 0;
    std::string titulo;
  };
  int32_t Mostrar(const std::string& texto, int32_t botones, const std::string& titulo) override;

  std::vector<Caja> cajas;
  std::deque<int32_t> respuestas;
};

// Shows a box through the presenter in force.
int32_t MsgBox(const std::string& texto, int32_t botones = vbOKOnly,
               const std::string& titulo = "");

// Replaces the presenter in force; null restores the console presenter.
// Returns the one it replaces.
std::shared_ptr<PresentadorMensajes> EstablecerPresentador(
    std::shared_ptr<PresentadorMensajes> presentador);

// Installs a recording presenter for the life of the guard (tests).
class GrabadorMensajes {
 public:
  GrabadorMensajes();
  ~GrabadorMensajes();
  GrabadorMensajes(const GrabadorMensajes&) = delete;
  GrabadorMensajes& operator=(const GrabadorMensajes&) = delete;
  PresentadorGrabador& operator*() { return *grabador_; }
  PresentadorGrabador* operator->() { return grabador_.get(); }

 private:
  std::shared_ptr<PresentadorGrabador> grabador_;
  std::shared_ptr<PresentadorMensajes> anterior_;
};

}  // namespace plataforma
