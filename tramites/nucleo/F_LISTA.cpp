/*
 * Shows stored procedures in a grid and lets the user reorder them, print them or hand one back to
 * the form that opened the window. The opener sets the kind flags, language, NIF and frmOrigen,
 * directly or by name through Invocar, before Form_Load reads them. Loading binds the list manager
 * objListas_ to the grid, and CargarGrid fills it in the order held in strOrden_. Buttons and
 * double click meet in Pulsar, which takes the SECUENCIA of the selected row to a reload or to
 * frmOrigen.
 */
#include "tramites/nucleo/F_LISTA.h"

#include "plataforma/App.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Collection.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/TituloAplicacion.h"
#include "tramites/marco/KMV_FOR.h"
#include "tramites/marco/clsListas.h"
#include "tramites/marco/clsPantalla.h"
#include "tramites/nucleo/VARGLOBAL.h"

namespace QZTramites {

using namespace plataforma;
using namespace plataforma::formas;

namespace {

constexpr const char* kFormulario = "F_LISTA";
// Indexes into the cmd array, so they must keep the numbers that the constructor's layout gives
// the buttons.
constexpr int16_t kImprimir = 0, kOrdenar = 1, kModificar = 2, kSalir = 3;
// The width of column 7, which only the answers to requirements show.
constexpr int32_t kColumna7 = 1500;

using interno::TituloAplicacion;

}  // namespace

F_LISTA::F_LISTA() : Form("F_LISTA") {
  // The list manager is made before the handlers are attached, because SelChange and Pulsar go
  // straight to it.
  Ejecutar(kFormulario, "Form_Initialize", [&] { objListas_ = std::make_shared<clsListas>(); });
  // clang-format off
  Disenar(*this,
          {0, 0, 9135, 5190, nullptr,
           {{"BorderStyle", vbFixedSingle}, {"MinButton", false}, {"MaxButton", false},
            {"StartUpPosition", vbStartUpScreen}}},
          {
              {"MSFlexGrid", "grdLista", -1, 120, 120, 8985, 4395, nullptr, nullptr,
               {{"FontName", "Liberation Sans"}, {"FontSize", 8}}},
              {"CommandButton", "cmd", 0, 240, 4620, 1560, 495, nullptr, "&Imprimir listado_"},
              {"CommandButton", "cmd", 1, 1820, 4620, 1560, 495, nullptr, "&Ordenar por NIF _"},
              {"CommandButton", "cmd", 2, 6585, 4620, 1200, 495, nullptr, "&Modificar_"},
              {"CommandButton", "cmd", 3, 7800, 4620, 1200, 495, nullptr, "&Salir_"},
          });
  // clang-format on
  cmd.Click = [this](int16_t i) { Pulsar(i); };
  // A double click takes the same route as the Modificar button, including its check that a valid
  // row is selected.
  grdLista.DblClick = [this] {
    Ejecutar(kFormulario, "grdLista_DblClick", [&] { Pulsar(kModificar); });
  };
  // The manager has to hear of every selection change, since Pulsar later asks it, and not the
  // grid, which row is selected.
  grdLista.SelChange = [this] {
    Ejecutar(kFormulario, "grdLista_SelChange",
             [&] { objListas_->SeleccionCambiada(*grdLista, grdLista->RowSel()); });
  };
}

F_LISTA::~F_LISTA() = default;

// The first flag set wins, in the order requerimiento, rectificacion; with neither set the answer
// is the recurso list, without looking at booRecurso. The two numbers in an entry are "PAN" text
// numbers that ImprimirLista turns into title and subtitle.
const F_LISTA::Tipo& F_LISTA::TipoLista() const {
  static const Tipo kRequerimiento{"LISTA_REQUERIMIENTO", "LST_REQ", 5, 6};
  static const Tipo kRectificacion{"LISTA_RECTIFICACION", "LST_RECT", 7, 8};
  static const Tipo kRecurso{"LISTA_RECURSO", "LST_RECU", 9, 10};
  if (booRequerimiento) return kRequerimiento;
  if (booRectificacion) return kRectificacion;
  return kRecurso;
}

std::string F_LISTA::strLiteral(int32_t p_lngNumero) const {
  return VARGLOBAL::objTextos->strLiteral("PAN", p_lngNumero, strIdioma);
}

// The steps build on each other: the screen is set up first, buttons and columns are declared
// before the list is bound to the grid, and the rows are loaded last. Flags, language and NIF must
// be in place by now, because the list type, the columns and the filter are derived from them
// here.
void F_LISTA::Form_Load() {
  const char* kTitulo = "Carga Formulario";
  PasoConAviso(kTitulo, [&] {
    auto pantalla = VARGLOBAL::objPantallas->colPantallas()
                        .Item(Variant(std::string("F_LISTA")))
                        .Objeto_<clsPantalla>();
    pantalla->booInicializarPantalla(*this, strIdioma, true);
  });
  const Tipo& tipo = TipoLista();
  PasoConAviso(kTitulo, [&] {
    objListas_->ConfigurarLista(7);
    objListas_->RegistrarBoton("Cmd", 2);
    objListas_->RegistrarBoton("cmd", 0);
    objListas_->RegistrarBoton("cmd", 1);
    DeclararColumnas();
  });
  PasoConAviso(kTitulo, [&] {
    objListas_->VincularLista(VARGLOBAL::objPantallas, VARGLOBAL::objAccesos,
                              VARGLOBAL::objConexion, VARGLOBAL::objMemoria, *this, tipo.strLista,
                              tipo.strClave, strIdioma, *grdLista);
  });
  // Text 3 goes with the starting order "NOMBRE"; Pulsar swaps it for text 4 when the order
  // becomes "NIF".
  PasoConAviso(kTitulo, [&] { cmd(kOrdenar).Caption(strLiteral(3)); });
  // The window and the grid grow by the width of column 7, and the two right-hand buttons move
  // along with the edge. With the design sizes the form goes from 9135 to 10635, the grid from
  // 8985 to 10485 and Salir from 7800 to 9300.
  PasoConAviso(kTitulo, [&] {
    if (!booRequerimiento) return;
    Width(Width() + kColumna7);
    grdLista->Width(grdLista->Width() + kColumna7);
    cmd(kSalir).Left(cmd(kSalir).Left() + kColumna7);
    cmd(kModificar).Left(cmd(kModificar).Left() + kColumna7);
  });
  PasoConAviso(kTitulo, [&] { CargarGrid(0); });
}

// Width 0 hides a column. The visible widths are tuned to the grid: in either language columns 1
// to 5 or 6 add up to 8700 of 8985, and with column 7 to 10200 of the widened 10485.
void F_LISTA::DeclararColumnas() {
  const bool castellano = strIdioma == "C";
  objListas_->DefinirColumna(1, 1000, flexAlignLeftCenter);
  objListas_->DefinirColumna(2, 3000, flexAlignLeftCenter);
  objListas_->DefinirColumna(3, 2000, flexAlignLeftCenter);
  objListas_->DefinirColumna(4, 1000, flexAlignLeftCenter);
  // Columns 5 and 6 are alternatives: 5 is shown for "C" and 6 for any other letter, so exactly
  // one of them takes up the 1700.
  objListas_->DefinirColumna(5, castellano ? 1700 : 0,
                             castellano ? flexAlignLeftCenter : flexAlignRightCenter);
  objListas_->DefinirColumna(6, castellano ? 0 : 1700,
                             castellano ? flexAlignRightCenter : flexAlignLeftCenter);
  objListas_->DefinirColumna(7, booRequerimiento ? kColumna7 : 0, flexAlignRightCenter);
  objListas_->DefinirColumna(8, 0, flexAlignRightCenter);
}

// Refills the grid from nothing. A sequence above 0 names the row to select again after the
// reload; 0 means a first load with nothing to restore.
void F_LISTA::CargarGrid(int32_t p_lngSecuencia) {
  const char* kTitulo = "Cargar Grid";
  Collection orden;
  PasoConAviso(kTitulo, [&] { orden.Add(Variant(strOrden_)); });
  PasoConAviso(kTitulo, [&] {
    objListas_->LimpiarLista();
    objListas_->AsignarIdioma(strIdioma);
  });
  // The sequence is marked before CargarLista, so that the manager knows the wanted row while it
  // loads the rows.
  PasoConAviso(kTitulo, [&] {
    if (p_lngSecuencia > 0) objListas_->MarcarSecuencia(p_lngSecuencia);
  });
  // A NIF that is empty or only blanks adds no filter, and the list then covers all persons.
  PasoConAviso(kTitulo, [&] {
    if (Trim(strNif).empty()) return;
    std::string etiqueta = "NIF";
    objListas_->AnadirFiltro("NIF", "=", Variant(strNif), etiqueta);
  });
  PasoConAviso(kTitulo, [&] { objListas_->CargarLista(orden, false); });
  // Reordering can move the restored row out of sight, so it is scrolled to the top. The range
  // check keeps TopRow from being given a row that the new list does not have.
  PasoConAviso(kTitulo, [&] {
    if (p_lngSecuencia <= 0 || objListas_->lngNumFilas() < 1) return;
    const int32_t fila = objListas_->lngFilaSeleccionada();
    if (fila >= 1 && fila <= objListas_->lngNumFilas()) grdLista->TopRow(fila);
  });
  DoEvents();
}

// Salir is dealt with first because it must work on an empty list too. The other buttons act only
// when the manager reports a selected row between 1 and the number of rows.
void F_LISTA::Pulsar(int16_t p_intIndice) {
  const char* kTitulo = "CMD_CLICK";
  if (p_intIndice == kSalir) {
    PasoConAviso(kTitulo, [&] { Unload(); });
    return;
  }
  bool actuar = false;
  int32_t secuencia = 0;
  PasoConAviso(kTitulo, [&] {
    const int32_t filas = objListas_->lngNumFilas();
    const int32_t fila = objListas_->lngFilaSeleccionada();
    actuar = filas > 0 && fila >= 1 && fila <= filas;
    if (!actuar) return;
    // The grid row number serves directly as the item number in colFilas, so the rows of the grid
    // and of the collection must stay in the same order.
    const Variant& valor = objListas_->colFilas()
                               .Item(Variant(fila))
                               .Objeto_<Collection>()
                               ->Item(Variant(std::string("SECUENCIA")));
    secuencia = CLng(Variant(KMV_FOR::lngPAN_VAL(CStr(valor))));
  });
  if (!actuar) return;
  switch (p_intIndice) {
    case kImprimir:
      ImprimirLista();
      break;
    // The new order is stored before CargarGrid, which reads strOrden_. From "NOMBRE" one click
    // gives "NIF" with text 4, and the next goes back to "NOMBRE" with text 3; the sequence keeps
    // the same procedure selected.
    case kOrdenar:
      PasoConAviso(kTitulo, [&] {
        const bool porNombre = strOrden_ == "NOMBRE";
        strOrden_ = porNombre ? "NIF" : "NOMBRE";
        cmd(kOrdenar).Caption(strLiteral(porNombre ? 4 : 3));
      });
      CargarGrid(secuencia);
      break;
    case kModificar:
      // The sequence is handed over before the window unloads. It is set by member name, so the
      // opening form needs a member "lngSecuencia" that can be assigned.
      PasoConAviso(kTitulo, [&] { AsignarMiembro(frmOrigen, "lngSecuencia", Variant(secuencia)); });
      PasoConAviso(kTitulo, [&] { Unload(); });
      break;
    default:
      break;
  }
}

void F_LISTA::ImprimirLista() {
  Ejecutar(
      kFormulario, "ImprimirLista",
      [&] {
        const Tipo& tipo = TipoLista();
        const std::string titulo = strLiteral(tipo.lngTitulo);
        const std::string subtitulo = strLiteral(tipo.lngSubtitulo);
        // Fixed rows are headings and are not counted: 11 rows with 1 fixed give a count of 10,
        // and the loop below then runs from 1 to 10.
        const int32_t cuenta = grdLista->Rows() - grdLista->FixedRows();
        Collection filas;
        for (int32_t i = grdLista->FixedRows(); i <= grdLista->Rows() - 1; ++i) {
          filas.Add(objListas_->colFilas().Item(Variant(i)));
        }
        // The guard is a named local so that it lives until the printing call below has returned.
        TituloAplicacion guarda(std::string(strIdioma == "E" ? "Zerrenda" : "Listado") + " " +
                                CStr(LeerMiembro(frmOrigen, "Caption")));
        Collection cabecera;
        objListas_->ImprimirFilas(titulo, subtitulo + " " + std::to_string(cuenta), *grdLista,
                                  filas, VARGLOBAL::objMemoria, tipo.strClave, strIdioma, cabecera,
                                  true, 7);
      },
      [] { MostrarDescripcionEnCurso("Imprimir Lista"); });
}

namespace {

// Lets callers that know the window only by name set its inputs. The table is built once, on first
// use. Values are converted to the field's type on assignment, except frmOrigen, which is kept as
// the Variant it arrives in.
const TablaMiembros<F_LISTA>& Miembros() {
  static const TablaMiembros<F_LISTA> tabla = [] {
    TablaMiembros<F_LISTA> t;
    t.Propiedad(
        "strIdioma", [](F_LISTA& f, Argumentos&) { return Variant(f.strIdioma); },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.strIdioma = CStr(v); });
    t.Propiedad(
        "booRequerimiento", [](F_LISTA& f, Argumentos&) { return Variant(f.booRequerimiento); },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.booRequerimiento = CBool(v); });
    t.Propiedad(
        "booRectificacion", [](F_LISTA& f, Argumentos&) { return Variant(f.booRectificacion); },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.booRectificacion = CBool(v); });
    t.Propiedad(
        "booRecurso", [](F_LISTA& f, Argumentos&) { return Variant(f.booRecurso); },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.booRecurso = CBool(v); });
    t.Propiedad(
        "strNif", [](F_LISTA& f, Argumentos&) { return Variant(f.strNif); },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.strNif = CStr(v); });
    t.Propiedad(
        "frmOrigen", [](F_LISTA& f, Argumentos&) { return f.frmOrigen; },
        [](F_LISTA& f, Argumentos&, const Variant& v) { f.frmOrigen = v; });
    return t;
  }();
  return tabla;
}

}  // namespace

// The names in the table are tried first; any other name goes on to the base form.
Variant F_LISTA::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                         const Variant& valor) {
  Variant r;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Form::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZTramites
