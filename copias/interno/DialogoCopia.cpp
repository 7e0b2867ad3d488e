/*
 * Common behaviour of the two backup file windows: picking a drive moves the folder list, and the
 * outcome is kept in three members that stay readable after the window closes. This constructor
 * sets up the bare form, and the derived ones add their controls to it. On opening they call
 * IrARutaDefecto and PonerTextos, and their buttons end in Elegido or Descartar.
 */
#include "copias/interno/DialogoCopia.h"

#include "copias/interno/ReglasDialogos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"

namespace QZCopias::interno {

using namespace plataforma::formas;
using plataforma::Ignorar;
using plataforma::PasoConAviso;

DialogoCopia::DialogoCopia(const std::string& nombre, int32_t ancho, int32_t alto) : Form(nombre) {
  // clang-format off
  Disenar(*this,
          {0, 0, ancho, alto, nullptr,
           {{"BorderStyle", vbFixedDialog}, {"MinButton", false}, {"MaxButton", false},
            {"StartUpPosition", vbStartUpOwner}}},
          {});
  // clang-format on
  Unidad.Change = [this] { Ignorar([this] { Carpeta->Path(Unidad->Drive()); }); };
}

void DialogoCopia::IrARutaDefecto() {
  if (strPathDefecto_.empty()) return;
  // The drive goes first because the Change handler of Unidad writes the drive into Carpeta, which
  // could replace a folder set earlier.
  Unidad->Drive(strPathDefecto_);
  Carpeta->Path(strPathDefecto_);
}

void DialogoCopia::PonerTextos(const std::string& titulo) {
  Caption(titulo);
  cmd(0).Caption(dialogos::TextoAceptar(strIdioma_));
  cmd(1).Caption(dialogos::TextoCancelar(strIdioma_));
}

void DialogoCopia::Descartar() { Elegido("", "", false); }

void DialogoCopia::Elegido(const std::string& carpeta, const std::string& nombre, bool aceptado) {
  carpeta_ = carpeta;
  nombre_ = nombre;
  booAceptar_ = aceptado;
}

std::string DialogoCopia::RutaEscogida(ReglaRuta regla) const {
  std::string ruta;
  PasoConAviso("Nombre fichero", [&] { ruta = regla(carpeta_, nombre_); });
  return ruta;
}

}  // namespace QZCopias::interno
