#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

class FormAcercade;

// The about window, shown modally with its OK button. Owns its window and
// unloads it when released. Texts set after Show reach the screen through
// Refrescar.
class clsFormAcercade : public plataforma::Objeto {
 public:
  clsFormAcercade();
  ~clsFormAcercade() override;

  void strCASTitulo(const std::string& s);
  void strEUSTitulo(const std::string& s);
  void strPieDcho(const std::string& s);
  void strPieIzqdo(const std::string& s);
  void strIdioma(const std::string& s);
  // Shows the window modally until its OK button closes it.
  virtual void Show();
  void Refrescar();

  FormAcercade& Ventana() const { return *ventana_; }

 protected:
  std::shared_ptr<FormAcercade> ventana_;
};

}  // namespace QZDialogos
