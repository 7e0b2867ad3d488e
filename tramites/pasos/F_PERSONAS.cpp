/*
 * Runs the step in which the contributor and the representative are entered, shown and saved, for
 * three procedure types in one window. PasarClase chooses the type, and Form_Load then prepares
 * the step, fits the window to that type and fills the boxes, either from the host's data or from
 * what was stored before. Field names come from the type's description, and MostrarValor turns
 * them into controls of the current screen. On saving, booGuardar writes the persons and the main
 * part in one transaction and puts the procedure object back as it was if any part fails.
 */
#include "tramites/pasos/F_PERSONAS.h"

#include "base/clsValNIF.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Diseno.h"
#include "tramites/interno/NIF.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tramite/clsTramite.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTramites {

namespace {

using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;

// Indexes of the two NIF boxes in txt. They must follow the layout in Disponer, because they
// decide which boxes are formatted on leaving and which one is locked.
constexpr int16_t kNIFContribuyente = 4, kNIFRepresentante = 14;
// What the bank row takes of the screen when it is hidden.
constexpr int32_t kFilaBancaria = 450;

// A missing key gives an empty text and no error, so a person handed over without the key is
// treated like one without a NIF.
std::string TextoDe(const Collection& datos, const char* clave) {
  return datos.Contiene(clave) ? plataforma::CStr(datos.Item(Variant(clave))) : std::string();
}

}  // namespace

// The titles are given by position, and the code below reads them back by name, as strCarga and
// strMemPan, so their order must be kept.
F_PERSONAS::F_PERSONAS()
    : FormularioPaso("F_PERSONAS", {"Form Load", "cmd_Click", "PAN->MEM", "MEM->PAN"}) {
  Disponer();
  txt.LostFocus = [this](int16_t i) {
    // The other boxes keep what was typed; only the two NIFs are rewritten when the focus leaves
    // them.
    if (i == kNIFContribuyente || i == kNIFRepresentante) {
      plataforma::PasoConAviso("txt lost focus", [&] { FormatearNIF(i); });
    }
  };
  cmd.Click = [this](int16_t i) { PulsarBoton(i); };
}

