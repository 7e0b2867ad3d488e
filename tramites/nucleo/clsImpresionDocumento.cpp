/*
 * Prints the document of a procedure from its memory record, copy by copy, on the printer chosen
 * for that run. ImprimirDocumento gathers the options, writes the signature, loads the print
 * values and selects the printer, in that order, since later steps use what earlier ones leave.
 * Each copy then wraps the two free texts into rows, prints one form page or two, and sends what
 * did not fit to additional sheets before the copy is closed. The print values are loaded once and
 * shared by the copies, while the texts are read and wrapped anew for each.
 */
#include "tramites/nucleo/clsImpresionDocumento.h"

#include <algorithm>
#include <memory>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/impresora/Printer.h"
#include "tramites/marco/KMV_FOR.h"
#include "tramites/marco/clsInformeBase.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"

namespace QZTramites {

using plataforma::Collection;
using plataforma::Variant;

namespace {

// The kCaja names below are titles of the message boxes, one per stage, so a box tells which part
// of the print failed.
constexpr const char* kClase = "clsImpresionDocumento";
constexpr const char* kCaja = "Imprimir Documento";
constexpr const char* kCajaListado = "Cargar listado";
constexpr const char* kCajaHojas = "Calcular nº Hojas";
constexpr const char* kCajaHojasAdicionales = "Imprimir listado";

bool EsBlanco(const std::string& t) { return plataforma::Trim(t).empty(); }

// Hands back the entity's own record inside the memory, not a copy: the signature written through
// it must be there when the print values are loaded from it.
Collection& Registro(Collection& memoria, const std::string& entidad) {
  return *memoria.Item(Variant(entidad)).Objeto_<Collection>();
}

std::vector<std::string> Lineas(const Collection& c) {
  std::vector<std::string> lineas;
  for (const auto& e : c) lineas.push_back(plataforma::CStr(e.valor));
  return lineas;
}

// A row is itself a Collection whose keys are the form's row keys, so one row can carry one cell
// (a page of an appeal) or two (both texts side by side).
void AnadirFila(Collection& filas,
                std::initializer_list<std::pair<std::string, std::string>> celdas) {
  auto fila = std::make_shared<Collection>();
  for (const auto& [clave, texto] : celdas) fila->Add(Variant(texto), Variant(clave));
  filas.Add(Variant(std::static_pointer_cast<plataforma::Objeto>(fila)));
}

// Replaces a print value; a key the values lack shows the box and is added.
void PonerValor(Collection& valores, const std::string& clave, const std::string& texto) {
  // Two separate steps, so that a failed removal does not keep the new value from being added.
  plataforma::PasoConAviso(kCajaListado, [&] { valores.Remove(Variant(clave)); });
  plataforma::PasoConAviso(kCajaListado, [&] { valores.Add(Variant(texto), Variant(clave)); });
}

// The printer chosen in the print dialog serves this print only: the one in
// force before is put back when the print ends, failed or not.
class ImpresoraDeLaImpresion {
 public:
  // Remembers the name at construction, so the object has to exist before another printer is
  // selected; otherwise it would put back the new one.
  ImpresoraDeLaImpresion() : anterior_(plataforma::ImpresoraEnVigor().DeviceName()) {}
  ~ImpresoraDeLaImpresion() {
    // Errors are swallowed because an exception leaving a destructor would end the program.
    plataforma::Ignorar([&] { plataforma::ImpresoraEnVigor().DeviceName(anterior_); });
  }
  // Not copyable: a second holder would put the printer back at its own, earlier end.
  ImpresoraDeLaImpresion(const ImpresoraDeLaImpresion&) = delete;
  ImpresoraDeLaImpresion& operator=(const ImpresoraDeLaImpresion&) = delete;

