#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The three procedure kinds.
enum class TipoTramite { Requerimiento, Rectificacion, Recurso };

// Everything that differs between the kinds, given once: the procedure
// classes, the step screens and the printing read it from here.
struct DescripcionTramite {
  TipoTramite enmTipo;
  std::string strClase;                // public class
  std::string strTipo;                 // kind string of the parties screen
  std::string strEntidad;              // key of the record in the memory
  std::string strPrefijo;              // field prefix P
  std::string strInfijoContribuyente;  // party infix of the contributor (appellant)
  std::string strTabla;                // table of the sequence number
  std::string strPantallaPersonas;     // screen name of the parties step
  std::string strPantallaCabecera;     // header (identification) step
  std::string strFormularioCentro;     // hub form
  std::string strTituloCAS;            // procedure title, Spanish
  std::string strTituloEUS;            // procedure title, Basque
  // The access definitions in load order; the last two are the person parts.
  std::vector<std::string> colAccesos;
  std::string strAccesoPrincipal;
  std::string strAccesoCabecera;
  std::string strAccesoSolicitud;  // "" but in the appeal
  std::string strAccesoAlegacion;
  std::string strAccesoDocumentacion;
  std::string strAccesoContribuyente;
  std::string strAccesoRepresentante;
  // Fields with their own names in one kind.
  std::string strCampoAlegaciones;
  std::string strCampoDocumentacion;
  // Titles of the boxes of unexpected failures.
  std::string strTituloMostrar;
  std::string strTituloNuevo;
  std::string strTituloMemABas;
  std::string strTituloBasAMem;
  std::string strTituloValidar;
  // The list of stored procedures and its print key.
  std::string strLista;
  std::string strListado;
  // The hub form: its design caption, the indexes of its print, exit and
  // list buttons, the list's flag of the kind, and the row of the parties
  // step.
  std::string strCaptionCentro;
  int16_t intBotonImprimir = 0;
  int16_t intBotonSalir = 0;
  int16_t intBotonLista = 0;
  std::string strBanderaLista;
  int16_t intPasoPersonas = 0;

  bool booRecurso() const { return enmTipo == TipoTramite::Recurso; }
  // P + suffix, as "CONT_EJERCICIO".
  std::string strCampo(const std::string& p_strSufijo) const { return strPrefijo + p_strSufijo; }
  // A party field: P + infix + key, the representative's with "REP_".
  std::string strCampoPersona(bool p_booRepre, const std::string& p_strClave) const {
    return strPrefijo + (p_booRepre ? std::string("REP_") : strInfijoContribuyente) + p_strClave;
  }
  std::string strCampoSecuencia() const { return strCampo("SECUENCIA"); }
  std::string strCampoNIFContribuyente() const { return strCampoPersona(false, "NIF"); }
  std::string strCampoNombreContribuyente() const { return strCampoPersona(false, "NOM"); }
  std::string strCampoNIFRepresentante() const { return strCampoPersona(true, "NIF"); }
  // The procedure title in the language ("E" Basque).
  const std::string& strTitulo(const std::string& p_strIdioma) const {
    return p_strIdioma == "E" ? strTituloEUS : strTituloCAS;
  }
};

const DescripcionTramite& Descripcion(TipoTramite p_enmTipo);

// The party keys in the order of the parties screen and of the completion.
const std::vector<std::string>& ClavesPersona();

// The appeal's marks: the appealed acts, then the guarantees.
const std::vector<std::string>& MarcasActoRecurrido();
const std::vector<std::string>& MarcasGarantia();

}  // namespace QZTramites
