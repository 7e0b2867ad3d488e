#pragma once

#include <string>
#include <vector>
#include "copias/Exporta.h"

namespace QZCOPIAS_API QZCopias {

// One file filter of the restore dialog: a pattern and its descriptions.
struct FiltroCopia {
  std::string strWildCard;
  std::string strDes_Cas;
  std::string strDes_Eus;
};

// What a backup file dialog reports after its modal display.
struct RespuestaDialogoCopia {
  bool booAceptar = false;
  std::string strArchivoEscogido;  // read only when booAceptar is True
};

// The two modal windows through which the backup manager asks the user for
// the backup file. Each call shows one window and returns when it closes;
// closing it other than by OK answers not accepted. Neither touches a file.
class iDialogosCopia {
 public:
  virtual ~iDialogosCopia() = default;
  // Asks for an existing backup file to restore, listing the filters in
  // order; accepted only once the user has confirmed the data-loss question.
  virtual RespuestaDialogoCopia Elegir(const std::string& strIdioma,
                                       const std::string& strPathDefecto,
                                       const std::vector<FiltroCopia>& filtros) = 0;
  // Asks for the name of the backup file to create, proposing
  // strArchivoDefecto; the path answered ends in ".QRT".
  virtual RespuestaDialogoCopia Guardar(const std::string& strIdioma,
                                        const std::string& strPathDefecto,
                                        const std::string& strArchivoDefecto) = 0;
};

}  // namespace QZCopias
