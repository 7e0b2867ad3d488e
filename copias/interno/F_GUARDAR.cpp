/*
 * Asks for the folder and name of a new backup. Form_Load puts the default folder and name into
 * the controls, the name box governs OK, and OK stores the folder and the trimmed name. The path
 * is composed later, when strArchivoEscogido applies the save rule to what was stored.
 */
#include "copias/interno/F_GUARDAR.h"

#include "copias/interno/ReglasDialogos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/formas/Diseno.h"

namespace QZCopias::interno {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

F_GUARDAR::F_GUARDAR() : DialogoCopia("F_GUARDAR", 5565, 3720) {
  // clang-format off
  Disenar(*this, {
      {"DriveListBox", "Unidad", -1, 240, 150, 3645, 315, nullptr, nullptr, {{"TabIndex", 0}}},
      {"DirListBox", "Carpeta", -1, 210, 600, 3645, 2565, nullptr, nullptr, {{"TabIndex", 1}}},
      {"TextBox", "txtArchivo", -1, 210, 3300, 3675, 285, nullptr, nullptr, {{"TabIndex", 2}}},
      {"CommandButton", "cmd", 0, 4080, 150, 1335, 435, nullptr, nullptr, {{"TabIndex", 3}}},
      {"CommandButton", "cmd", 1, 4080, 630, 1335, 435, nullptr, nullptr, {{"TabIndex", 4}}},
  });
  // clang-format on
  txtArchivo.Change = [this] { cmd(0).Enabled(!plataforma::Trim(txtArchivo->Text()).empty()); };
  cmd.Click = [this](int16_t indice) {
    PasoConAviso("cmd_click", [this, indice] {
      if (indice == 0) {
        // The name is trimmed just as in the Change handler that enables OK, so the text stored is
        // the text that was tested.
        Elegido(Carpeta->Path(), plataforma::Trim(txtArchivo->Text()), true);
      } else {
        Descartar();
      }
    });
    // Closing is outside the guarded step and so happens for both buttons, even after a failure.
    Unload();
  };
}

void F_GUARDAR::Form_Load() {
  PasoConAviso("Form Load", [this] { IrARutaDefecto(); });
  PasoConAviso("Form Load", [this] {
    // An empty default leaves the name box untouched.
    if (!strArchivoDefecto_.empty()) txtArchivo->Text(strArchivoDefecto_);
  });
  PasoConAviso("Form Load", [this] { PonerTextos(dialogos::TituloGuardar(strIdioma())); });
}

std::string F_GUARDAR::strArchivoEscogido() const {
  return RutaEscogida(&dialogos::strArchivoEscogidoGuardar);
}

}  // namespace QZCopias::interno
