/*
 * Holds the fixed data that sets the three kinds of procedure apart: access names, field prefixes,
 * screens, titles and hub buttons. Each builder fills one description, and Descripcion keeps the
 * results and hands them out by reference, so that shared code such as clsTramite can hold a
 * pointer and work from the data. The two written answers take their hub settings from
 * CentroDeEscrito, while the appeal sets its own.
 */
#include "tramites/tramite/TipoTramite.h"

namespace QZTramites {

namespace {

// The hub of an answer or a rectification: the header, the parties and the
// two texts, then print, exit and list.
void CentroDeEscrito(DescripcionTramite& d, const char* p_strCaption,
                     const char* p_strBanderaLista) {
  d.strCaptionCentro = p_strCaption;
  d.intBotonImprimir = 4;
  d.intBotonSalir = 5;
  d.intBotonLista = 6;
  d.strBanderaLista = p_strBanderaLista;
  // The appeal has its parties step at row 0, so code that opens the step must read the row from
  // the description.
  d.intPasoPersonas = 1;
}

// With this prefix and infix, strCampoPersona builds CONT_CON_NIF for the contributor and
// CONT_REP_NIF for the representative. In this kind alone the entity key differs from the kind
// string: the record sits in the memory under CONTESTACION.
DescripcionTramite Requerimiento() {
  DescripcionTramite d;
  d.enmTipo = TipoTramite::Requerimiento;
  d.strClase = "clsRequerimiento";
  d.strTipo = "REQUERIMIENTO";
  d.strEntidad = "CONTESTACION";
  d.strPrefijo = "CONT_";
  d.strInfijoContribuyente = "CON_";
  d.strTabla = "REQUERIMIENTO";
  d.strPantallaPersonas = "F_REQ_PERSONAS";
  d.strPantallaCabecera = "F_CAB_REQ";
  d.strFormularioCentro = "F_REQUER";
  d.strTituloCAS = "Contestación a Requerimiento";
  d.strTituloEUS = "Agindei erantzuna";
  // The order matters: clsTramite::booBasAMem loads these in turn and takes the last two as
  // contributor and representative by position, here indexes 4 and 5. A new access goes before
  // them.
  d.colAccesos = {
      "CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_ALEGACION",
      "REQ_DOCUMENTACION",      "PERSONA_CONTRIBUYENTE_REQ",  "PERSONA_REPRESENTANTE_REQ"};
  d.strAccesoPrincipal = "CONTESTACION_REQUERIMIENTO";
  d.strAccesoCabecera = "CABECERA_REQUERIMIENTO";
  d.strAccesoAlegacion = "REQ_ALEGACION";
  d.strAccesoDocumentacion = "REQ_DOCUMENTACION";
  d.strAccesoContribuyente = "PERSONA_CONTRIBUYENTE_REQ";
  d.strAccesoRepresentante = "PERSONA_REPRESENTANTE_REQ";
  d.strCampoAlegaciones = "CONT_CON_ALEG";
  d.strCampoDocumentacion = "CONT_CON_DOC";
  d.strTituloMostrar = "Mostrar Requerimiento";
  d.strTituloNuevo = "Nuevo Requerimiento";
  d.strTituloMemABas = "MEM->BAS";
  d.strTituloBasAMem = "(Requerimiento) BAS->MEM";
  d.strTituloValidar = "VALIDAR Requerimiento";
  d.strLista = "LISTA_REQUERIMIENTO";
  d.strListado = "LST_REQ";
  CentroDeEscrito(d, "Contestación a Requerimiento_", "booRequerimiento");
  return d;
}

DescripcionTramite Rectificacion() {
  DescripcionTramite d;
  d.enmTipo = TipoTramite::Rectificacion;
  d.strClase = "clsRectificacion";
  d.strTipo = "RECTIFICACION";
  d.strEntidad = "RECTIFICACION";
  d.strPrefijo = "RECT_";
  d.strInfijoContribuyente = "CON_";
  d.strTabla = "RECTIFICACION";
  d.strPantallaPersonas = "F_REC_PERSONAS";
  d.strPantallaCabecera = "F_CAB_REC";
  d.strFormularioCentro = "F_RECTIF";
  d.strTituloCAS = "Escrito de Rectificación";
  d.strTituloEUS = "Zuzentze idazkia";
  d.colAccesos = {
      "CABECERA_RECTIFICACION", "ESCRITO_RECTIFICACION",     "REC_ALEGACION",
      "REC_DOCUMENTACION",      "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC"};
  d.strAccesoPrincipal = "ESCRITO_RECTIFICACION";
  d.strAccesoCabecera = "CABECERA_RECTIFICACION";
  d.strAccesoAlegacion = "REC_ALEGACION";
  d.strAccesoDocumentacion = "REC_DOCUMENTACION";
  d.strAccesoContribuyente = "PERSONA_CONTRIBUYENTE_REC";
  d.strAccesoRepresentante = "PERSONA_REPRESENTANTE_REC";
  d.strCampoAlegaciones = "RECT_CON_ALEG";
  d.strCampoDocumentacion = "RECT_CON_DOC";
  d.strTituloMostrar = "Mostrar Rectificación";
  d.strTituloNuevo = "Nueva Rectificación";
  d.strTituloMemABas = "MEM->BAS";
  d.strTituloBasAMem = "(Rectificación) BAS->MEM";
  d.strTituloValidar = "VALIDAR Rectificación";
  d.strLista = "LISTA_RECTIFICACION";
  d.strListado = "LST_RECT";
  CentroDeEscrito(d, "Escrito de Rectificación_", "booRectificacion");
  return d;
}

// The first party's infix is REC_ here, so its NIF field is RECU_REC_NIF. The request adds a
// seventh access, which moves the person parts to indexes 5 and 6, and the hub buttons sit one
// index further on than in the other kinds.
DescripcionTramite Recurso() {
  DescripcionTramite d;
  d.enmTipo = TipoTramite::Recurso;
  d.strClase = "clsRecurso";
  d.strTipo = "RECURSO";
  d.strEntidad = "RECURSO";
  d.strPrefijo = "RECU_";
  d.strInfijoContribuyente = "REC_";
  d.strTabla = "RECURSO";
  d.strPantallaPersonas = "F_RECU_PERSONAS";
  d.strPantallaCabecera = "F_IDENTIFICACION";
  d.strFormularioCentro = "F_RECURSO";
  d.strTituloCAS = "Recurso de Reposición";
  d.strTituloEUS = "Berraztertzeko errekurtsoa";
  d.colAccesos = {"RECURSO_REPOSICION",
                  "RECURSO_IDENTIFICACION",
                  "RECURSO_SOLICITUD",
                  "RECURSO_ALEGACION",
                  "RECURSO_DOCUMENTACION",
                  "PERSONA_RECURRENTE_RECURSO",
                  "PERSONA_REPRESENTANTE_RECURSO"};
  d.strAccesoPrincipal = "RECURSO_REPOSICION";
  d.strAccesoCabecera = "RECURSO_IDENTIFICACION";
  d.strAccesoSolicitud = "RECURSO_SOLICITUD";
  d.strAccesoAlegacion = "RECURSO_ALEGACION";
  d.strAccesoDocumentacion = "RECURSO_DOCUMENTACION";
  d.strAccesoContribuyente = "PERSONA_RECURRENTE_RECURSO";
  d.strAccesoRepresentante = "PERSONA_REPRESENTANTE_RECURSO";
  // These names lack the CON_ part that the other two kinds have, so they are given whole instead
  // of being built from prefix and infix.
  d.strCampoAlegaciones = "RECU_ALEGACION";
  d.strCampoDocumentacion = "RECU_DOC";
  d.strTituloMostrar = "Mostrar Recurso";
  d.strTituloNuevo = "Nuevo Recurso";
  d.strTituloMemABas = "(Recurso)MEM->BAS";
  d.strTituloBasAMem = "(Recurso) BAS->MEM";
  d.strTituloValidar = "VALIDAR Recurso";
  d.strLista = "LISTA_RECURSO";
  d.strListado = "LST_RECU";
  d.strCaptionCentro = "Recurso de Reposición_";
  d.intBotonImprimir = 5;
  d.intBotonSalir = 6;
  d.intBotonLista = 7;
  d.strBanderaLista = "booRecurso";
  d.intPasoPersonas = 0;
  return d;
}

}  // namespace

// The statics are built on the first call and never change, so the reference stays valid until the
// program ends. The appeal breaks out to the common return, which gives every path a value.
const DescripcionTramite& Descripcion(TipoTramite p_enmTipo) {
  static const DescripcionTramite kRequerimiento = Requerimiento();
  static const DescripcionTramite kRectificacion = Rectificacion();
  static const DescripcionTramite kRecurso = Recurso();
  switch (p_enmTipo) {
    case TipoTramite::Requerimiento:
      return kRequerimiento;
    case TipoTramite::Rectificacion:
      return kRectificacion;
    case TipoTramite::Recurso:
      break;
  }
  return kRecurso;
}

// Suffixes for strCampoPersona: in a rectification, EMAIL gives RECT_CON_EMAIL or RECT_REP_EMAIL.
const std::vector<std::string>& ClavesPersona() {
  static const std::vector<std::string> kClaves = {"NIF", "NOM", "VIA", "NUM",   "PISO", "CPO",
                                                   "MUN", "PRO", "TEL", "EMAIL", "ESC",  "PTA"};
  return kClaves;
}

// Whole field names with the prefix already in them, so they must not go through strCampo.
// clsTramite::Tratar walks this list, and a mark left out of it would keep its stored letter.
const std::vector<std::string>& MarcasActoRecurrido() {
  static const std::vector<std::string> kMarcas = {
      "RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
      "RECU_COMPENSA",    "RECU_SANCION",   "RECU_OTROS"};
  return kMarcas;
}

// Tratar converts these in the same way, after the appealed acts.
const std::vector<std::string>& MarcasGarantia() {
  static const std::vector<std::string> kMarcas = {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA",
                                                   "RECU_SEGURO"};
  return kMarcas;
}

}  // namespace QZTramites
