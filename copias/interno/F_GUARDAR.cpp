#include "copias/interno/F_GUARDAR.h"

#include "copias/interno/ReglasDialogos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZCopias::interno {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

F_GUARDAR::F_GUARDAR() : DialogoCopia("F_GUARDAR", 5565, 3720) {
  Unidad->Move(240, 150, 3645, 315);
  Carpeta->Move(210, 600, 3645, 2565);
  txtArchivo->Move(210, 3300, 3675, 285);
  cmd(0).Move(4080, 150, 1335, 435);
  cmd(1).Move(4080, 630, 1335, 435);
  int16_t orden = 0;
  for (Control* c : std::vector<Control*>{&*Unidad, &*Carpeta, &*txtArchivo, &cmd(0), &cmd(1)}) {
    c->TabIndex(orden++);
  }
  txtArchivo.Change = [this] {
    cmd(0).Enabled(!plataforma::Trim(txtArchivo->Text()).empty());
  };
  cmd.Click = [this](int16_t indice) {
    PasoConAviso("cmd_click", [this, indice] {
      if (indice == 0) {
        Elegido(Carpeta->Path(), plataforma::Trim(txtArchivo->Text()), true);
      } else {
        Descartar();
      }
    });
    Unload();
  };
}

void F_GUARDAR::Form_Load() {
  PasoConAviso("Form Load", [this] { IrARutaDefecto(); });
  PasoConAviso("Form Load", [this] {
    if (!strArchivoDefecto_.empty()) txtArchivo->Text(strArchivoDefecto_);
  });
  PasoConAviso("Form Load", [this] { PonerTextos(dialogos::TituloGuardar(strIdioma())); });
}

std::string F_GUARDAR::strArchivoEscogido() const {
  return RutaEscogida(&dialogos::strArchivoEscogidoGuardar);
}

}  // namespace QZCopias::interno
