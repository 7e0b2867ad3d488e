#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

class FormAtencion;

// The contact window: every text comes from the host and goes to the window
// at once; Show shows it modally. The indexed texts raise 9 for an index
// outside 0 to 2 (e-mail) or 0 to 1 (web) and store nothing.
class clsFormAtencion : public plataforma::Objeto {
 public:
  clsFormAtencion();
  ~clsFormAtencion() override;

  void strVigencia(const std::string& s);
  void strIMPHorario(const std::string& s);
  void strIMPTelefono(const std::string& s);
  void strIMPEmail(int16_t p_intIndex, const std::string& s);
  void strFUNHorario(const std::string& s);
  void strFUNTelefono(const std::string& s);
  void strFUNEmail(int16_t p_intIndex, const std::string& s);
  void strWeb(int16_t p_intIndex, const std::string& s);
  void strIdioma(const std::string& s);
  void strCaptionForm(const std::string& s);
  void strConsulta(const std::string& s);
  void strCosto(const std::string& s);
  void strImpuesto(const std::string& s);
  void strFuncionamiento(const std::string& s);
  void Show();

  FormAtencion& Ventana() const { return *ventana_; }

 private:
  std::shared_ptr<FormAtencion> ventana_;
};

}  // namespace QZDialogos
