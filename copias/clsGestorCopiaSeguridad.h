#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "copias/Exporta.h"
#include "copias/iDialogosCopia.h"
#include "plataforma/Objeto.h"

namespace plataforma {
class Archivo;
}  // namespace plataforma

namespace QZCopias {
namespace interno {
struct Cabecera;
struct SumaLeida;
class Temporales;
}  // namespace interno
}  // namespace QZCopias

namespace QZCOPIAS_API QZCopias {

// Backs a list of files under one base folder up into one backup file,
// verifies it at once, and restores it with numbered safety copies of the
// files it replaces. Created and released by the host; keeps its fields and
// file list across calls. Failures are shown in information boxes and answer
// False; nothing is raised. The hourglass shows while a save or restore
// works.
class clsGestorCopiaSeguridad : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = "{58906AFC-7BD1-40DF-AA98-3601B89DA729}";
  static constexpr const char* IID = "{4D0C8380-81D3-4704-B500-5A04BEEF7F63}";

  clsGestorCopiaSeguridad();
  ~clsGestorCopiaSeguridad() override;

  const std::string& strClave() const { return strClave_; }
  void strClave(const std::string& v) { strClave_ = v; }
  const std::string& strRuta() const { return strRuta_; }
  void strRuta(const std::string& v) { strRuta_ = v; }
  const std::string& strModelo() const { return strModelo_; }
  void strModelo(const std::string& v) { strModelo_ = v; }
  int16_t intEjercicio() const { return intEjercicio_; }
  void intEjercicio(int16_t v) { intEjercicio_ = v; }
  const std::string& strIdioma() const { return strIdioma_; }
  void strIdioma(const std::string& v) { strIdioma_ = v; }

  // Appends a file (sub-folder under strRuta, file name) to the file list.
  bool booAgregarFichero(std::string& p_strSubRuta, std::string& p_strArchivo);
  // Asks for the backup file, writes every listed file into it and verifies
  // it. True when saved and verified or when the user cancelled
  // (p_booCancelado). An existing backup is replaced only by a verified one.
  bool booSalvar(std::string& p_strFichero, bool& p_booCancelado);
  // Asks for a backup file and puts every file it holds back under strRuta.
  // True when all were restored or the user cancelled (p_booCancelado).
  // Nothing on disk changes unless every file could be restored.
  bool booRestaurar(bool& p_booCancelado);

  // Replaces the windows that ask for the backup file; null puts back the
  // library's own, F_GUARDAR and F_ELEGIR.
  void EstablecerDialogos(std::shared_ptr<iDialogosCopia> p_dialogos);

 private:
  enum class Modo { Comparar, Restaurar };
  struct Fichero {
    std::string SUBRUTINA;
    std::string NOMBRE;
  };
  // A restored file waiting beside its target until every entry is ready.
  struct Preparado {
    std::string destino;
    // The target's path on this machine, found once: while the old file is
    // renamed away its name must not lead to a file in other letter case.
    std::string local;
    std::string temporal;
    std::string respaldo;  // the old file renamed away, "" while there is none
    bool colocado = false;
  };

  iDialogosCopia& Dialogos();
  std::string ComponerRuta(const std::string& p_strPrimera, const std::string& p_strSegunda);
  std::string RutaFichero(const std::string& subruta, const std::string& nombre);
  std::string strArchivoPorDefecto();
  bool booExisteRuta(const std::string& ruta);
  void ComprobarClave();
  void ComprobarDestino(const std::string& ruta);
  void ComprobarListaFicheros(const std::string& copia);

  QZCOPIAS_INTERNO bool EscribirCopia(std::string& p_strFichero, interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool ComprimirFicheros(plataforma::Archivo& salida, uint32_t& suma);
  bool RellenarCabeceras(const std::string& subruta, const std::string& nombre, int64_t tamComp,
                         int64_t tamOrig);
  QZCOPIAS_INTERNO bool ComprobarCopiaSeguridad(const std::string& copia,
                                                interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool RecomponerFicheros(const std::string& copia, int64_t tamanoCabecera,
                                           const interno::SumaLeida& suma, Modo modo,
                                           interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool CompararBD(plataforma::Archivo& copia, int64_t inicio,
                                   const interno::Cabecera& entrada, const std::string& destino,
                                   uint32_t& crc);
  QZCOPIAS_INTERNO bool DescomprimirFichero(const std::string& destino, plataforma::Archivo& copia,
                                            int64_t inicio, const interno::Cabecera& entrada,
                                            uint32_t& crc, interno::Temporales& temporales,
                                            std::vector<Preparado>& preparados);
  QZCOPIAS_INTERNO bool SustituirFicheros(std::vector<Preparado>& preparados,
                                          interno::Temporales& temporales);
  std::string CopiaDeRespaldo(const std::string& destino, const std::string& local);
  void Deshacer(std::vector<Preparado>& preparados);
  void MensajeNoDescomprimido();

  std::string strClave_;
  std::string strRuta_;
  std::string strModelo_;
  int16_t intEjercicio_ = 0;
  std::string strIdioma_ = "C";
  std::vector<Fichero> colFicheros_;
  std::vector<interno::Cabecera> colCabeceras_;
  std::shared_ptr<iDialogosCopia> dialogos_;
};

}  // namespace QZCopias
