#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogos/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "plataforma/formas/Escritorio.h"

namespace QZDIALOGOS_API QZDialogos {

// Saves a copy of a file under a name the user chooses in the platform's
// save-file dialog. Keeps its settings and file types between calls. Show
// raises 327 for a blank source; any other failure leaves booGuardado False
// without a message. An existing target is replaced only after the user
// agrees, and through a temporary file beside it, so a failed copy leaves
// the old file as it was; a folder or the source itself is refused with a
// box saying why. Boxes speak the library's message language.
class clsFormSaveAs : public plataforma::Objeto {
 public:
  bool booGuardado() const { return guardado_; }
  void strTitulo(const std::string& s) { titulo_ = s; }
  void strArchivoOrigen(const std::string& s) { origen_ = s; }
  void strArchivoDestino(const std::string& s) { destino_ = s; }
  // The name proposed, and after Show the full name the user chose.
  const std::string& strArchivoDestino() const { return destino_; }
  void strDirInicial(const std::string& s) { dirInicial_ = s; }
  // Appends a file type (a description and a pattern such as "*.txt") to
  // the dialog's list; types appear in the order added.
  plataforma::Variant AddTipo(const std::string& p_strExt, const std::string& p_strDescripcion);
  void Show(int32_t p_hWndOwner);

 private:
  bool Elegir();
  bool PuedeSustituir() const;
  void Avisar(const std::string& p_strTexto) const;

  std::string titulo_;
  std::string origen_;
  std::string destino_;
  std::string dirInicial_;
  std::vector<plataforma::formas::Escritorio::Filtro> tipos_;
  bool guardado_ = false;
};

}  // namespace QZDialogos
