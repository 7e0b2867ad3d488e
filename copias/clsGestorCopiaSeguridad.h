#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/iObservable.h"
#include "copias/iDialogosCopia.h"
#include "copias/Exporta.h"

namespace QZCopias {
namespace interno {
struct Cabecera;
class Temporales;
}  // namespace interno
}  // namespace QZCopias

namespace QZCOPIAS_API QZCopias {

// Backs a list of files under one base folder up into one backup file,
// verifies it at once, and restores it with numbered safety copies of the
// files it replaces. Created and released by the host; keeps its fields and
// file list across calls. Failures are shown in information boxes and answer
// False; nothing is raised. Reports the progress of a save or restore, 0 to
// 100, to its observers.
class clsGestorCopiaSeguridad : public QZBase::iObservable {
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

  // Observers receive the progress as a 16-bit integer from 0 to 100.
  void addObserver(std::shared_ptr<QZBase::iObserver> p_obs,
                   const std::string& p_strClave) override;
  void deleteObserver(std::shared_ptr<QZBase::iObserver> p_obj,
                      const std::string& p_strClave) override;
  void deleteObservers() override;
  int16_t countObserver() override;
  void setChanged() override;
  void clearChanged() override;
  bool hasChanged() override;
  void notifyObservers(plataforma::Variant& p_varDatos) override;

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
    std::string temporal;
    std::string respaldo;  // its safety copy, "" when the target did not exist
  };

  iDialogosCopia& Dialogos();
  std::string ComponerRuta(const std::string& p_strPrimera, const std::string& p_strSegunda);
  std::string RutaFichero(const std::string& subruta, const std::string& nombre);
  std::string strArchivoPorDefecto();
  bool booExisteRuta(const std::string& ruta);
  void ComprobarDestino(const std::string& ruta);
  void ComprobarListaFicheros(const std::string& copia);

  QZCOPIAS_INTERNO bool ComprimirFicheros(const std::string& datos, interno::Temporales& temporales);
  bool RellenarCabeceras(const std::string& subruta, const std::string& nombre, int64_t tamComp,
                         int64_t tamOrig);
  QZCOPIAS_INTERNO bool EscribirCopia(const std::string& datos, std::string& p_strFichero,
                     interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool ComprobarCopiaSeguridad(const std::string& copia, interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool RecomponerFicheros(const std::string& copia, int64_t tamanoCabecera, Modo modo,
                          interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool CompararBD(const std::string& cortado, const std::string& destino,
                  interno::Temporales& temporales);
  QZCOPIAS_INTERNO bool DescomprimirFichero(const std::string& destino, const std::string& cortado, int64_t tamOrig,
                           interno::Temporales& temporales, std::vector<Preparado>& preparados);
  QZCOPIAS_INTERNO bool SustituirFicheros(std::vector<Preparado>& preparados, interno::Temporales& temporales);
  std::string CopiaDeRespaldo(const std::string& destino);
  void Deshacer(const std::vector<Preparado>& preparados, size_t hechos);

  void IniciarProgreso(size_t pasos);
  void Avanzar();
  void NotificarProgreso();

  std::string strClave_;
  std::string strRuta_;
  std::string strModelo_;
  int16_t intEjercicio_ = 0;
  std::string strIdioma_ = "C";
  std::vector<Fichero> colFicheros_;
  std::vector<interno::Cabecera> colCabeceras_;
  std::shared_ptr<iDialogosCopia> dialogos_;

  std::vector<std::pair<std::string, std::shared_ptr<QZBase::iObserver>>> observadores_;
  bool cambiado_ = false;
  size_t pasosTotales_ = 0;
  size_t pasosHechos_ = 0;
  int16_t ultimoProgreso_ = -1;
};

}  // namespace QZCopias
