#pragma once

#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

class FormPresentacion;

// The bilingual presentation window the host shows at start-up. Owns its
// window; the texts are taken when it loads. Failures are ignored.
class clsFormPresentacion : public plataforma::Objeto {
 public:
  clsFormPresentacion();
  ~clsFormPresentacion() override;

  void strTituloCas(const std::string& s);
  void strMsgCas1(const std::string& s);
  void strMsgCas2(const std::string& s);
  void strTituloEus(const std::string& s);
  void strMsgEus1(const std::string& s);
  void strMsgEus2(const std::string& s);
  // Shows the window modally until its button closes it.
  void Show();

  FormPresentacion& Ventana() const { return *ventana_; }

 private:
  std::shared_ptr<FormPresentacion> ventana_;
};

}  // namespace QZDialogos
