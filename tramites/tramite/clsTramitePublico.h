#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"
#include "tramites/tramite/clsTramite.h"

namespace QZTRAMITES_API QZTramites {

struct AccesoTramite;

// The host interface shared by the three procedure classes: plain stored
// properties and the twelve party setters, each with p_booRepre False for
// the contributor (appellant) and True for the representative. A key set
// twice keeps its first value and shows an "AsignarCampo" box.
class clsTramitePublico : public plataforma::Objeto,
                          public std::enable_shared_from_this<clsTramitePublico> {
 public:
  bool booPrimeraVez() const { return tramite_.booPrimeraVez; }
  void booPrimeraVez(bool p_booValor) { tramite_.booPrimeraVez = p_booValor; }
  int32_t lngSecuencia() const { return tramite_.lngSecuencia; }
  void lngSecuencia(int32_t p_lngValor) { tramite_.lngSecuencia = p_lngValor; }
  std::shared_ptr<plataforma::Collection> colConceptos() const { return tramite_.colConceptos; }
  void colConceptos(std::shared_ptr<plataforma::Collection> p_colValor) {
    tramite_.colConceptos = std::move(p_colValor);
  }
  const std::string& strOrgano() const { return tramite_.strOrgano; }
  void strOrgano(const std::string& p_strValor) { tramite_.strOrgano = p_strValor; }
  bool booVariosModelos() const { return tramite_.booVariosModelos; }
  void booVariosModelos(bool p_booValor) { tramite_.booVariosModelos = p_booValor; }

  void AsignarNIF(bool p_booRepre, const std::string& p_strValor);
  void AsignarNombre(bool p_booRepre, const std::string& p_strValor);
  void AsignarDomicilio(bool p_booRepre, const std::string& p_strValor);
  void AsignarNumero(bool p_booRepre, const std::string& p_strValor);
  void AsignarPiso(bool p_booRepre, const std::string& p_strValor);
  void AsignarEscalera(bool p_booRepre, const std::string& p_strValor);
  void AsignarPuerta(bool p_booRepre, const std::string& p_strValor);
  void AsignarCPO(bool p_booRepre, const std::string& p_strValor);
  void AsignarMunicipio(bool p_booRepre, const std::string& p_strValor);
  void AsignarProvincia(bool p_booRepre, const std::string& p_strValor);
  void AsignarTelefono(bool p_booRepre, const std::string& p_strValor);
  void AsignarEmail(bool p_booRepre, const std::string& p_strValor);

 protected:
  explicit clsTramitePublico(TipoTramite p_enmTipo) : tramite_(p_enmTipo) {}
  // The show of the kind: the procedure context, a new number and the
  // kind's hub form shown modally with the language's first letter, the
  // model, this procedure and the party data given; the context is closed
  // when the hub has gone. Failures show their box under the show's title.
  void MostrarTramite(const std::string& p_strIdioma, const std::string& p_strModelo,
                      bool p_booPruebas);

 private:
  // The component's own operations on the procedure (memory record,
  // validation, printing) are reached only through AccesoTramite.
  friend struct AccesoTramite;
  clsTramite tramite_;
};

// The way the component's hubs and step screens reach a procedure's own
// operations; the host does not use it.
struct AccesoTramite {
  static clsTramite& Tramite(clsTramitePublico& p_objTramite) { return p_objTramite.tramite_; }
};

}  // namespace QZTramites
