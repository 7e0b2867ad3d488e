/*
 * Creates and releases the shared objects held in VARGLOBAL and supplies the database, text and
 * print-option routines that rely on them. booInicializar has to succeed before a routine uses the
 * global connection, texts or memory, and Finalizar empties those holders again. Failures are
 * trapped where they occur and, in the routines with a result, become False or an empty text, so
 * callers test the answer. The queries written here carry their values as parameters of a
 * clsSentencia, and rows come back as collections inside a collection.
 */
#include "tramites/nucleo/PRINCIPAL.h"

#include <functional>
#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Sistema.h"
#include "tramites/marco/KMV_FIC.h"
#include "tramites/marco/clsSentencia.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/nucleo/iDialogoImpresion.h"
#include "tramites/nucleo/interno/DialogoImpresora.h"

namespace QZTramites::PRINCIPAL {

namespace {

using plataforma::Collection;
using plataforma::Variant;

constexpr const char* kModulo = "PRINCIPAL";
const char kCR[] = "\r";
const char kLF[] = "\n";

// Runs one step of the start: False when it answers False; a failure is
// shown under "Inicializar" and counts as False.
bool Paso(const std::function<bool()>& paso) {
  return plataforma::Atrapar(kModulo, "booInicializar", false, paso,
                             [] { plataforma::MostrarDescripcionEnCurso("Inicializar"); });
}

// Rows are counted from 1, so callers check that the collection is not empty before asking for row
// 1.
std::shared_ptr<Collection> Fila(const Collection& filas, int32_t n) {
  return filas.Item(Variant(n)).Objeto_<Collection>();
}

// A missing key reads as empty text, which lets optional entries such as a second field be left
// out of an error item.
std::string TextoItem(const Collection& c, const char* clave) {
  return c.Contiene(clave) ? plataforma::CStr(c.Item(Variant(clave))) : std::string();
}

}  // namespace

// The function passes its own address so that the folder found is that of the module containing
// it. It must therefore stay in this library: the address of a function elsewhere would lead to
// another module's folder.
std::string strCarpetaBiblioteca() {
  return plataforma::CarpetaModulo(reinterpret_cast<const void*>(&strCarpetaBiblioteca),
                                   "QZ_CARPETA_TRAMITES");
}

// Each step runs only while bien is still true, so the first failure skips the steps that depend
// on it. The connection comes first because the screens, memory and accesses are connected to it.
bool booInicializar(bool p_booPruebas, const std::string&) {
  using namespace VARGLOBAL;
  const std::string carpeta = strCarpetaBiblioteca();
  const std::string rutaBase = KMV_FIC::strComponerRuta(carpeta, "\\_WJ\\WJ.MDB");
  bool bien = Paso([&] {
    objConexion = std::make_shared<clsConexion>();
    return objConexion->booAbrirBaseDatos(rutaBase, 0, 0);
  });
  bien = bien && Paso([&] {
           objTextos = std::make_shared<clsTextos>();
           // The answer is a Variant, and only a Boolean True counts as loaded. The type is tested
           // first, so that Boolean() is asked only of a value that holds one.
           Variant cargados = objTextos->booCargarTextos(rutaBase, "CON", "CON");
           return cargados.VarType() == plataforma::VbVarType::vbBoolean && cargados.Boolean();
         });
  bien = bien && Paso([&] {
           objPantallas = std::make_shared<clsPantallas>();
           return objPantallas->booConectar(objConexion);
         });
  bien = bien && Paso([&] {
           objMemoria = std::make_shared<clsMemoria>();
           return objMemoria->booConectar(objConexion);
         });
  bien = bien && Paso([&] {
           objAccesos = std::make_shared<clsAccesos>();
           return objAccesos->booConectar(objConexion);
         });
  bien = bien && Paso([&] {
           objImpresion = std::make_shared<clsImpresion>();
           return true;
         });
  const std::string rutaDefiniciones =
      KMV_FIC::strComponerRuta(carpeta, std::string("\\_WJ\\_PRN\\DEF_IMP_WJ") + ".TXT");
  const std::string rutaFondo = KMV_FIC::strComponerRuta(carpeta, "\\_WJ\\_WMF\\BOR.BMP");
  // The layouts are loaded into objImpresion, so this step has to follow the one that creates it.
  bien = bien && Paso([&] { return objImpresion->booCargarDefiniciones(rutaDefiniciones); });
  if (bien && p_booPruebas)
    plataforma::PasoConAviso("Inicializar", [&] { objImpresion->AsignarFondo(rutaFondo); });
  // The outcome of the background and image-folder steps is not put into bien: a failure there is
  // shown, but the start still answers True.
  if (bien) {
    plataforma::PasoConAviso("Inicializar", [&] {
      objImpresion->AsignarCarpetaImagenes(KMV_FIC::strComponerRuta(carpeta, "\\_WJ\\_WMF"));
    });
  }
  // Nothing of a failed start may stay open: the database file would stay
  // locked and the next run would find half a context.
  if (!bien) Finalizar();
  return bien;
}

// Can run after a start that stopped halfway, because resetting an empty holder does nothing. The
// objects that were connected to the database are let go before the connection itself.
void Finalizar() {
  using namespace VARGLOBAL;
  // Each release is trapped on its own, so one that fails does not keep the rest from being
  // released. A reset gives up only this holder's share; an object lives on while another shared
  // pointer still refers to it.
  auto soltar = [](auto& referencia) { plataforma::Ignorar([&] { referencia.reset(); }); };
  soltar(objPantallas);
  soltar(objMemoria);
  soltar(objAccesos);
  soltar(objConexion);
  soltar(objImpresion);
  soltar(objTextos);
}

// Builds the SELECT from the access definition and the memory record, runs it and loads the first
// row back into that same record. No row, or a step that answers False, gives False without a box
// from here; a missing object is raised as an error and so shows one.
bool booRecuperarDatos(const std::string& p_strAcceso, Collection& p_colMemoria,
                       const std::shared_ptr<clsAccesos>& p_objAccesos,
                       const std::shared_ptr<clsMemoria>& p_objMemoria,
                       const std::shared_ptr<clsConexion>& p_objConexion) {
  return plataforma::Atrapar(
      kModulo, "booRecuperarDatos", false,
      [&] {
        Collection sentencias;
        Collection filas;
        if (!p_objAccesos || !p_objMemoria)
          plataforma::Raise(plataforma::vbErrObjeto, "PRINCIPAL.booRecuperarDatos");
        if (!p_objAccesos->booSQLSelect(p_strAcceso, p_colMemoria, *p_objMemoria, sentencias))
          return false;
        // A connection given by the caller has priority; without one the connection of the context
        // is used.
        clsConexion* conexion = p_objConexion ? p_objConexion.get() : VARGLOBAL::objConexion.get();
        if (conexion == nullptr)
          plataforma::Raise(plataforma::vbErrObjeto, "PRINCIPAL.booRecuperarDatos");
        // Only the first statement built is run, even if booSQLSelect has put more into the
        // collection.
        if (!conexion->booConsultar(sentencias.Item(Variant(int32_t{1})), filas, 0)) return false;
        if (filas.Count() == 0) return false;
        p_objAccesos->CargarFila(p_strAcceso, *Fila(filas, 1), p_colMemoria, *p_objMemoria);
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Recuperar datos conexion"); });
}

// Works in two trapped steps: the first gathers the texts and the second puts them together and
// shows them. p_booRespuesta is written only on Yes, so the caller must set it to False before the
// call.
void MostrarErrorValidacion(const Collection& p_colErrores, const std::string& p_strEntidad,
                            const std::string& p_strIdioma, const std::string& p_strTitulo,
                            std::string& p_strCampo, bool p_booPrefijo, bool p_booPregunta,
                            bool& p_booRespuesta) {
  // Declared outside the first step because the second one reads them. The label and separator
  // stay empty when the item names no field, and the box then shows the message alone.
  std::string mensaje, etiqueta, separador;
  plataforma::Ejecutar(
      kModulo, "MostrarErrorValidacion",
      [&] {
        auto item = p_colErrores.Item(Variant(int32_t{1})).Objeto_<Collection>();
        if (!item) plataforma::Raise(plataforma::vbErrObjeto, "PRINCIPAL.MostrarErrorValidacion");
        const std::string tipo = TextoItem(*item, "TIP");
        const std::string campo1 = TextoItem(*item, "CMP1");
        const std::string campo2 = TextoItem(*item, "CMP2");
        // Handed back before the texts are looked up, so the caller gets the field even if one of
        // the lookups fails.
        p_strCampo = campo1;
        mensaje = VARGLOBAL::objTextos->strLiteral(
            tipo, plataforma::CLng(item->Item(Variant("COD"))), p_strIdioma);
        if (!campo1.empty()) {
          etiqueta = VARGLOBAL::objMemoria->strEtiquetaCampo(p_strEntidad, campo1, p_strIdioma);
          // With the prefix the label comes first and a CR parts it from the message. Without it
          // the message comes first, followed by a colon, a line feed and the labels, two of them
          // joined by a comma: "message:", then "label1,label2" on the next line.
          separador = p_booPrefijo ? std::string(kCR) : std::string(":") + kLF;
          if (!campo2.empty()) {
            etiqueta += (p_booPrefijo ? std::string(kCR) : std::string(",")) +
                        VARGLOBAL::objMemoria->strEtiquetaCampo(p_strEntidad, campo2, p_strIdioma);
          }
        }
        if (p_booPrefijo) {
          if (!campo1.empty())
            etiqueta = VARGLOBAL::objTextos->strLiteral("PAN", 1, p_strIdioma) + " " + etiqueta;
          mensaje = VARGLOBAL::objTextos->strLiteral("PAN", 2, p_strIdioma) + " " + mensaje;
        }
      },
      [] { plataforma::MostrarDescripcionEnCurso("Mostrar Error"); });
  plataforma::PasoConAviso("Mostrar Error", [&] {
    std::string texto =
        p_booPrefijo ? etiqueta + separador + mensaje : mensaje + separador + etiqueta;
    if (p_booPregunta) {
      if (plataforma::MsgBox(texto, plataforma::vbYesNo + plataforma::vbQuestion, p_strTitulo) ==
          plataforma::vbYes) {
        p_booRespuesta = true;
      }
    } else {
      plataforma::MsgBox(
          texto, p_booPrefijo ? plataforma::vbExclamation : plataforma::vbInformation, p_strTitulo);
    }
  });
}

// "AB" becomes "AB" plus CR, while a text ending in CR or CR LF stays as it is. A lone LF does not
// count as a line break here, and an empty text gets a CR too.
void CerrarTexto(std::string& p_strTexto) {
  // A CR after a closing CR LF would be one more, empty, line: on paper an
  // empty sheet and in the count one sheet too many.
  if (plataforma::Right(p_strTexto, 1) != kCR &&
      plataforma::Right(p_strTexto, 2) != std::string(kCR) + kLF) {
    p_strTexto += kCR;
  }
}

// Works on a copy, so the caller's text stays unchanged. With width 10, "uno dos tres" is closed
// with a CR; the first ten characters hold no CR and their last blank is the eighth, which gives
// the line "uno dos " with its blank. What is left is "tres" and the CR, which gives the line
// "tres" and ends the loop.
void TextoAColeccion(Collection& p_colLineas, const std::string& p_strTexto, int16_t p_intMaxLineas,
                     int16_t p_intAncho, std::string& p_strResto) {
  std::string trabajo = p_strTexto;
  plataforma::Ejecutar(
      kModulo, "TextoAColeccion",
      [&] {
        CerrarTexto(trabajo);
        // The limit is for the whole collection: lines already in it when the call starts use up
        // part of p_intMaxLineas.
        while (p_colLineas.Count() < p_intMaxLineas && !plataforma::Trim(trabajo).empty()) {
          std::string candidato = plataforma::Left(trabajo, p_intAncho);
          std::string linea;
          // A line break is looked for before a blank, because a break within the width must end
          // the line even if blanks follow it.
          int32_t p = plataforma::InStr(candidato, kCR);
          if (p > 0) {
            linea = plataforma::Left(candidato, p - 1);
            // Only the LF of a CR LF break goes with the CR; any other
            // character after a lone CR is text and stays.
            int32_t quitar = plataforma::Mid(trabajo, p + 1, 1) == kLF ? p + 1 : p;
            // In "AB", CR, LF, "CD" the CR is at 3 and the LF at 4, so quitar is 4 and the work
            // goes on at "CD". After a lone CR quitar would be 3.
            trabajo = plataforma::Mid(trabajo, quitar + 1);
          } else if (int32_t i = plataforma::InStrRev(candidato, " "); i > 0) {
            linea = plataforma::Left(candidato, i);
            trabajo = plataforma::Mid(trabajo, i + 1);
          } else {
            // A word longer than the width is cut hard at the width, and its remainder starts the
            // next line.
            linea = candidato;
            trabajo = plataforma::Len(trabajo) <= p_intAncho
                          ? std::string()
                          : plataforma::Mid(trabajo, p_intAncho + 1);
          }
          p_colLineas.Add(Variant(linea));
        }
      },
      [] { plataforma::MostrarDescripcionEnCurso("Texto a colección"); });
  // A separate step, so the remainder is handed back even if the cutting failed partway. When text
  // is left over it still carries the closing CR, and a later call with it adds no second one.
  plataforma::PasoConAviso("Texto a colección", [&] { p_strResto = plataforma::Trim(trabajo); });
}

// The NIF travels as a parameter and not inside the SQL text, so quotes in it cannot change the
// statement. A query that answers False counts as not found, without a box from here.
bool booExistePersona(const std::string& p_strNIF) {
  return plataforma::Atrapar(
      kModulo, "booExistePersona", false,
      [&] {
        Collection filas;
        auto sentencia = std::make_shared<clsSentencia>("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?",
                                                        std::vector<Variant>{Variant(p_strNIF)});
        if (!VARGLOBAL::objConexion)
          plataforma::Raise(plataforma::vbErrObjeto, "PRINCIPAL.booExistePersona");
        if (!VARGLOBAL::objConexion->booConsultar(Variant(sentencia), filas, 0)) return false;
        return filas.Count() > 0;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Existe persona"); });
}

// Language and the hidden administration part are set before the dialog is shown, and the values
// are read only after it was accepted. When it is cancelled or fails, the caller's four variables
// keep what they had.
bool booRecuperarDatosImpresion(iDialogoImpresion& p_objDialogo, const std::string& p_strIdioma,
                                std::string& p_strLugar, std::string& p_strFecha,
                                std::string& p_strImpresora, int16_t& p_intCopias) {
  const auto informe = [] { plataforma::MostrarDescripcionEnCurso("Recuperar Datos impresión"); };
  const bool aceptado = plataforma::Atrapar(
      kModulo, "booRecuperarDatosImpresion", false,
      [&] {
        // The procedures read every letter but "E" as Spanish; the dialog tells
        // its languages by "C", so it is given one of its two letters.
        p_objDialogo.strIdioma(p_strIdioma == "E" ? "E" : "C");
        p_objDialogo.booAdministracion(false);
        p_objDialogo.MostrarModal();
        return p_objDialogo.booAceptarPulsado();
      },
      informe);
  if (!aceptado) return false;
  // The four values are read as a whole: with one of them missing the
  // document would be printed to the wrong printer or with the wrong count.
  return plataforma::Atrapar(
      kModulo, "booRecuperarDatosImpresion", false,
      [&] {
        // The values go into locals first and are copied out only when all four were read and the
        // copies converted. If CInt fails on the copies, place, date and printer have not been
        // touched either.
        std::string lugar = p_objDialogo.strValorParametro("LOC");
        std::string fecha = p_objDialogo.strValorParametro("FEC");
        std::string impresora = p_objDialogo.strValorParametro("IMP");
        int16_t copias = plataforma::CInt(Variant(p_objDialogo.strValorParametro("INT")));
        p_strLugar = lugar;
        p_strFecha = fecha;
        p_strImpresora = impresora;
        p_intCopias = copias;
        return true;
      },
      informe);
}

// The dialog is owned here and lives until the other overload has read its values. If it cannot be
// created, the failure is shown and the empty pointer gives False.
bool booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLugar,
                                std::string& p_strFecha, std::string& p_strImpresora,
                                int16_t& p_intCopias) {
  auto dialogo = plataforma::Atrapar(
      kModulo, "booRecuperarDatosImpresion", std::unique_ptr<interno::DialogoImpresora>(),
      [] { return std::make_unique<interno::DialogoImpresora>(); },
      [] { plataforma::MostrarDescripcionEnCurso("Recuperar Datos impresión"); });
  if (!dialogo) return false;
  return booRecuperarDatosImpresion(*dialogo, p_strIdioma, p_strLugar, p_strFecha, p_strImpresora,
                                    p_intCopias);
}

void CompletarPersona(Collection& p_colPersona) {
  static const char* const kClaves[] = {"NIF", "NOM", "VIA", "NUM",   "PISO", "CPO",
                                        "MUN", "PRO", "TEL", "EMAIL", "ESC",  "PTA"};
  for (const char* clave : kClaves) {
    // Each key is handled in its own trapped call, so a failure on one does not stop the others.
    // Values already present are kept, since only missing keys are added, and later code can read
    // any of the twelve without testing for it.
    plataforma::Ejecutar(kModulo, "CompletarPersona", [&] {
      if (!p_colPersona.Contiene(clave)) p_colPersona.Add(Variant(std::string()), Variant(clave));
    });
  }
}

// Collects all digits of the text, not just the first group: "Modelo 036-B2" gives "0362". The
// result stays text, so leading zeros are kept; a concept without digits gives an empty text.
std::string strObtenerModelo(std::string& p_strConcepto) {
  return plataforma::Atrapar(
      kModulo, "strObtenerModelo", std::string(),
      [&] {
        p_strConcepto = plataforma::Trim(p_strConcepto);
        std::string digitos;
        for (char c : p_strConcepto) {
          if (c >= '0' && c <= '9') digitos += c;
        }
        return digitos;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Obtener modelo"); });
}

std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma) {
  return plataforma::Atrapar(
      kModulo, "strDescripcionPeriodo", std::string(),
      [&]() -> std::string {
        // A column name cannot be a query parameter, so it is joined into the SQL. That is why it
        // is picked from two fixed names and never taken from p_strIdioma itself.
        std::string columna = p_strIdioma == "E" ? "TXTEUS" : "TXTCAS";
        Collection filas;
        auto sentencia = std::make_shared<clsSentencia>(
            "SELECT " + columna + " FROM LISTA_PERIODOS WHERE ORDEN = ?",
            std::vector<Variant>{Variant(plataforma::Val(p_strOrden))});
        if (!VARGLOBAL::objConexion)
          plataforma::Raise(plataforma::vbErrObjeto, "PRINCIPAL.strDescripcionPeriodo");
        if (!VARGLOBAL::objConexion->booConsultar(Variant(sentencia), filas, 0) ||
            filas.Count() == 0)
          return "";
        // The SELECT asks for a single column, so item 1 of the row is the description in
        // whichever language was chosen.
        return plataforma::CStr(Fila(filas, 1)->Item(Variant(int32_t{1})));
      },
      [] { plataforma::MostrarDescripcionEnCurso("Descripción período"); });
}

}  // namespace QZTramites::PRINCIPAL
