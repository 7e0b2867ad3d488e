#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "tramites/Exporta.h"
#include "tramites/tramite/TipoTramite.h"

namespace plataforma::formas {
class Form;
}

namespace QZTRAMITES_API QZTramites {

class iCentroTramite;
class clsTramitePublico;

// One procedure of a kind as the component works on it: the host's party
// data, the sequence number and the operations on the procedure's memory
// record (blank record, save of one part, load of all parts, numbering),
// its validation and its print preparation. The public classes
// clsRequerimiento, clsRectificacion and clsRecurso show it to the host; the
// hubs and step screens reach it through them. Every operation traps its own
// failures in an information box titled after the kind's operation.
class clsTramite {
 public:
  explicit clsTramite(TipoTramite p_enmTipo);
  const DescripcionTramite& Tipo() const { return *tipo_; }

  // Plain stored values of the host interface.
  bool booPrimeraVez = true;
  int32_t lngSecuencia = 0;
  std::shared_ptr<plataforma::Collection> colConceptos = std::make_shared<plataforma::Collection>();
  std::string strOrgano;
  bool booVariosModelos = false;

  // The host's party data: keyed texts, shared with the hub and the parties
  // screen.
  std::shared_ptr<plataforma::Collection> colDatosContribuyente =
      std::make_shared<plataforma::Collection>();
  std::shared_ptr<plataforma::Collection> colDatosRepresentante =
      std::make_shared<plataforma::Collection>();
  bool booHayContribuyente = false;
  bool booHayRepresentante = false;

  // Stores one party text under its key; a key set twice keeps its first
  // value ("AsignarCampo" box). The party counts as given either way.
  void AsignarCampo(bool p_booRepre, const std::string& p_strClave, const std::string& p_strValor);
  // A party setter: AsignarCampo, with a failure shown under the setter's
  // title.
  void AsignarParte(const std::string& p_strTitulo, bool p_booRepre, const std::string& p_strClave,
                    const std::string& p_strValor);

  // The show: starts the procedure context, numbers the procedure, hands
  // language, model, this procedure and the given party data to the hub
  // and shows it, then closes the context. p_objClase is the public object
  // this procedure belongs to. A context that does not start
  // ends it at once; a number that cannot be drawn ends it with a box
  // ("CLS", 2), since a procedure without number could never be reopened.
  void Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas,
               iCentroTramite& p_frmCentro, const std::shared_ptr<clsTramitePublico>& p_objClase);

  // Empties the collection and makes it a blank record of the kind.
  bool booNuevo(plataforma::Collection& p_colRegistro);
  // Saves one part of the record in the memory (insert with p_booAlta,
  // else update). The first insert of a procedure that finds its number
  // taken by another one meanwhile takes the next free number and keeps it.
  // A refused statement fails: with a box ("CLS", 1) unless silent. A
  // silent save that succeeds stores the host's parties for good
  // (booPrimeraVez False).
  bool booMemABas(plataforma::Collection& p_colMemoria, const std::string& p_strIdioma,
                  const std::string& p_strDefinicion, bool p_booAlta, bool p_booSilencioso);
  // Adds a blank record under the entity to the (empty) memory and loads
  // every part in order, stopping before a person part whose NIF is blank.
  // False when a part has no row (a procedure never stored) or fails.
  bool booBasAMem(plataforma::Collection& p_colMemoria);
  // Draws the next free number of the kind's table; 0 when it cannot.
  void CalcularSecuencia();
  // The contributor's (appellant's) NIF and name of the record.
  void RecuperarDatosIdentificativos(plataforma::Collection& p_colMemoria, std::string& p_strNIF,
                                     std::string& p_strNombre);

  // Validates the record for one screen (its name) or, with "", as a whole:
  // the first failure is shown under the procedure title and, when a form
  // is given, the focus goes to the failing field's control.
  bool booValidar(plataforma::Collection& p_colRegistro, const std::string& p_strIdioma,
                  plataforma::formas::Form* p_frmPantalla, const std::string& p_strPantalla);
  // Prepares the loaded record for printing: the appeal's marks as "X" or
  // "", and the period's description in the language.
  void Tratar(plataforma::Collection& p_colMemoria, const std::string& p_strIdioma);
  // One mark: "X" when it holds "S" (trimmed, any case), else "".
  void BooleanToCheck(const std::string& p_strCampo, plataforma::Collection& p_colRegistro);

 private:
  std::shared_ptr<plataforma::Collection> Registro(plataforma::Collection& p_colMemoria) const;
  std::string LeerTexto(const std::string& p_strCampo,
                        const plataforma::Collection& p_colRegistro) const;
  bool booGuardarParte(plataforma::Collection& p_colMemoria, const std::string& p_strIdioma,
                       const std::string& p_strDefinicion, bool p_booAlta, bool p_booSilencioso);
  bool booNumeroOcupado(int32_t p_lngSecuencia) const;
  int32_t lngSiguienteNumero() const;

  const DescripcionTramite* tipo_;
};

}  // namespace QZTramites
