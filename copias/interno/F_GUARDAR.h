#pragma once

#include <string>

#include "copias/interno/DialogoCopia.h"
#include "plataforma/formas/TextBox.h"

namespace QZCopias::interno {

// The save window: drive and folder lists and the name of the backup file,
// to which the backup extension ".QRT" is forced. OK follows the name box:
// enabled while its text, trimmed, is not empty.
class F_GUARDAR : public DialogoCopia {
 public:
  F_GUARDAR();

  const std::string& strArchivoDefecto() const { return strArchivoDefecto_; }
  void strArchivoDefecto(const std::string& nombre) { strArchivoDefecto_ = nombre; }
  // The chosen folder with its final "\" and the name ending in ".QRT".
  std::string strArchivoEscogido() const;

  plataforma::formas::Unico<plataforma::formas::TextBox> txtArchivo{*this, "txtArchivo"};

 protected:
  void Form_Load() override;

 private:
  std::string strArchivoDefecto_;
};

}  // namespace QZCopias::interno