// Both frames hold the same boxes; the labels are in the small type of the
// design, so that each fits its place.
void F_PERSONAS::Disponer() {
  // clang-format off
  interno::DisenarVentanaFija(*this, {8865, 5760, nullptr, vbStartUpOwner}, {
      {"Frame", "fra", 1, 120, 120, 8655, 2655, nullptr, "Recurrente_"},
      {"Frame", "fra", 2, 120, 2880, 8655, 2175, nullptr, "Representante_"},
      // The contributor (the appellant).
      {"Label", "lbl", 0, 240, 240, 1455, 255, "fra(1)", "NIF_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 4, 240, 480, 1575, 195, "fra(1)", nullptr, {{"TabIndex", 0}}},
      {"Label", "lbl", 1, 1920, 240, 1575, 255, "fra(1)", "Apellidos y nombre_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 5, 1920, 480, 6495, 195, "fra(1)", nullptr, {{"TabIndex", 1}}},
      {"Label", "lbl", 2, 240, 840, 1575, 255, "fra(1)", "Domicilio Fiscal:", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 6, 240, 1080, 4095, 195, "fra(1)", nullptr, {{"TabIndex", 2}}},
      {"Label", "lbl", 3, 4440, 840, 735, 255, "fra(1)", "Nº portal_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 7, 4440, 1080, 735, 195, "fra(1)", nullptr, {{"TabIndex", 3}}},
      {"Label", "lbl", 21, 5280, 840, 735, 255, "fra(1)", "Escalera_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 24, 5280, 1080, 615, 195, "fra(1)", nullptr, {{"TabIndex", 4}}},
      {"Label", "lbl", 4, 6000, 840, 735, 255, "fra(1)", "Piso_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 8, 6000, 1080, 735, 195, "fra(1)", nullptr, {{"TabIndex", 5}}},
      {"Label", "lbl", 22, 6840, 840, 735, 255, "fra(1)", "Puerta_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 25, 6840, 1080, 615, 195, "fra(1)", nullptr, {{"TabIndex", 6}}},
      {"Label", "lbl", 5, 7560, 840, 855, 255, "fra(1)", "Cod.Postal_",
       {{"FontSize", 7}, {"Alignment", vbRightJustify}}},
      {"ctlTextBox", "txt", 9, 7560, 1080, 855, 195, "fra(1)", nullptr, {{"TabIndex", 7}}},
      {"Label", "lbl", 6, 240, 1440, 1095, 255, "fra(1)", "Municipio_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 10, 240, 1680, 1575, 195, "fra(1)", nullptr, {{"TabIndex", 8}}},
      {"Label", "lbl", 7, 1920, 1440, 975, 255, "fra(1)", "Provincia_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 11, 1920, 1680, 1575, 195, "fra(1)", nullptr, {{"TabIndex", 9}}},
      {"Label", "lbl", 8, 3600, 1440, 735, 255, "fra(1)", "Teléfono_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 12, 3600, 1680, 1575, 195, "fra(1)", nullptr, {{"TabIndex", 10}}},
      {"Label", "lbl", 9, 5280, 1440, 735, 255, "fra(1)", "e-mail_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 13, 5280, 1680, 3135, 195, "fra(1)", nullptr, {{"TabIndex", 11}}},
      {"Label", "lbl", 20, 240, 2040, 1455, 255, "fra(1)", "Datos bancarios_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 0, 240, 2280, 735, 195, "fra(1)", nullptr, {{"TabIndex", 12}}},
      {"ctlTextBox", "txt", 1, 1080, 2280, 735, 195, "fra(1)", nullptr, {{"TabIndex", 13}}},
      {"ctlTextBox", "txt", 2, 1920, 2280, 375, 195, "fra(1)", nullptr, {{"TabIndex", 14}}},
      {"ctlTextBox", "txt", 3, 2400, 2280, 1815, 195, "fra(1)", nullptr, {{"TabIndex", 15}}},
      // The representative.
      {"Label", "lbl", 19, 240, 240, 1455, 255, "fra(2)", "NIF_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 14, 240, 480, 1575, 195, "fra(2)", nullptr, {{"TabIndex", 16}}},
      {"Label", "lbl", 18, 1920, 240, 1575, 255, "fra(2)", "Apellidos y nombre_",
       {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 15, 1920, 480, 6495, 195, "fra(2)", nullptr, {{"TabIndex", 17}}},
      {"Label", "lbl", 17, 240, 840, 1575, 255, "fra(2)", "Domicilio Fiscal:", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 16, 240, 1080, 4095, 195, "fra(2)", nullptr, {{"TabIndex", 18}}},
      {"Label", "lbl", 16, 4440, 840, 735, 255, "fra(2)", "Nº portal_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 17, 4440, 1080, 735, 195, "fra(2)", nullptr, {{"TabIndex", 19}}},
      {"Label", "lbl", 23, 5280, 840, 735, 255, "fra(2)", "Escalera_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 26, 5280, 1080, 615, 195, "fra(2)", nullptr, {{"TabIndex", 20}}},
      {"Label", "lbl", 15, 6000, 840, 735, 255, "fra(2)", "Piso_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 18, 6000, 1080, 735, 195, "fra(2)", nullptr, {{"TabIndex", 21}}},
      {"Label", "lbl", 24, 6840, 840, 735, 255, "fra(2)", "Puerta_",
       {{"FontSize", 7}, {"Alignment", vbCenter}}},
      {"ctlTextBox", "txt", 27, 6840, 1080, 615, 195, "fra(2)", nullptr, {{"TabIndex", 22}}},
      {"Label", "lbl", 14, 7560, 840, 855, 255, "fra(2)", "Cod.Postal_",
       {{"FontSize", 7}, {"Alignment", vbRightJustify}}},
      {"ctlTextBox", "txt", 19, 7560, 1080, 855, 195, "fra(2)", nullptr, {{"TabIndex", 23}}},
      {"Label", "lbl", 13, 240, 1440, 1095, 255, "fra(2)", "Municipio_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 20, 240, 1680, 1575, 195, "fra(2)", nullptr, {{"TabIndex", 24}}},
      {"Label", "lbl", 12, 1920, 1440, 975, 255, "fra(2)", "Provincia_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 21, 1920, 1680, 1575, 195, "fra(2)", nullptr, {{"TabIndex", 25}}},
      {"Label", "lbl", 11, 3600, 1440, 735, 255, "fra(2)", "Teléfono_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 22, 3600, 1680, 1575, 195, "fra(2)", nullptr, {{"TabIndex", 26}}},
      {"Label", "lbl", 10, 5280, 1440, 735, 255, "fra(2)", "e-mail_", {{"FontSize", 7}}},
      {"ctlTextBox", "txt", 23, 5280, 1680, 3135, 195, "fra(2)", nullptr, {{"TabIndex", 27}}},
      {"CommandButton", "cmd", 0, 6320, 5160, 1215, 495, nullptr, "&Aceptar_", {{"TabIndex", 28}}},
      {"CommandButton", "cmd", 1, 7560, 5160, 1215, 495, nullptr, "&Cancelar_", {{"TabIndex", 29}}},
  });
  // clang-format on
}

// Finds the type whose strTipo equals the given text and passes the object on under it. A text
// that matches none of the three leaves the form without an object, and nothing is reported here.
void F_PERSONAS::PasarClase(std::shared_ptr<clsTramitePublico> p_objClase,
                            const std::string& p_strTipo) {
  plataforma::PasoConAviso("Pasar Clase", [&] {
    for (TipoTramite tipo :
         {TipoTramite::Rectificacion, TipoTramite::Requerimiento, TipoTramite::Recurso}) {
      // The pointer is moved on a match and the loop still goes on, so the strTipo values have to
      // differ: a second match would hand over an empty pointer.
      if (p_strTipo == Descripcion(tipo).strTipo) HacerPasarClase(std::move(p_objClase), tipo);
    }
  });
}

// Names the main part, the same one that booGuardar writes last, after the persons.
std::string F_PERSONAS::strParte() const { return Tipo().strAccesoPrincipal; }

void F_PERSONAS::Form_Load() {
  plataforma::PasoConAviso(TitulosPaso().strCarga, [&] {
    // The screen name has to be set before MostrarPartes runs, because MostrarValor looks its
    // controls up under it.
    strPantalla = Tipo().strPantallaPersonas;
    PrepararPaso();
    AjustarAlTipo();
    MostrarPartes();
  });
}

// Removes the bank row for types other than the appeal and closes the gap. The sizes are changed
// relative to their current values, so this must run once per form: a second call would take off
// another 450.
void F_PERSONAS::AjustarAlTipo() {
  const bool banco = Tipo().booRecurso();
  if (!banco) {
    // The frame goes from 2655 to 2205, still below the boxes of the row above, which end at 1875.
    // The second frame moves from 2880 to 2430, so the space of 105 between the two frames stays,
    // and the buttons rise from 5160 to 4710.
    fra(1).Height(fra(1).Height() - kFilaBancaria);
    fra(2).Top(fra(2).Top() - kFilaBancaria);
    cmd(0).Top(cmd(0).Top() - kFilaBancaria);
    cmd(1).Top(cmd(1).Top() - kFilaBancaria);
    Height(Height() - kFilaBancaria);
  }
  lbl(20).Visible(banco);
  // Boxes 0 to 3 are the parts of the bank account. They are hidden and not removed, so their
  // indexes stay valid for every type.
  for (int16_t i = 0; i < 4; ++i) txt(i).Visible(banco);
}

// Fills the boxes from one of two sources. The first time the data comes from the host's
// collections; later it comes from what was stored. The lock on the contributor's NIF is decided
// before that choice and so holds for both.
void F_PERSONAS::MostrarPartes() {
  plataforma::PasoConAviso(TitulosPaso().strMemPan, [&] {
    // The host fixed the contributor: its NIF cannot change. Without one
    // from the host the box stays open for typing.
    if (colRecurrente->Count() > 0 && interno::booNIFValido(TextoDe(*colRecurrente, "NIF"))) {
      // A NIF from the host that does not pass the check leaves the box open too, so the user can
      // still correct it.
      txt(kNIFContribuyente).Enabled(false);
    }
    if (Tramite().booPrimeraVez) {
      // An empty collection means that the host gave no such person. Without this test every key
      // would be looked up in vain.
      if (colRecurrente->Count() > 0) CargarDatosPersona(false);
      if (colRepresentante->Count() > 0) CargarDatosPersona(true);
      return;
    }
    booCargarYMostrar();
  });
}

// Both persons use the same keys. The flag picks the collection and also tells strCampoPersona
// which person's field each key belongs to, so one loop serves both halves of the window.
void F_PERSONAS::CargarDatosPersona(bool p_booRepre) {
  const Collection& datos = p_booRepre ? *colRepresentante : *colRecurrente;
  for (const std::string& clave : ClavesPersona()) {
    // Declared inside the loop so that it starts empty for each key, and a value can never carry
    // over from one box to the next.
    std::string valor;
    plataforma::PasoConAviso("Cargar datos persona",
                             [&] { valor = plataforma::CStr(datos.Item(Variant(clave))); });
    MostrarValor(Tipo().strCampoPersona(p_booRepre, clave), valor);
  }
}

// Finds the control by entity and field name, not by index, so a box can change its place in txt
// as long as objPantallas still maps the field to it.
void F_PERSONAS::MostrarValor(const std::string& p_strCampo, const std::string& p_strValor) {
  plataforma::PasoConAviso("Mostrar Valor", [&] {
    auto& control =
        VARGLOBAL::objPantallas->ObtenerControl(*this, strPantalla, Tipo().strEntidad, p_strCampo);
    plataforma::Argumentos sinArgumentos;
    // The control is known only by its general type here, so Text is set by name through a
    // property Let.
    control.Invocar("Text", plataforma::Invocacion::Let, sinArgumentos, Variant(p_strValor));
  });
}

// Passes the text through clsValNIF and puts the result back in the same box. Formatting is
// switched on before the value goes in, and the value is then read back from the same object.
void F_PERSONAS::FormatearNIF(int16_t p_intIndice) {
  QZBase::clsValNIF nif;
  nif.booAutoFormato(true);
  nif.strValor(txt(p_intIndice).Text());
  txt(p_intIndice).Text(nif.strValor());
}

// Saves in a fixed order: contributor, representative if there is one, main part. Each save runs
// only if the ones before it succeeded, and true is returned only after the commit. On any other
// path the database and the procedure object both go back to their state before the call.
bool F_PERSONAS::booGuardar(Collection& p_colMemoria) {
  clsTramite& tramite = Tramite();
  const DescripcionTramite& tipo = Tipo();
  std::string nifContribuyente, nifRepresentante;
  // The NIFs are taken from the record in memory, not from the boxes, so the person lookup uses
  // the same values that are about to be written.
  plataforma::PasoConAviso("Recuperar NIFs", [&] {
    auto registro = p_colMemoria.Item(Variant(tipo.strEntidad)).Objeto_<Collection>();
    VARGLOBAL::objMemoria->LeerCampo(tipo.strEntidad, tipo.strCampoNIFContribuyente(),
                                     nifContribuyente, *registro);
    VARGLOBAL::objMemoria->LeerCampo(tipo.strEntidad, tipo.strCampoNIFRepresentante(),
                                     nifRepresentante, *registro);
  });
  // The person rows and the main part are written together or not at all.
  const bool primeraVez = tramite.booPrimeraVez;
  const int32_t secuencia = tramite.lngSecuencia;
  clsConexion& conexion = *VARGLOBAL::objConexion;
  conexion.IniciarTransaccion();
  bool bien = booGuardarPersona(p_colMemoria, nifContribuyente, tipo.strAccesoContribuyente);
  // A blank NIF means there is no representative, and then no row is written for one. The
  // contributor has no such exception.
  if (bien && !plataforma::Trim(nifRepresentante).empty()) {
    bien = booGuardarPersona(p_colMemoria, nifRepresentante, tipo.strAccesoRepresentante);
  }
  // The main part takes booAlta for the whole procedure, while each person decides for itself
  // whether its row is new. The final false asks for a save that is not silent, unlike that of the
  // persons.
  bien =
      bien && tramite.booMemABas(p_colMemoria, strIdioma, tipo.strAccesoPrincipal, booAlta, false);
  // The commit can fail as well, even after three good saves. The result is then false, and
  // control falls through to the rollback below.
  if (bien && plataforma::Atrapar(
                  "F_PERSONAS", "booGuardar", false,
                  [&] {
                    conexion.ConfirmarTransaccion();
                    return true;
                  },
                  [] { plataforma::MostrarDescripcionEnCurso("Guardar persona"); })) {
    return true;
  }
  plataforma::PasoConAviso("Guardar persona", [&] { conexion.DeshacerTransaccion(); });
  // The rollback restores only the database. If a save had already changed these two, a second
  // attempt would treat the procedure as stored, or would use a sequence number whose row no
  // longer exists.
  tramite.booPrimeraVez = primeraVez;
  tramite.lngSecuencia = secuencia;
  return false;
}

// Writes one person as a new row or as an update, inside the transaction that booGuardar has
// opened. The result starts as false, so a failure before the save finishes also counts as not
// saved and stops the steps that follow.
bool F_PERSONAS::booGuardarPersona(Collection& p_colMemoria, const std::string& p_strNIF,
                                   const std::string& p_strParte) {
  bool guardado = false;
  plataforma::PasoConAviso("Guardar persona", [&] {
    // The NIF decides: a person already stored has that row updated, even when the procedure
    // itself is new, and an unknown NIF gets a new row.
    const bool alta = !PRINCIPAL::booExistePersona(p_strNIF);
    guardado = Tramite().booMemABas(p_colMemoria, strIdioma, p_strParte, alta, true);
    // The silent save shows nothing when the database refuses the row; the
    // user learns it here, once. A failure that showed its own box leaves
    // the connection without a refused statement.
    if (!guardado && VARGLOBAL::objConexion->booHayError()) {
      plataforma::MsgBox(VARGLOBAL::objTextos->strLiteral("CLS", 1, strIdioma),
                         plataforma::vbInformation, "QRT");
    }
  });
  return guardado;
}

}  // namespace QZTramites
