/*
 * Drives the window from which a procedure is filled in step by step, listed and printed. Clicks
 * go through Pulsar to a modal step, a text editor, the list or the print, and what differs by
 * kind comes from the DescripcionTramite behind Tipo(). The hub and its steps share objTramite_,
 * while booAlta_ tells them whether the procedure is still to be stored. Work runs inside
 * PasoConAviso steps, with results kept in locals that start at a failure value and are tested
 * afterwards.
 */
#include "tramites/centros/FormularioCentro.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Screen.h"
#include "tramites/interno/NIF.h"
#include "tramites/interno/TituloAplicacion.h"
#include "tramites/interno/VentanaFija.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/clsPantalla.h"
#include "tramites/nucleo/F_LISTA.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/nucleo/clsImpresionDocumento.h"
#include "tramites/pasos/F_ALEG_DOCU.h"
#include "tramites/pasos/F_PERSONAS.h"
#include "tramites/pasos/FormularioPaso.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTramites {

using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;

namespace {

constexpr const char* kOrigen = "FormularioCentro";
constexpr const char* kCarga = "Form_Load";
constexpr const char* kBotones = "cmd_Click";
constexpr const char* kTextos = "Guardar Texto";
constexpr const char* kLista = "Recuperar Datos";
// The step rows of the two texts.
constexpr int16_t kPasoAlegaciones = 2;
constexpr int16_t kPasoDocumentacion = 3;
// The box of a print that cannot read the procedure.
constexpr int32_t kSinDatos = 3;
// Sizes in pixels of the pictures of the list and print buttons.
constexpr int32_t kPixelesBoton = 20;

// The appeal leaves the switch by break, so the final return serves it and also any value outside
// the three kinds.
const TipoDocumento& Documento(TipoTramite p_enmTipo) {
  switch (p_enmTipo) {
    case TipoTramite::Requerimiento:
      return DocumentoRequerimiento();
    case TipoTramite::Rectificacion:
      return DocumentoRectificacion();
    case TipoTramite::Recurso:
      break;
  }
  return DocumentoRecurso();
}

}  // namespace

