#pragma once

#include <cstdint>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/ProgressBar.h"

namespace QZDIALOGOS_API QZDialogos {

// The progress window: a message above a bar from 0 to 100. The caption is
// taken when it loads; the message and the position at every refresh, which
// raises 380 for a position outside the bar's range before anything changes.
class FormProgreso : public plataforma::formas::Form {
 public:
  FormProgreso();

  void strTitulo(const std::string& s) { titulo_ = s; }
  void strMensaje(const std::string& s) { mensaje_ = s; }
  void intProgreso(int16_t n) { progreso_ = n; }
  int16_t intProgreso() const { return progreso_; }
  void Refrescar();

  plataforma::formas::Unico<plataforma::formas::Label> lblMensaje{*this, "lblMensaje"};
  plataforma::formas::Unico<plataforma::formas::ProgressBar> prgProgreso{*this, "prgProgreso"};

 protected:
  void Form_Load() override;

 private:
  std::string titulo_;
  std::string mensaje_;
  int16_t progreso_ = 0;
};

}  // namespace QZDialogos
