#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/DirListBox.h"
#include "plataforma/formas/DriveListBox.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"

namespace QZCopias::interno {

// What the two backup file windows share: the language, the folder they
// open in, the drive and folder lists, OK (cmd(0)) and Cancel (cmd(1)), and
// the chosen folder and name, which outlive the window so that the caller
// reads booAceptar and strArchivoEscogido once the modal display returned.
class DialogoCopia : public plataforma::formas::Form {
 public:
  const std::string& strIdioma() const { return strIdioma_; }
  void strIdioma(const std::string& idioma) { strIdioma_ = idioma; }
  const std::string& strPathDefecto() const { return strPathDefecto_; }
  void strPathDefecto(const std::string& ruta) { strPathDefecto_ = ruta; }
  bool booAceptar() const { return booAceptar_; }

  plataforma::formas::Unico<plataforma::formas::DriveListBox> Unidad{*this, "Unidad"};
  plataforma::formas::Unico<plataforma::formas::DirListBox> Carpeta{*this, "Carpeta"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1}};

 protected:
  DialogoCopia(const std::string& nombre, int32_t ancho, int32_t alto);
  // Opening: the drive list takes the drive of strPathDefecto, then the
  // folder list takes the path (nothing when it is empty).
  void IrARutaDefecto();
  // Opening: the caption and the texts of OK and Cancel.
  void PonerTextos(const std::string& titulo);
  // Cancel: nothing chosen, not accepted.
  void Descartar();
  // The chosen folder and name; the window closes on OK or Cancel.
  void Elegido(const std::string& carpeta, const std::string& nombre, bool aceptado);
  const std::string& carpeta() const { return carpeta_; }
  const std::string& nombre() const { return nombre_; }
  // The chosen path by the window's rule; a failure shows its box and gives "".
  using ReglaRuta = std::string (*)(const std::string& carpeta, const std::string& nombre);
  std::string RutaEscogida(ReglaRuta regla) const;

 private:
  std::string strIdioma_ = "C";
  std::string strPathDefecto_;
  bool booAceptar_ = false;
  std::string carpeta_;
  std::string nombre_;
};

}  // namespace QZCopias::interno
