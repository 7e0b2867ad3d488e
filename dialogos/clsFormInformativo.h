#pragma once

#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

class FormInformativo;

// Shows the start-up informative window unless the INI file named by the
// host says not to (Preferencias/VentanaInicial other than "S"), and stores
// "N" there when the user asks not to see it again. Owns its window. A
// failing step shows the dialogs' error box and the method goes on.
class clsFormInformativo : public plataforma::Objeto {
 public:
  clsFormInformativo();
  ~clsFormInformativo() override;

  std::shared_ptr<plataforma::Collection> ColMensajes() const { return colMensajes_; }
  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  const std::string& StrFicheroINI() const { return ficheroIni_; }
  void StrFicheroINI(const std::string& s) { ficheroIni_ = s; }
  // The setting as read (default "S"), trimmed and upper-cased; "" when it
  // cannot be read.
  std::string strValorMostrarVentana() const;
  void MostrarFormInformativo();

  // The window, for tests.
  FormInformativo& Ventana() const { return *ventana_; }

 private:
  std::shared_ptr<plataforma::Collection> colMensajes_;
  std::string ficheroIni_;
  std::shared_ptr<FormInformativo> ventana_;
};

}  // namespace QZDialogos
