#include "tramites/pasos/F_PERSONAS.h"

#include "base/clsValNIF.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "tramites/interno/NIF.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tramite/clsTramite.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTramites {

namespace {

using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;

constexpr int16_t kNIFContribuyente = 4, kNIFRepresentante = 14;
// What the bank row takes of the screen when it is hidden.
constexpr int32_t kFilaBancaria = 450;

// One party box and its label in both frames.
struct Casilla {
  const char* clave;
  int16_t caja1, caja2, etiqueta1, etiqueta2;
  int32_t x, y, ancho;
  int32_t xEtiqueta, anchoEtiqueta;
  int16_t alineacion;
  const char* texto;
};

constexpr Casilla kCasillas[] = {
    {"NIF", 4, 14, 0, 19, 240, 480, 1575, 240, 1455, vbLeftJustify, "NIF_"},
    {"NOM", 5, 15, 1, 18, 1920, 480, 6495, 1920, 1575, vbLeftJustify, "Apellidos y nombre_"},
    {"VIA", 6, 16, 2, 17, 240, 1080, 4095, 240, 1575, vbLeftJustify, "Domicilio Fiscal:"},
    {"NUM", 7, 17, 3, 16, 4440, 1080, 735, 4440, 735, vbCenter, "Nº portal_"},
    {"ESC", 24, 26, 21, 23, 5280, 1080, 615, 5280, 735, vbCenter, "Escalera_"},
    {"PISO", 8, 18, 4, 15, 6000, 1080, 735, 6000, 735, vbCenter, "Piso_"},
    {"PTA", 25, 27, 22, 24, 6840, 1080, 615, 6840, 735, vbCenter, "Puerta_"},
    {"CPO", 9, 19, 5, 14, 7560, 1080, 855, 7560, 855, vbRightJustify, "Cod.Postal_"},
    {"MUN", 10, 20, 6, 13, 240, 1680, 1575, 240, 1095, vbLeftJustify, "Municipio_"},
    {"PRO", 11, 21, 7, 12, 1920, 1680, 1575, 1920, 975, vbLeftJustify, "Provincia_"},
    {"TEL", 12, 22, 8, 11, 3600, 1680, 1575, 3600, 735, vbLeftJustify, "Teléfono_"},
    {"EMAIL", 13, 23, 9, 10, 5280, 1680, 3135, 5280, 735, vbLeftJustify, "e-mail_"},
};

constexpr int32_t kAltoCaja = 195;

std::string TextoDe(const Collection& datos, const char* clave) {
  return datos.Contiene(clave) ? plataforma::CStr(datos.Item(Variant(clave))) : std::string();
}

}  // namespace

F_PERSONAS::F_PERSONAS()
    : FormularioPaso("F_PERSONAS", {"Form Load", "cmd_Click", "PAN->MEM", "MEM->PAN"}) {
  Disponer();
  txt.LostFocus = [this](int16_t i) {
    if (i == kNIFContribuyente || i == kNIFRepresentante) {
      plataforma::PasoConAviso("txt lost focus", [&] { FormatearNIF(i); });
    }
  };
  cmd.Click = [this](int16_t i) { PulsarBoton(i); };
}

void F_PERSONAS::Disponer() {
  BorderStyle(vbFixedSingle);
  MinButton(false);
  MaxButton(false);
  Moveable(false);
  StartUpPosition(vbStartUpOwner);
  KeyPreview(true);
  Move(0, 0, 8865, 5760);
  fra(1).Move(120, 120, 8655, 2655);
  fra(1).Caption("Recurrente_");
  fra(2).Move(120, 2880, 8655, 2175);
  fra(2).Caption("Representante_");
  int16_t orden = 0;
  for (int marco : {1, 2}) {
    for (const Casilla& c : kCasillas) {
      const int16_t caja = marco == 1 ? c.caja1 : c.caja2;
      const int16_t etiqueta = marco == 1 ? c.etiqueta1 : c.etiqueta2;
      lbl(etiqueta).Container(fra(static_cast<int16_t>(marco)));
      lbl(etiqueta).Move(c.xEtiqueta, c.y - 240, c.anchoEtiqueta, 255);
      lbl(etiqueta).Alignment(c.alineacion);
      lbl(etiqueta).Caption(c.texto);
      txt(caja).Container(fra(static_cast<int16_t>(marco)));
      txt(caja).Move(c.x, c.y, c.ancho, kAltoCaja);
      txt(caja).TabIndex(orden++);
    }
    if (marco == 1) {
      lbl(20).Container(fra(1));
      lbl(20).Move(240, 2040, 1455, 255);
      lbl(20).Caption("Datos bancarios_");
      const int32_t banco[][2] = {{240, 735}, {1080, 735}, {1920, 375}, {2400, 1815}};
      for (int16_t i = 0; i < 4; ++i) {
        txt(i).Container(fra(1));
        txt(i).Move(banco[i][0], 2280, banco[i][1], kAltoCaja);
        txt(i).TabIndex(orden++);
      }
    }
  }
  cmd(0).Move(6320, 5160, 1215, 495);
  cmd(0).Caption("&Aceptar_");
  cmd(0).TabIndex(orden++);
  cmd(1).Move(7560, 5160, 1215, 495);
  cmd(1).Caption("&Cancelar_");
  cmd(1).TabIndex(orden);
  // The labels in the small type of the design, so that each fits its place.
  for (int16_t i = 0; i <= 24; ++i) lbl(i).FontSize(7);
}