 private:
  std::string anterior_;
};

}  // namespace

// The values are matched to the fields of TipoDocumento by position, so a field added in the
// middle of the struct shifts those after it. The static object lives until the program ends, as
// the printing class needs, since it keeps only a reference.
const TipoDocumento& DocumentoRequerimiento() {
  static const TipoDocumento t{"CONTESTACION",
                               "CONT_FIRMA_FEC",
                               "1",
                               "CONT_CON_ALEG",
                               "CONT_CON_DOC",
                               "K_58",
                               "K_59",
                               "Contestación a Requerimiento",
                               "Agindei erantzuna",
                               false};
  return t;
}

const TipoDocumento& DocumentoRectificacion() {
  static const TipoDocumento t{"RECTIFICACION",
                               "RECT_FIRMA_FEC",
                               "2",
                               "RECT_CON_ALEG",
                               "RECT_CON_DOC",
                               "K_26",
                               "K_27",
                               "Escrito de Rectificación",
                               "Zuzentze idazkia",
                               false};
  return t;
}

// The only type with two form pages: its layout "3" serves page 1 and page 2 takes the next
// number, so both 4 and its Basque pair 14 must stay free for it.
const TipoDocumento& DocumentoRecurso() {
  static const TipoDocumento t{"RECURSO",
                               "RECU_FIRMA_FEC",
                               "3",
                               "RECU_ALEGACION",
                               "RECU_DOC",
                               "K_103",
                               "K_111",
                               "Recurso de Reposición",
                               "Berraztertzeko errekurtsoa",
                               true};
  return t;
}

// p_tipo is held by reference and must outlive this object; a temporary TipoDocumento would leave
// tipo_ dangling. The two strings are owned.
clsImpresionDocumento::clsImpresionDocumento(const TipoDocumento& p_tipo, std::string p_strIdioma,
                                             std::string p_strTitulo)
    : tipo_(p_tipo), strIdioma_(std::move(p_strIdioma)), strTitulo_(std::move(p_strTitulo)) {}

std::string clsImpresionDocumento::strHoja(int pagina) const {
  // Base layout, plus the page offset, plus 10 for Basque. Page 2 of an appeal gives 3 + 2 - 1 = 4
  // in Spanish and 14 in Basque; an answer gives 1 or 11. strHoja must begin with a number, or
  // stoi throws.
  const int n = std::stoi(tipo_.strHoja) + pagina - 1 + (strIdioma_ == "E" ? 10 : 0);
  return std::to_string(n);
}

// A field that cannot be read shows the box and normally comes back as an empty text, so the
// callers go on as if nothing had been written in it.
std::string clsImpresionDocumento::LeerTexto(const std::string& campo, Collection& memoria) const {
  std::string texto;
  plataforma::PasoConAviso(kCajaListado, [&] {
    VARGLOBAL::objMemoria->LeerCampo(tipo_.strEntidad, campo, texto,
                                     Registro(memoria, tipo_.strEntidad));
  });
  return texto;
}

void clsImpresionDocumento::ImprimirDocumento(Collection& p_colMemoria, const std::string& p_strNIF,
                                              const std::string& p_strNombre,
                                              iDialogoImpresion* p_objDialogo) {
  Collection valores;
  std::string lugar, fecha, impresora;
  int16_t copias = 0;
  const bool aceptado =
      p_objDialogo != nullptr
          ? PRINCIPAL::booRecuperarDatosImpresion(*p_objDialogo, strIdioma_, lugar, fecha,
                                                  impresora, copias)
          : PRINCIPAL::booRecuperarDatosImpresion(strIdioma_, lugar, fecha, impresora, copias);
  // Cancelled options leave the record untouched: the signature is written only after this point.
  if (!aceptado) return;
  plataforma::PasoConAviso(
      kCaja, [] { plataforma::formas::Screen::MousePointer(plataforma::formas::vbHourglass); });
  plataforma::PasoConAviso(kCaja, [&] {
    // Goes before the print values are loaded, so that they carry the signature. It stays in the
    // caller's record after printing. The outer Trim drops the joining space when the place or the
    // date is blank.
    VARGLOBAL::objMemoria->EscribirCampo(
        tipo_.strEntidad, tipo_.strFirma,
        Variant(plataforma::Trim(plataforma::Trim(lugar) + " " + fecha)),
        Registro(p_colMemoria, tipo_.strEntidad));
  });
  plataforma::PasoConAviso(kCaja, [&] {
    VARGLOBAL::objMemoria->CargarValoresImpresion(Registro(p_colMemoria, tipo_.strEntidad),
                                                  tipo_.strEntidad, valores, false);
  });
  // Declared out here so that it lasts until the function returns, also by the early return below.
  // It is a pointer because reading the current printer may fail; then the print goes on and
  // nothing is put back.
  std::unique_ptr<ImpresoraDeLaImpresion> anterior;
  plataforma::PasoConAviso(kCaja, [&] { anterior = std::make_unique<ImpresoraDeLaImpresion>(); });
  // A printer that is not installed is refused here, and nothing is printed.
  bool elegida = false;
  plataforma::PasoConAviso(kCaja, [&] {
    VARGLOBAL::objImpresion->SeleccionarImpresora(impresora);
    // Reached only if the selection did not throw, which is how the failure gets out of the step.
    elegida = true;
  });
  if (!elegida) return;
  // Each pass is a complete copy with its own start and end; a count of zero prints nothing.
  for (int16_t copia = 1; copia <= copias; ++copia) {
    if (tipo_.booDosHojas) {
      ImprimirCopiaRecurso(valores, p_colMemoria, p_strNIF, p_strNombre);
    } else {
      ImprimirCopiaEscrito(valores, p_colMemoria, p_strNIF, p_strNombre);
    }
  }
}

// One form page holds both texts. The additional sheets go between IniciarCopia and
// FinalizarCopia, allegations first, so that they belong to this copy's job.
void clsImpresionDocumento::ImprimirCopiaEscrito(const Collection& valores, Collection& memoria,
                                                 const std::string& nif,
                                                 const std::string& nombre) const {
  Collection filas;
  std::string restoAleg, restoDoc;
  bool hayTexto = false;
  CargarListado(restoAleg, restoDoc, filas, memoria, hayTexto);
  clsImpresion& impresion = *VARGLOBAL::objImpresion;
  plataforma::PasoConAviso(kCaja, [&] { impresion.IniciarCopia(); });
  if (hayTexto) {
    plataforma::PasoConAviso(
        kCaja, [&] { impresion.ImprimirHojaConFilas(valores, filas, strHoja(1), 18, strTitulo_); });
    if (!EsBlanco(restoAleg)) ImprimirHojasAdicionales(restoAleg, false, nif, nombre);
    if (!EsBlanco(restoDoc)) ImprimirHojasAdicionales(restoDoc, true, nif, nombre);
  } else {
    plataforma::PasoConAviso(
        kCaja, [&] { impresion.ImprimirHoja(valores, strHoja(1), strTitulo_, false); });
  }
  plataforma::PasoConAviso(kCaja, [&] { impresion.FinalizarCopia(); });
}

// Prints allegations and then documentation, each page followed by its own additional sheets.
// Valores is changed on the way: the sheet counts are put in before the page that goes with them
// is printed.
void clsImpresionDocumento::ImprimirCopiaRecurso(Collection& valores, Collection& memoria,
                                                 const std::string& nif,
                                                 const std::string& nombre) const {
  clsImpresion& impresion = *VARGLOBAL::objImpresion;
  plataforma::PasoConAviso(kCaja, [&] { impresion.IniciarCopia(); });
  int16_t hojas = 0;
  for (int pagina = 1; pagina <= 2; ++pagina) {
    const bool alegaciones = pagina == 1;
    // Rows and remainder are declared inside the loop so that page 2 does not inherit those of
    // page 1.
    Collection filas;
    std::string resto;
    bool hayTexto = false;
    // Carries the count from one page to the next. With 2 extra sheets of allegations and 1 of
    // documentation, the first pass takes 0 and answers 2; the second takes 2, puts 1 as its own
    // count and 3 as the total.
    hojas = CargarListado(alegaciones, resto, filas, valores, memoria, hayTexto, hojas);
    if (hayTexto) {
      plataforma::PasoConAviso(kCaja, [&] {
        impresion.ImprimirHojaConFilas(valores, filas, strHoja(pagina), alegaciones ? 15 : 17,
                                       strTitulo_);
      });
      if (!EsBlanco(resto)) ImprimirHojasAdicionales(resto, !alegaciones, nif, nombre);
    } else {
      plataforma::PasoConAviso(
          kCaja, [&] { impresion.ImprimirHoja(valores, strHoja(pagina), strTitulo_, false); });
    }
  }
  plataforma::PasoConAviso(kCaja, [&] { impresion.FinalizarCopia(); });
}

void clsImpresionDocumento::CargarListado(std::string& p_strRestoAleg, std::string& p_strRestoDoc,
                                          Collection& p_colFilas, Collection& p_colMemoria,
                                          bool& p_booHayTexto) const {
  const std::string documentacion = LeerTexto(tipo_.strDocumentacion, p_colMemoria);
  const std::string alegaciones = LeerTexto(tipo_.strAlegaciones, p_colMemoria);
  // Tests for empty, not blank: a text of spaces counts as text here but adds no rows, because the
  // wrapping below skips it.
  p_booHayTexto = !(documentacion.empty() && alegaciones.empty());
  if (!p_booHayTexto) return;
  Collection colAleg, colDoc;
  // Both texts share one step, so a failure in the allegations also skips the documentation; the
  // rows are built from the lines gathered so far.
  plataforma::PasoConAviso(kCajaListado, [&] {
    if (!EsBlanco(alegaciones))
      PRINCIPAL::TextoAColeccion(colAleg, alegaciones, 17, 100, p_strRestoAleg);
    if (!EsBlanco(documentacion))
      PRINCIPAL::TextoAColeccion(colDoc, documentacion, 6, 100, p_strRestoDoc);
  });
  std::vector<std::string> aleg = Lineas(colAleg), doc = Lineas(colDoc);
  // The shorter text is padded with empty lines to pair the two by index: 3 lines of allegations
  // and 5 of documentation make 5 rows, the last two with an empty allegations cell.
  const size_t filas = std::max(aleg.size(), doc.size());
  aleg.resize(filas);
  doc.resize(filas);
  for (size_t i = 0; i < filas; ++i)
    AnadirFila(p_colFilas, {{tipo_.strClaveAleg, aleg[i]}, {tipo_.strClaveDoc, doc[i]}});
}

int16_t clsImpresionDocumento::CargarListado(bool p_booAlegaciones, std::string& p_strResto,
                                             Collection& p_colFilas, Collection& p_colValores,
                                             Collection& p_colMemoria, bool& p_booHayTexto,
                                             int16_t p_intHojasAlegaciones) const {
  const std::string texto =
      LeerTexto(p_booAlegaciones ? tipo_.strAlegaciones : tipo_.strDocumentacion, p_colMemoria);
  p_booHayTexto = !EsBlanco(texto);
  int16_t hojas = 0;
  if (p_booHayTexto) {
    Collection lineas;
    plataforma::PasoConAviso(kCajaListado, [&] {
      PRINCIPAL::TextoAColeccion(lineas, texto, p_booAlegaciones ? 14 : 16, 95, p_strResto);
    });
    const std::string& clave = p_booAlegaciones ? tipo_.strClaveAleg : tipo_.strClaveDoc;
    for (const std::string& l : Lineas(lineas)) AnadirFila(p_colFilas, {{clave, l}});
    // Counts only what did not fit on the page; a text that fits whole leaves no remainder and
    // counts 0.
    hojas = CalcularNumHojas(p_strResto);
  }
  auto cuenta = [](int32_t n) { return KMV_FOR::strLongBAS_PAN(std::to_string(n)); };
  if (p_booAlegaciones) {
    // Without allegations the key keeps the value it was loaded with, and the count answered is 0.
    if (p_booHayTexto) PonerValor(p_colValores, "K_104", cuenta(hojas));
    return hojas;
  }
  if (p_booHayTexto) PonerValor(p_colValores, "K_112", cuenta(hojas));
  // The total is every additional sheet of the appeal, the allegations'
  // with the documentation's, also when there is no documentation.
  if (p_booHayTexto || p_intHojasAlegaciones > 0) {
    PonerValor(p_colValores, "K_113", cuenta(int32_t{hojas} + p_intHojasAlegaciones));
  }
  return hojas;
}

// Any failure shows the box and answers 0, so the page is still printed, with that count.
int16_t clsImpresionDocumento::CalcularNumHojas(const std::string& p_strTexto) {
  return plataforma::Atrapar(
      kClase, "CalcularNumHojas", int16_t{0},
      [&] {
        clsInformeBase informe;
        // Works on a copy because CerrarTexto takes a text it can change; the caller's remainder
        // is closed later, when its sheets are printed.
        std::string texto = p_strTexto;
        if (!texto.empty()) PRINCIPAL::CerrarTexto(texto);
        return plataforma::CInt(Variant(informe.lngPaginasTexto(texto)));
      },
      [] { plataforma::MostrarDescripcionEnCurso(kCajaHojas); });
}

// Needs a copy already started. The text is closed in the caller's own string, and each stage is a
// separate step, so a failed header does not stop the sheets.
void clsImpresionDocumento::ImprimirHojasAdicionales(std::string& p_strTexto,
                                                     bool p_booDocumentacion,
                                                     const std::string& p_strNIF,
                                                     const std::string& p_strNombre) const {
  plataforma::PasoConAviso(kCajaHojasAdicionales, [&] { PRINCIPAL::CerrarTexto(p_strTexto); });
  const bool euskera = strIdioma_ == "E";
  clsInformeBase informe;
  plataforma::PasoConAviso(kCajaHojasAdicionales, [&] {
    informe.m_Texto = p_strTexto;
    informe.Orientacion = 1;
    informe.strTitulo = euskera ? tipo_.strTituloEus : tipo_.strTituloCas;
    informe.strSubTitulo =
        p_booDocumentacion
            ? (euskera ? "Agiria: orri gehigarriak" : "Documentación: hojas adicionales")
            : (euskera ? "Alegazioak: orri gehigarriak" : "Alegaciones: hojas adicionales");
    informe.Literal_Total = "";
    // Set only for Basque; in Spanish the report keeps its own default language.
    if (euskera) informe.strIdioma = "EUS";
  });
  plataforma::PasoConAviso(kCajaHojasAdicionales, [&] {
    informe.AddLineaCabecera();
    informe.AddItemCabecera(euskera ? "IFZ: " : "NIF: ", 5);
    informe.AddItemCabecera(p_strNIF, 10);
    informe.AddItemCabecera(" - ", 3);
    informe.AddItemCabecera(p_strNombre, 40);
  });
  plataforma::PasoConAviso(kCajaHojasAdicionales, [&] {
    // Inicializar goes last, once the text, titles, header and both modes are in place.
    informe.ModoTexto = true;
    informe.booEnDocumento = true;
    informe.Inicializar();
  });
}

}  // namespace QZTramites
