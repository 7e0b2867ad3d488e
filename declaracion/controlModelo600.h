#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "declaracion/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos {
class clsAccesoBD;
class clsListaRegistros;
class clsRegistro;
}  // namespace QZDatos

namespace QZDeclaracion::interno {
class BDModelo600;
}  // namespace QZDeclaracion::interno

namespace QZDECLARACION_API QZDeclaracion {

class cls600Declaracion;
class cls600Expediente;
class cls600FincaRustica;
class cls600FincaUrbana;
class cls600Notaria;
class cls600Presenta;
class cls600Presentacion;
class cls600Presentador;
class cls600SelExpedientes;
class cls600Transmitente;

// The host's entry to the declaration domain: it takes the context
// collection, hands out the rules objects and new records initialised by
// them, passes loads, saves and deletes on to the persistence, and draws new
// dossier numbers under the counter lock. Owns its rules objects and its
// persistence object. Members other than strNuevoCodExp trap nothing of their
// own: a missing context item or definition reaches the caller as ErrorVB.
class controlModelo600 : public plataforma::Objeto {
 public:
  controlModelo600();
  ~controlModelo600() override;
  controlModelo600(const controlModelo600&) = delete;
  controlModelo600& operator=(const controlModelo600&) = delete;

  // Replaces the context collection of the whole library; checks nothing.
  void colContextApp(std::shared_ptr<plataforma::Collection> p_colContexto);

  const std::shared_ptr<cls600Expediente>& ctrExpediente() const { return ctrExpediente_; }
  const std::shared_ptr<cls600Declaracion>& ctrDeclaracion() const { return ctrDeclaracion_; }
  const std::shared_ptr<cls600Transmitente>& ctrTransmitente() const { return ctrTransmitente_; }
  const std::shared_ptr<cls600FincaUrbana>& ctrUrbana() const { return ctrUrbana_; }
  const std::shared_ptr<cls600FincaRustica>& ctrRustica() const { return ctrRustica_; }
  const std::shared_ptr<cls600Notaria>& ctrNotaria() const { return ctrNotaria_; }
  const std::shared_ptr<cls600Presentador>& ctrPresentador() const { return ctrPresentador_; }
  const std::shared_ptr<cls600Presenta>& ctrPresenta() const { return ctrPresenta_; }
  const std::shared_ptr<cls600Presentacion>& ctrPresentacion() const { return ctrPresentacion_; }
  const std::shared_ptr<cls600SelExpedientes>& ctrSelExpedientes() const {
    return ctrSelExpedientes_;
  }

