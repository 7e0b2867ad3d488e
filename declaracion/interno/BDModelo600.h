#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datos/servidor/accbdModoSave.h"

namespace QZDatos {
class clsListaRegistros;
class clsRegistro;
}  // namespace QZDatos

namespace QZDeclaracion::interno {

// The persistence of the declaration domain: loads, saves and deletes of the
// dossier tree (dossier, declarations, transferors, urban and rural
// properties), notary offices, the presenter, submissions, gestoría
// submissions, lock records and dossier lists, through the server and the
// connections of the context collection. Keeps no state; the controller
// owns one. The trapped operations show the domain's error box titled
// "[BDModelo600]:" and their label and give nothing or False; saves and
// deletes of more than one row run in one transaction, undone on failure.
class BDModelo600 {
 public:
  // The dossier of the code (office code, then number); with the flag its
  // declarations and their children hang under it. Null when not stored.
  std::shared_ptr<QZDatos::clsRegistro> regLeerExpediente(const std::string& p_strCodigo,
                                                          bool p_booRecursivo);
  // The same without a box: raises when the dossier could not be read.
  std::shared_ptr<QZDatos::clsRegistro> regCargarExpediente(const std::string& p_strCodigo,
                                                            bool p_booRecursivo);
  // The dossier's declarations by NUMERO, each with its children; raises.
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerDeclaraciones(const std::string& p_strCodigo);
  // The children of one declaration (by its stored NUMERO); raise.
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerTransmitentes(const std::string& p_strCodigo,
                                                                    int32_t p_lngNumDec);
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerUrbanas(const std::string& p_strCodigo,
                                                              int32_t p_lngNumDec);
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerRusticas(const std::string& p_strCodigo,
                                                               int32_t p_lngNumDec);
  // Writes the dossier and, with the flag, its declarations and children
  // renumbered in list order, and removes the stored rows left over; all or
  // nothing. False after the box.
  bool booGuardarExpediente(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                            bool p_booRecursivo);
  // Deletes the children of a kind whose declaration number is above the
  // count; raises.
  int16_t intBorrarSobrantes(const std::string& p_strRegistro, const std::string& p_strNotaria,
                             const std::string& p_strNumero, int32_t p_lngDeclaraciones);
  // Deletes the dossier with its declarations and children; False on failure.
  bool booBorrarExpediente(const std::string& p_strCodigo);

  std::shared_ptr<QZDatos::clsRegistro> regLeerNotaria(const std::string& p_strCodigo,
                                                       bool p_booRecursivo);
  // The presenter of the key; with the flag, every stored office in NOTARIAS.
  std::shared_ptr<QZDatos::clsRegistro> regLeerListaNotaria(const std::string& p_strClave,
                                                            bool p_booRecursivo);
  // Every office with a code, by code; raises.
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerNotarias();
  std::shared_ptr<QZDatos::clsRegistro> regLeerPresenta(const std::string& p_strClave,
                                                        bool p_booRecursivo);
  bool booGuardarNotaria(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                         bool p_booRecursivo);
  // Writes the presenter and, with the flag, rewrites each office of its
  // list; all or nothing.
  bool booGuardarListaNotaria(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                              bool p_booRecursivo);
  bool booGuardarPresenta(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                          bool p_booRecursivo);
  bool booBorrarPresenNotaria(const std::string& p_strCodigo);

  // Submissions whose code differs from the given one (every submission for
  // a blank code), by code; null when none.
  std::shared_ptr<QZDatos::clsListaRegistros> regLeerListaEnvio(const std::string& p_strCodigo,
                                                                bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lregExisteEnv(const std::string& p_strCodigo,
                                                            bool p_booRecursivo);
  // Submissions by state: 0 any state, 1 TRANSMITIDA, 2 PENDIENTE, 3 ERRONEA.
  std::shared_ptr<QZDatos::clsListaRegistros> regLeerListaEnvioFiltro(int16_t p_intCodigo);
  // Today's submissions and today's gestoría submissions.
  std::shared_ptr<QZDatos::clsListaRegistros> regLeerEnviosDiarios();
  std::shared_ptr<QZDatos::clsListaRegistros> regLeerEnviosGestoria();
  bool booGuardarEnvio(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                       bool p_booRecursivo);
  bool booBorrarFicherosEnvio(const std::string& p_strCodigo);
  // Inserts only; a date and number stored already count as saved.
  bool booGuardarEnvioGestoria(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                               bool p_booRecursivo);
  // Writes the lock record; False without a box when another user code holds
  // its entity and key.
  bool booGuardarBloqueo(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                         bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lregExisteBloqueo(const std::string& p_strClave,
                                                                bool p_booRecursivo);
  bool booBorrarBloqueo(const std::string& p_strIDUsuario);

  // The dossiers (without declarations) that the selection record chooses,
  // by code; null when none.
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaExpedientes(
      const std::shared_ptr<QZDatos::clsRegistro>& p_regSeleccion);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaGPExpedientes(
      const std::shared_ptr<QZDatos::clsRegistro>& p_regSeleccion);

 private:
  std::shared_ptr<QZDatos::clsListaRegistros> lregLeerHijos(const std::string& p_strRegistro,
                                                            const std::string& p_strCodigo,
                                                            int32_t p_lngNumDec);
  void GuardarHijos(const std::shared_ptr<QZDatos::clsRegistro>& p_regDeclaracion,
                    const std::string& p_strRegistro, const std::string& p_strLista,
                    const std::string& p_strNotaria, const std::string& p_strNumero,
                    int32_t p_lngNumDec);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgSeleccion(
      const std::string& p_strDefinicion,
      const std::shared_ptr<QZDatos::clsRegistro>& p_regSeleccion);
  void GuardarNotaria(const std::shared_ptr<QZDatos::clsRegistro>& p_regNotaria,
                      QZDatos::accbdModoSave p_Modo);
  void GuardarPresenta(const std::shared_ptr<QZDatos::clsRegistro>& p_regPresenta);
  std::shared_ptr<QZDatos::clsListaRegistros> lregDeHoy(const std::string& p_strRegistro,
                                                        const std::string& p_strConexion);
};

}  // namespace QZDeclaracion::interno
