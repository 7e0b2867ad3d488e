#pragma once

#include <string>
#include <vector>

#include "copias/iDialogosCopia.h"
#include "copias/interno/DialogoCopia.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/FileListBox.h"

namespace QZCopias::interno {

// The restore window: drive, folder and file lists, the file lists filtered
// by the filter box, and the data-loss question before the choice is
// accepted. OK stays disabled until a file is clicked.
class F_ELEGIR : public DialogoCopia {
 public:
  F_ELEGIR();

  // Appends a filter; the window adds its own for every file when it opens.
  void AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas,
                    const std::string& p_StrDes_Eus);
  // The chosen folder with its final "\" and the chosen file name; empty
  // unless the user accepted.
  std::string strArchivoEscogido() const;

  plataforma::formas::Unico<plataforma::formas::FileListBox> Archivo{*this, "Archivo"};
  plataforma::formas::Unico<plataforma::formas::ComboBox> cboExtension{*this, "cboExtension"};

 protected:
  void Form_Load() override;

 private:
  void ElegirFiltro();
  void Aceptar();
  std::vector<FiltroCopia> filtros_;
};

}  // namespace QZCopias::interno