  // The loads raise when the context has no server; otherwise they give what
  // the persistence gives (nothing after its box).
  std::shared_ptr<QZDatos::clsRegistro> regNotaria(const std::string& p_strCodigo,
                                                   bool p_booRecursivo);
  // The presenter record with, when recursive, every office.
  std::shared_ptr<QZDatos::clsRegistro> lregNotaria(const std::string& p_strCodigo,
                                                    bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaEnvio(const std::string& p_strCodigo,
                                                            bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgExisteEnv(const std::string& p_strCodigo,
                                                           bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgExisteBlq(const std::string& p_strCodigo,
                                                           bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaEnvioFiltro(int16_t p_intCodigo);
  // Today's submissions; both arguments are ignored.
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaEnviosDiarios(const std::string& p_strCodigo,
                                                                    bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaEnviosGestoria();
  // The office record, the same as regNotaria.
  std::shared_ptr<QZDatos::clsRegistro> regListaNotaria(const std::string& p_strCodigo,
                                                        bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsRegistro> regPresenta(const std::string& p_strCodigo,
                                                    bool p_booRecursivo);
  // A new office record with its defaults; raises.
  std::shared_ptr<QZDatos::clsRegistro> regNewNotaria();
  bool booGuardarNotaria(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                         bool p_booRecursivo);
  bool booGuardarListaNotaria(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                              bool p_booRecursivo);
  // The dossier of the code; with the flag, its declarations and children.
  std::shared_ptr<QZDatos::clsRegistro> regExpediente(const std::string& p_strCodigo,
                                                      bool p_booRecursivo);
  // A new dossier with its defaults and an empty DECLARACIONES list; raises.
  std::shared_ptr<QZDatos::clsRegistro> regNewExpediente();
  bool booGuardarExpediente(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                            bool p_booRecursivo);
  // The deletes give a variant holding a Boolean.
  plataforma::Variant booBorrarPresenNotaria(const std::string& p_strExpCodigo);
  plataforma::Variant booBorrarFicherosEnvio(const std::string& p_strCodigoEnvio);
  plataforma::Variant booBorrarExpediente(const std::string& p_strExpCodigo);
  plataforma::Variant booBorrarBloqueo(const std::string& p_strExpCodigo);
  // A new declaration with its three empty lists, initialised for the
  // dossier given (or for none); raises.
  std::shared_ptr<QZDatos::clsRegistro> regNewDeclaracion(
      const std::shared_ptr<QZDatos::clsRegistro>& p_regExp);
  std::shared_ptr<QZDatos::clsRegistro> regNewTransmitente();
  std::shared_ptr<QZDatos::clsRegistro> regNewUrbana();
  std::shared_ptr<QZDatos::clsRegistro> regNewRustica();
  // True when the record loads; a failed load counts as absent.
  bool booExisteNotaria(const std::string& p_strCodigo);
  // Tests the presenter row "00001"; the argument is not used.
  bool booExistePresenta(const std::string& p_strCodigo);
  // Draws the next free dossier number (nine digits) under the counter lock
  // and moves the counter to it, or to the number of p_strCodExp when that
  // is not blank. "" without the lock (no box), or after the error box when
  // a step failed; the counter then keeps its value.
  std::string strNuevoCodExp(const std::string& p_strCodExp);
  // True when the dossier loads with its declarations and children.
  bool booExisteExpediente(std::string p_strCodigo);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaExpedientes(
      const std::shared_ptr<QZDatos::clsRegistro>& p_regSeleccion);
  std::shared_ptr<QZDatos::clsListaRegistros> lrgListaGPExpedientes(
      const std::shared_ptr<QZDatos::clsRegistro>& p_regSeleccion);
  // A new presenter record (without its office list); raises.
  std::shared_ptr<QZDatos::clsRegistro> regNewPresenta();
  bool booGuardarPresenta(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                          bool p_booRecursivo);
  bool booGuardarEnvio(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                       bool p_booRecursivo);
  bool booGuardarEnvioGes(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                          bool p_booRecursivo);
  bool booGuardarBloqueo(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                         bool p_booRecursivo);
  std::shared_ptr<QZDatos::clsRegistro> regNewEnvio();
  std::shared_ptr<QZDatos::clsRegistro> regNewEnvioGestoria();
  std::shared_ptr<QZDatos::clsRegistro> regNewBloqueo();
  // Replaces p_objWhere with a where object of the operation types whose
  // code lies from p_strValorIni (included) to p_strValorFin (excluded);
  // raises when the context or the definition is missing.
  void FiltrarTipoOperacion(std::shared_ptr<QZDatos::clsAccesoBD>& p_objWhere,
                            const std::string& p_strValorIni, const std::string& p_strValorFin);

 private:
  std::string strSacarNumero(const std::string& p_strCodExp);
  std::string strCandidato(int32_t p_lngUltimo);

  std::shared_ptr<cls600Expediente> ctrExpediente_;
  std::shared_ptr<cls600Declaracion> ctrDeclaracion_;
  std::shared_ptr<cls600Transmitente> ctrTransmitente_;
  std::shared_ptr<cls600FincaUrbana> ctrUrbana_;
  std::shared_ptr<cls600FincaRustica> ctrRustica_;
  std::shared_ptr<cls600Notaria> ctrNotaria_;
  std::shared_ptr<cls600Presentador> ctrPresentador_;
  std::shared_ptr<cls600Presentacion> ctrPresentacion_;
  std::shared_ptr<cls600SelExpedientes> ctrSelExpedientes_;
  std::unique_ptr<interno::BDModelo600> objBD_;
  std::shared_ptr<cls600Presenta> ctrPresenta_;
};

}  // namespace QZDeclaracion