void F_PERSONAS::PasarClase(std::shared_ptr<clsTramitePublico> p_objClase,
                            const std::string& p_strTipo) {
  plataforma::PasoConAviso("Pasar Clase", [&] {
    for (TipoTramite tipo :
         {TipoTramite::Rectificacion, TipoTramite::Requerimiento, TipoTramite::Recurso}) {
      if (p_strTipo == Descripcion(tipo).strTipo) HacerPasarClase(std::move(p_objClase), tipo);
    }
  });
}

std::string F_PERSONAS::strParte() const { return Tipo().strAccesoPrincipal; }

void F_PERSONAS::Form_Load() {
  plataforma::PasoConAviso(TitulosPaso().strCarga, [&] {
    strPantalla = Tipo().strPantallaPersonas;
    PrepararPaso();
    AjustarAlTipo();
    MostrarPartes();
  });
}

void F_PERSONAS::AjustarAlTipo() {
  const bool banco = Tipo().booRecurso();
  if (!banco) {
    fra(1).Height(fra(1).Height() - kFilaBancaria);
    fra(2).Top(fra(2).Top() - kFilaBancaria);
    cmd(0).Top(cmd(0).Top() - kFilaBancaria);
    cmd(1).Top(cmd(1).Top() - kFilaBancaria);
    Height(Height() - kFilaBancaria);
  }
  lbl(20).Visible(banco);
  for (int16_t i = 0; i < 4; ++i) txt(i).Visible(banco);
}

void F_PERSONAS::MostrarPartes() {
  plataforma::PasoConAviso(TitulosPaso().strMemPan, [&] {
    // The host fixed the contributor: its NIF cannot change. Without one
    // from the host the box stays open for typing.
    if (colRecurrente->Count() > 0 && interno::booNIFValido(TextoDe(*colRecurrente, "NIF"))) {
      txt(kNIFContribuyente).Enabled(false);
    }
    if (Tramite().booPrimeraVez) {
      if (colRecurrente->Count() > 0) CargarDatosPersona(false);
      if (colRepresentante->Count() > 0) CargarDatosPersona(true);
      return;
    }
    booCargarYMostrar();
  });
}

void F_PERSONAS::CargarDatosPersona(bool p_booRepre) {
  const Collection& datos = p_booRepre ? *colRepresentante : *colRecurrente;
  for (const std::string& clave : ClavesPersona()) {
    std::string valor;
    plataforma::PasoConAviso("Cargar datos persona",
                  [&] { valor = plataforma::CStr(datos.Item(Variant(clave))); });
    MostrarValor(Tipo().strCampoPersona(p_booRepre, clave), valor);
  }
}

void F_PERSONAS::MostrarValor(const std::string& p_strCampo, const std::string& p_strValor) {
  plataforma::PasoConAviso("Mostrar Valor", [&] {
    auto& control =
        VARGLOBAL::objPantallas->ObtenerControl(*this, strPantalla, Tipo().strEntidad, p_strCampo);
    plataforma::Argumentos sinArgumentos;
    control.Invocar("Text", plataforma::Invocacion::Let, sinArgumentos, Variant(p_strValor));
  });
}

void F_PERSONAS::FormatearNIF(int16_t p_intIndice) {
  QZBase::clsValNIF nif;
  nif.booAutoFormato(true);
  nif.strValor(txt(p_intIndice).Text());
  txt(p_intIndice).Text(nif.strValor());
}

bool F_PERSONAS::booGuardar(Collection& p_colMemoria) {
  clsTramite& tramite = Tramite();
  const DescripcionTramite& tipo = Tipo();
  std::string nifContribuyente, nifRepresentante;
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
  if (bien && !plataforma::Trim(nifRepresentante).empty()) {
    bien = booGuardarPersona(p_colMemoria, nifRepresentante, tipo.strAccesoRepresentante);
  }
  bien =
      bien && tramite.booMemABas(p_colMemoria, strIdioma, tipo.strAccesoPrincipal, booAlta, false);
  if (bien && plataforma::Atrapar("F_PERSONAS", "booGuardar", false, [&] {
        conexion.ConfirmarTransaccion();
        return true;
      }, [] { plataforma::MostrarDescripcionEnCurso("Guardar persona"); })) {
    return true;
  }
  plataforma::PasoConAviso("Guardar persona", [&] { conexion.DeshacerTransaccion(); });
  tramite.booPrimeraVez = primeraVez;
  tramite.lngSecuencia = secuencia;
  return false;
}

bool F_PERSONAS::booGuardarPersona(Collection& p_colMemoria, const std::string& p_strNIF,
                                   const std::string& p_strParte) {
  bool guardado = false;
  plataforma::PasoConAviso("Guardar persona", [&] {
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
