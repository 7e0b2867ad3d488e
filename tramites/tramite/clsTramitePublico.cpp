/*
 * Passes the host's calls on to the clsTramite held inside the public object. The setters store a
 * party's texts one at a time under short keys, with the flag choosing between contributor and
 * representative. The show makes the hub of the kind and gives it to Mostrar together with the
 * object itself. The texts travel to the hub through the state of tramite_, so the host must set
 * them before it asks for the show.
 */
#include "tramites/tramite/clsTramitePublico.h"

#include "plataforma/Atrapar.h"
#include "tramites/tramite/iCentroTramite.h"

namespace QZTramites {

void clsTramitePublico::MostrarTramite(const std::string& p_strIdioma,
                                       const std::string& p_strModelo, bool p_booPruebas) {
  // The name of the show comes from the class name without its first three letters: clsRecurso
  // gives MostrarRecurso.
  const DescripcionTramite& tipo = tramite_.Tipo();
  // The kind's show: MostrarRequerimiento, MostrarRectificacion or MostrarRecurso.
  const std::string rutina = "Mostrar" + tipo.strClase.substr(3);
  plataforma::Ejecutar(
      tipo.strClase, rutina,
      [&] {
        // A host that holds the object otherwise than shared lends it for the
        // show, which does not outlive the call.
        std::shared_ptr<clsTramitePublico> propio = weak_from_this().lock();
        // lock() gives null for an object that no shared_ptr owns, such as one on the stack. The
        // pointer built here has an empty owner: it points to this object but neither counts
        // references nor deletes it, so nobody may keep it after the show.
        if (!propio)
          propio = std::shared_ptr<clsTramitePublico>(std::shared_ptr<clsTramitePublico>(), this);
        // Made inside the trapped call, so that a hub that fails to be built also ends in the box
        // with the show's title.
        auto centro = NuevoCentro(tipo.enmTipo);
        tramite_.Mostrar(p_strIdioma, p_strModelo, p_booPruebas, *centro, propio);
      },
      [&] { plataforma::MostrarDescripcionEnCurso(tipo.strTituloMostrar); });
}

void clsTramitePublico::AsignarNIF(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Nif", p_booRepre, "NIF", p_strValor);
}
void clsTramitePublico::AsignarNombre(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Nombre", p_booRepre, "NOM", p_strValor);
}
void clsTramitePublico::AsignarDomicilio(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar domicilio", p_booRepre, "VIA", p_strValor);
}
void clsTramitePublico::AsignarNumero(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar número", p_booRepre, "NUM", p_strValor);
}
void clsTramitePublico::AsignarPiso(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Piso", p_booRepre, "PISO", p_strValor);
}
void clsTramitePublico::AsignarEscalera(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Escalera", p_booRepre, "ESC", p_strValor);
}
void clsTramitePublico::AsignarPuerta(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Puerta", p_booRepre, "PTA", p_strValor);
}
void clsTramitePublico::AsignarCPO(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar CPO", p_booRepre, "CPO", p_strValor);
}
void clsTramitePublico::AsignarMunicipio(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar municipio", p_booRepre, "MUN", p_strValor);
}
void clsTramitePublico::AsignarProvincia(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar provincia", p_booRepre, "PRO", p_strValor);
}
void clsTramitePublico::AsignarTelefono(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar Teléfono", p_booRepre, "TEL", p_strValor);
}
void clsTramitePublico::AsignarEmail(bool p_booRepre, const std::string& p_strValor) {
  tramite_.AsignarParte("Asignar email", p_booRepre, "EMAIL", p_strValor);
}

}  // namespace QZTramites
