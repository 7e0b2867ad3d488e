/*
 * Lets the user pick an existing backup by drive, folder, file and filter, and accepts it only
 * after a warning is answered with Yes. Changes run down a chain of handlers: the drive sets the
 * folder list, the folder sets the file list, and the filter box sets the file pattern. The
 * filters must be added before the window opens, since Form_Load copies them into the box once.
 */
#include "copias/interno/F_ELEGIR.h"

#include "copias/interno/ReglasDialogos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Diseno.h"

namespace QZCopias::interno {

using namespace plataforma::formas;
using plataforma::Ignorar;
using plataforma::PasoConAviso;

F_ELEGIR::F_ELEGIR() : DialogoCopia("F_ELEGIR", 6705, 3795) {
  // clang-format off
  Disenar(*this, {
      {"DriveListBox", "Unidad", -1, 240, 150, 3000, 315, nullptr, nullptr, {{"TabIndex", 0}}},
      {"DirListBox", "Carpeta", -1, 210, 600, 3000, 2565, nullptr, nullptr, {{"TabIndex", 1}}},
      {"FileListBox", "Archivo", -1, 3480, 150, 3000, 3015, nullptr, nullptr, {{"TabIndex", 2}}},
      {"ComboBox", "cboExtension", -1, 210, 3270, 3015, 315, nullptr, nullptr,
       {{"Style", 2}, {"TabIndex", 3}}},
      {"CommandButton", "cmd", 0, 3540, 3270, 1335, 435, nullptr, nullptr, {{"TabIndex", 4}}},
      {"CommandButton", "cmd", 1, 5130, 3270, 1335, 435, nullptr, nullptr, {{"TabIndex", 5}}},
  });
  // clang-format on
  cboExtension.Click = [this] { Ignorar([this] { ElegirFiltro(); }); };
  Carpeta.Change = [this] { Ignorar([this] { Archivo->Path(Carpeta->Path()); }); };
  Archivo.Click = [this] { cmd(0).Enabled(true); };
  cmd.Click = [this](int16_t indice) {
    PasoConAviso("Cmd_Click", [this, indice] {
      if (indice == 0) {
        Aceptar();
      } else {
        Descartar();
      }
    });
    // Unload stands outside the guarded step, so the window also closes when that step fails.
    Unload();
  };
}

void F_ELEGIR::AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas,
                            const std::string& p_StrDes_Eus) {
  PasoConAviso("AddExtension", [&] {
    filtros_.push_back({p_strWildCard, p_strDes_Cas, p_StrDes_Eus});
  });
}

// Each step has its own guard, so a failure in one shows its box and the later steps still run.
void F_ELEGIR::Form_Load() {
  PasoConAviso("Form Load", [this] {
    // The filter for every file is appended before the box is filled, which keeps box positions
    // and filtros_ positions equal.
    const FiltroCopia todos = dialogos::FiltroTodos();
    AddExtension(todos.strWildCard, todos.strDes_Cas, todos.strDes_Eus);
  });
  PasoConAviso("Form Load", [this] {
    for (const FiltroCopia& f : filtros_) {
      cboExtension->AddItem(dialogos::EntradaFiltro(f, strIdioma()));
    }
  });
  PasoConAviso("Form Load", [this] {
    if (cboExtension->ListCount() > 0) cboExtension->ListIndex(0);
  });
  PasoConAviso("Form Load", [this] { IrARutaDefecto(); });
  PasoConAviso("Form Load", [this] { cmd(0).Enabled(false); });
  PasoConAviso("Form Load", [this] { PonerTextos(dialogos::TituloElegir(strIdioma())); });
}

// The box position is used directly as the index into filtros_. With two filters from the caller,
// 0 and 1 are theirs and 2 is the one for every file. A negative position, meaning no selection,
// leaves the pattern as it was.
void F_ELEGIR::ElegirFiltro() {
  const int32_t i = cboExtension->ListIndex();
  if (i < 0 || i >= static_cast<int32_t>(filtros_.size())) return;
  Archivo->Pattern(filtros_[static_cast<size_t>(i)].strWildCard);
}

void F_ELEGIR::Aceptar() {
  // The choice is first stored as not accepted, so a failure while asking leaves booAceptar false.
  Elegido(Carpeta->Path(), Archivo->FileName(), false);
  const int32_t respuesta =
      plataforma::MsgBox(dialogos::PreguntaPerdida(strIdioma()),
                         plataforma::vbYesNo + plataforma::vbInformation, Caption());
  if (respuesta == plataforma::vbYes) {
    Elegido(carpeta(), nombre(), true);
  } else {
    Descartar();
  }
}

std::string F_ELEGIR::strArchivoEscogido() const {
  return RutaEscogida(&dialogos::strArchivoEscogidoElegir);
}

}  // namespace QZCopias::interno