// The layout shared by the kinds with four rows; only the caption of row 0 varies. It delegates to
// the general constructor, which takes the index lists and the control table. Steps are buttons 0
// to 3, the exit is 5, and 4 and 6 are the picture buttons.
FormularioCentro::FormularioCentro(TipoTramite p_enmTipo,
                                   std::shared_ptr<clsTramitePublico> p_objTramite,
                                   const char* p_strCabecera)
    // clang-format off
    : FormularioCentro(
          p_enmTipo, std::move(p_objTramite), {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6},
          {
              {"Frame", "fra", -1, 120, 0, 4935, 2535, nullptr, ""},
              {"CommandButton", "cmd", 0, 360, 480, 295, 295, "fra", "..."},
              {"Label", "lbl", 0, 840, 540, 2415, 255, "fra", p_strCabecera,
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 1, 360, 840, 295, 295, "fra", "..."},
              {"Label", "lbl", 1, 840, 900, 2415, 255, "fra", "Contribuyente y Representante_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 2, 360, 1200, 295, 295, "fra", "..."},
              {"Label", "lbl", 2, 840, 1260, 2415, 255, "fra", "Alegaciones_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 3, 360, 1560, 295, 295, "fra", "..."},
              {"Label", "lbl", 3, 840, 1620, 2415, 255, "fra", "Documentación_",
               {{"FontSize", 7}, {"BackStyle", 0}}},
              {"CommandButton", "cmd", 6, 240, 2640, 435, 405, nullptr, "",
               {{"Style", 1}, {"Tag", "G90"}}},
              {"CommandButton", "cmd", 4, 840, 2640, 435, 405, nullptr, "",
               {{"Style", 1}, {"Tag", "G90"}}},
              {"CommandButton", "cmd", 5, 3840, 2640, 1095, 405, nullptr, "Salir_"},
          }) {}
// clang-format on

FormularioCentro::FormularioCentro(TipoTramite p_enmTipo,
                                   std::shared_ptr<clsTramitePublico> p_objTramite,
                                   std::initializer_list<int16_t> p_colFilas,
                                   std::initializer_list<int16_t> p_colBotones,
                                   std::initializer_list<Pieza> p_colDiseno)
    : Form(Descripcion(p_enmTipo).strFormularioCentro),
      lbl(*this, "lbl", p_colFilas),
      cmd(*this, "cmd", p_colBotones),
      tipo_(&Descripcion(p_enmTipo)),
      objTramite_(std::move(p_objTramite)) {
  // Runs in the constructor body because Disponer uses `cmd` and tipo_, which must be built first.
  plataforma::Ejecutar("FormularioCentro", "Form_Initialize", [&] { Disponer(p_colDiseno); });
  cmd.Click = [this](int16_t i) { Pulsar(i); };
}

void FormularioCentro::Disponer(std::initializer_list<Pieza> p_colDiseno) {
  const DescripcionTramite& t = Tipo();
  // clang-format off
  interno::DisenarVentanaFija(*this, {5175, 3135, t.strCaptionCentro.c_str(), vbStartUpScreen},
                              p_colDiseno);
  // clang-format on
  cmd(t.intBotonLista).Picture_(Picture::Dibujar(Dibujo::Listado, kPixelesBoton));
  // These two buttons have no caption in the layouts, so the picture is all that identifies them.
  // Their indices come from the description because they differ between layouts.
  cmd(t.intBotonImprimir).Picture_(Picture::Dibujar(Dibujo::Impresora, kPixelesBoton));
}

// Gives access to the procedure behind the public wrapper. It raises when there is none, so calls
// belong inside a guarded step.
clsTramite& FormularioCentro::Procedimiento() const {
  if (!objTramite_) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return AccesoTramite::Tramite(*objTramite_);
}

void FormularioCentro::PasarClase(std::shared_ptr<clsTramitePublico> p_objTramite) {
  plataforma::PasoConAviso("Pasar Clase", [&] {
    // The kind must match this hub's, because CrearPaso casts the procedure to the class of its
    // kind. A mismatch or a null raises before the assignment, so the previous procedure stays in
    // place.
    if (!p_objTramite || AccesoTramite::Tramite(*p_objTramite).Tipo().enmTipo != Tipo().enmTipo) {
      plataforma::Raise(plataforma::vbErrTipos, kOrigen);
    }
    objTramite_ = std::move(p_objTramite);
  });
}

void FormularioCentro::PasarContribuyente(std::shared_ptr<Collection> p_colDatos) {
  plataforma::PasoConAviso(Tipo().booRecurso() ? "Pasar recurrente" : "Pasar contribuyente", [&] {
    // A null is refused here because strNifLista reads the collection without checking it.
    if (!p_colDatos) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
    colRecurrente_ = std::move(p_colDatos);
  });
}

void FormularioCentro::PasarRepresentante(std::shared_ptr<Collection> p_colDatos) {
  plataforma::PasoConAviso("Pasar representante", [&] {
    if (!p_colDatos) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
    colRepresentante_ = std::move(p_colDatos);
  });
}

void FormularioCentro::MostrarModal() { Show(vbModal); }

void FormularioCentro::Form_Load() {
  plataforma::PasoConAviso(kCarga, [&] {
    // The screen definition is looked up under the form's own name, so a hub needs an entry in
    // colPantallas with that name.
    auto pantalla = plataforma::Establecido(VARGLOBAL::objPantallas, kOrigen)
                        .colPantallas()
                        .Item(Variant(Name()))
                        .Objeto_<clsPantalla>();
    plataforma::Establecido(pantalla, kOrigen).booInicializarPantalla(*this, strIdioma_, false);
  });
  // Only the first step, the list and the exit until a step is accepted.
  for (int16_t i = 1; i <= Tipo().intBotonImprimir; ++i) {
    // One guarded step per button, so a failure on one does not leave the rest enabled. The range
    // relies on the numbering: step rows first, then print, with exit and list above it.
    plataforma::PasoConAviso(kCarga, [&] { cmd(i).Enabled(false); });
  }
}

void FormularioCentro::Form_KeyPress(int16_t& KeyAscii) {
  // Keys other than Enter pass through untouched.
  if (KeyAscii != vbKeyReturn) return;
  plataforma::Ejecutar("FormularioCentro", "Form_KeyPress",
                       [&] { B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii); });
}

// The description's buttons are tested before the step rows because the same index means different
// things by kind: 4 is the suspension request in an appeal but a picture button in the four-row
// layout. What matches nothing here falls to AbrirPaso.
void FormularioCentro::Pulsar(int16_t p_intIndice) {
  const DescripcionTramite& t = Tipo();
  if (p_intIndice == t.intBotonImprimir) {
    Imprimir();
  } else if (p_intIndice == t.intBotonSalir) {
    plataforma::PasoConAviso(kBotones, [&] { Unload(); });
  } else if (p_intIndice == t.intBotonLista) {
    MostrarLista();
  } else if (p_intIndice == kPasoAlegaciones || p_intIndice == kPasoDocumentacion) {
    EditarTexto(p_intIndice == kPasoAlegaciones);
  } else {
    AbrirPaso(p_intIndice);
  }
}

// Builds the step, shows it modally and, if the user accepted it, updates the hub. The parties
// step is common to the kinds and is made here; the others come from the derived class through
// CrearPaso.
void FormularioCentro::AbrirPaso(int16_t p_intIndice) {
  std::shared_ptr<FormularioPaso> paso;
  plataforma::PasoConAviso(kBotones, [&] {
    // The parties are row 1 in the shared layout but row 0 in the appeal's, hence the index from
    // the description.
    if (p_intIndice == Tipo().intPasoPersonas) {
      auto personas = std::make_shared<F_PERSONAS>();
      personas->PasarClase(objTramite_, Tipo().strTipo);
      personas->colRecurrente = colRecurrente_;
      personas->colRepresentante = colRepresentante_;
      paso = personas;
    } else {
      paso = CrearPaso(p_intIndice);
    }
    if (!paso) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
    // Language and new-record state are handed over before Show, which returns only once the modal
    // step has closed.
    paso->strIdioma = strIdioma_;
    paso->booAlta = booAlta_;
  });
  // The step could not be built, so there is nothing to show.
  if (!paso) return;
  // Stays false if Show raises, so a failed step unlocks nothing.
  bool aceptado = false;
  plataforma::PasoConAviso(kBotones, [&] {
    paso->Show(vbModal);
    aceptado = paso->booAceptar;
  });
  if (aceptado) PasoAceptado(p_intIndice);
}

void FormularioCentro::PasoAceptado(int16_t p_intIndice) {
  const DescripcionTramite& t = Tipo();
  // After the first step the procedure's row exists; in an appeal every
  // accepted step of its own stores a part of it.
  if (p_intIndice == 0 || t.booRecurso()) booAlta_ = false;
  // Steps unlock in two stages: row 0 opens row 1, and row 1 opens everything up to print. In the
  // four-row layout accepting row 1 therefore enables 2, 3 and 4. Accepting a later row unlocks
  // nothing more.
  if (p_intIndice == 0) Habilitar(1, 1, kBotones);
  if (p_intIndice == 1) Habilitar(2, t.intBotonImprimir, kBotones);
}

// Both ends are included. Each button has its own guarded step, so one that fails does not stop
// those after it.
void FormularioCentro::Habilitar(int16_t p_intPrimero, int16_t p_intUltimo,
                                 const char* p_strTitulo) {
  for (int16_t i = p_intPrimero; i <= p_intUltimo; ++i) {
    plataforma::PasoConAviso(p_strTitulo, [&] { cmd(i).Enabled(true); });
  }
}

// Serves both texts: true edits the allegations, false the documentation. The stored text is
// loaded once, before the loop, so that a retry shows what was typed and not what the database
// holds.
void FormularioCentro::EditarTexto(bool p_booAlegacion) {
  std::string texto;
  plataforma::PasoConAviso(kBotones, [&] { texto = CargarTexto(p_booAlegacion); });
  // A save the database refuses opens the editor again with what the user
  // typed, until it is saved or the user cancels.
  for (;;) {
    // A new editor for each round; it stays null if creation fails, and the test below then ends
    // the loop.
    std::shared_ptr<F_ALEG_DOCU> editor;
    plataforma::PasoConAviso(kBotones, [&] {
      editor = std::make_shared<F_ALEG_DOCU>();
      editor->booAlegacion = p_booAlegacion;
      editor->booDocumentacion = !p_booAlegacion;
      editor->strIdioma = strIdioma_;
      editor->strTexto = texto;
      editor->Show(vbModal);
    });
    if (!editor || !editor->booAceptar) return;
    // Kept before saving, so the next round can start from it.
    texto = editor->strTexto;
    if (booGuardarTexto(texto, p_booAlegacion)) return;
  }
}

// Reads one of the two texts of the stored procedure. The result stays empty if a step fails
// before LeerCampo fills it.
std::string FormularioCentro::CargarTexto(bool p_booAlegacion) {
  const DescripcionTramite& t = Tipo();
  std::string texto;
  Collection memoria;
  plataforma::PasoConAviso(kTextos, [&] {
    // A successful read proves that the procedure is already stored, so the next save must not
    // treat it as new.
    if (Procedimiento().booBasAMem(memoria)) booAlta_ = false;
  });
  plataforma::PasoConAviso(kTextos, [&] {
    auto registro = memoria.Item(Variant(t.strEntidad)).Objeto_<Collection>();
    plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
        .LeerCampo(t.strEntidad, p_booAlegacion ? t.strCampoAlegaciones : t.strCampoDocumentacion,
                   texto, plataforma::Establecido(registro, kOrigen));
  });
  return texto;
}

// Saves a single text: it builds a fresh record, writes the one field and passes booMemABas the
// access name that goes with that text. False, whether the save was refused or raised, makes
// EditarTexto open the editor again.
bool FormularioCentro::booGuardarTexto(const std::string& p_strTexto, bool p_booAlegacion) {
  const DescripcionTramite& t = Tipo();
  bool guardado = false;
  plataforma::PasoConAviso(kTextos, [&] {
    auto registro = std::make_shared<Collection>();
    Procedimiento().booNuevo(*registro);
    Collection memoria;
    // The collection holds the same record object, not a copy, so the field written after this
    // still reaches booMemABas.
    memoria.Add(Variant(std::static_pointer_cast<plataforma::Objeto>(registro)),
                Variant(t.strEntidad));
    plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
        .EscribirCampo(t.strEntidad,
                       p_booAlegacion ? t.strCampoAlegaciones : t.strCampoDocumentacion,
                       Variant(p_strTexto), *registro);
    const std::string& acceso = p_booAlegacion ? t.strAccesoAlegacion : t.strAccesoDocumentacion;
    guardado = Procedimiento().booMemABas(memoria, strIdioma_, acceso, booAlta_, false);
    // Cleared only after success: a refused save of a new procedure is tried again as new.
    if (guardado) booAlta_ = false;
  });
  return guardado;
}

// Prints what is stored, not what an open step may hold: it reads the procedure again, passes it
// through Tratar, validates it and only then prints. Each stage needs the one before it, and a
// failed read or validation ends the print.
void FormularioCentro::Imprimir() {
  const DescripcionTramite& t = Tipo();
  Collection memoria;
  bool cargado = false;
  plataforma::PasoConAviso(kBotones, [&] { cargado = Procedimiento().booBasAMem(memoria); });
  if (!cargado) {
    // Nothing to print: the user learns why instead of seeing nothing.
    plataforma::PasoConAviso(kBotones, [&] {
      plataforma::MsgBox(plataforma::Establecido(VARGLOBAL::objTextos, kOrigen)
                             .strLiteral("CLS", kSinDatos, strIdioma_),
                         plataforma::vbInformation, t.strTitulo(strIdioma_));
    });
    return;
  }
  plataforma::PasoConAviso(kBotones, [&] { Procedimiento().Tratar(memoria, strIdioma_); });
  // A validation that raises leaves this false, so nothing is printed.
  bool valido = false;
  plataforma::PasoConAviso(kBotones, [&] {
    auto registro = memoria.Item(Variant(t.strEntidad)).Objeto_<Collection>();
    valido = Procedimiento().booValidar(plataforma::Establecido(registro, kOrigen), strIdioma_,
                                        nullptr, "");
  });
  if (!valido) return;
  // Lets pending window events run before the print keeps the program busy.
  plataforma::PasoConAviso(kBotones, [] { DoEvents(); });
  plataforma::PasoConAviso(kBotones, [&] {
    std::string nif, nombre;
    Procedimiento().RecuperarDatosIdentificativos(memoria, nif, nombre);
    clsImpresionDocumento documento(Documento(t.enmTipo), strIdioma_, Caption());
    // The job, and so a PDF file, is named after the procedure: its kind
    // and its number.
    interno::TituloAplicacion titulo(t.strTitulo(strIdioma_) + " " +
                                     std::to_string(Procedimiento().lngSecuencia));
    // `titulo` has to be alive during this call, since the job takes its name from it; it ends
    // with the step.
    documento.ImprimirDocumento(memoria, nif, nombre);
  });
  // A step of its own, so the pointer is reset even when printing raised.
  plataforma::PasoConAviso(kBotones, [] { Screen::MousePointer(vbDefault); });
}

// Shows the procedures of this kind and, once one is chosen, points the hub at it. The choice
// comes back through lngSecuencia, which Invocar exposes by name.
void FormularioCentro::MostrarLista() {
  const DescripcionTramite& t = Tipo();
  std::shared_ptr<F_LISTA> lista;
  plataforma::PasoConAviso(kLista, [&] {
    lista = std::make_shared<F_LISTA>();
    lista->strIdioma = strIdioma_;
    // The flag is set by name because each kind has its own member in the list, named by the
    // description.
    plataforma::AsignarMiembro(Variant(std::static_pointer_cast<plataforma::Objeto>(lista)),
                               t.strBanderaLista, Variant(true));
    lista->strNif = strNifLista();
  });
  if (!lista) return;
  plataforma::PasoConAviso(kLista, [&] {
    // Gives the list a reference to this hub, through which members are reached by name.
    lista->frmOrigen = Variant(Referencia(this));
    lista->Show(vbModal);
  });
  // A procedure chosen now or in an earlier visit: the steps load it.
  if (lngSecuencia > 0) {
    plataforma::PasoConAviso(kLista, [&] {
      clsTramite& tramite = Procedimiento();
      // From here on, reads such as booBasAMem work on the chosen procedure. It is already stored,
      // so booAlta_ is cleared as well.
      tramite.lngSecuencia = lngSecuencia;
      tramite.booPrimeraVez = false;
      booAlta_ = false;
    });
    // A stored procedure skips the staged unlocking: every step and the print open at once.
    Habilitar(1, t.intBotonImprimir, kLista);
  }
}

// Works out the NIF that narrows the list; an empty result means no narrowing. No NIF from the
// host gives "", a valid one is returned as it is, and an invalid one gives "" while the procedure
// is new, or else the NIF stored with it.
std::string FormularioCentro::strNifLista() {
  const std::string anfitrion =
      colRecurrente_->Count() > 0 ? plataforma::CStr(colRecurrente_->Item(Variant("NIF"))) : "";
  // The host's NIF fixes the taxpayer only when it is one: otherwise the
  // parties step lets the user type it, and the list follows what the
  // procedure stored (all procedures while it stored none). Without a NIF
  // from the host every procedure of the kind is listed.
  if (plataforma::Trim(anfitrion).empty() || interno::booNIFValido(anfitrion)) return anfitrion;
  // A new procedure has stored nothing yet, so there is no NIF to read.
  if (booAlta_) return "";
  Collection memoria;
  std::string nif, nombre;
  if (Procedimiento().booBasAMem(memoria))
    Procedimiento().RecuperarDatosIdentificativos(memoria, nif, nombre);
  // Still empty when the read failed.
  return nif;
}

// Adds lngSecuencia to the members that can be reached by name, whatever the case of the letters.
// Let converts the value with CLng and stores it; both reading and writing return the current
// number. Other names go to Form, so its members stay reachable.
Variant FormularioCentro::Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                                  plataforma::Argumentos& args, const Variant& valor) {
  if (plataforma::IgualesSinCaso(miembro, "lngSecuencia")) {
    if (tipo == plataforma::Invocacion::Let) lngSecuencia = plataforma::CLng(valor);
    return Variant(lngSecuencia);
  }
  return Form::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZTramites
