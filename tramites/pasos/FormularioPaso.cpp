#include "tramites/pasos/FormularioPaso.h"

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Control.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/clsPantalla.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tramite/clsTramitePublico.h"

namespace QZTramites {

namespace {

using plataforma::Collection;
using plataforma::Variant;

constexpr const char* kOrigen = "FormularioPaso";

std::shared_ptr<clsPantalla> Traspaso(const std::string& pantalla) {
  auto& traspasos = plataforma::Establecido(VARGLOBAL::objPantallas, kOrigen).colTraspasos();
  auto p = traspasos.Item(Variant(pantalla)).Objeto_<clsPantalla>();
  if (!p) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return p;
}

}  // namespace

FormularioPaso::FormularioPaso(std::string p_strNombre, Titulos p_objTitulos)
    : Form(std::move(p_strNombre)), titulos_(std::move(p_objTitulos)) {}

void FormularioPaso::HacerPasarClase(std::shared_ptr<clsTramitePublico> p_objClase,
                                     TipoTramite p_enmTipo) {
  if (!p_objClase || AccesoTramite::Tramite(*p_objClase).Tipo().enmTipo != p_enmTipo) {
    plataforma::Raise(plataforma::vbErrTipos, kOrigen);
  }
  objTramite_ = std::move(p_objClase);
}

clsTramite& FormularioPaso::Tramite() const {
  if (!objTramite_) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return AccesoTramite::Tramite(*objTramite_);
}

const DescripcionTramite& FormularioPaso::Tipo() const { return Tramite().Tipo(); }

void FormularioPaso::PrepararPaso() {
  auto& pantallas = plataforma::Establecido(VARGLOBAL::objPantallas, kOrigen);
  pantallas.Pantalla(strPantalla)->booInicializarPantalla(*this, strIdioma, false);
  pantallas.PrepararPantalla(*this, VARGLOBAL::objMemoria, strPantalla, strIdioma);
}

bool FormularioPaso::PanAMem(Collection& p_colMemoria) {
  bool transferido = false;
  plataforma::PasoConAviso(titulos_.strPanMem, [&] {
    auto registro = std::make_shared<Collection>();
    Tramite().booNuevo(*registro);
    p_colMemoria.Add(Variant(registro), Variant(Tipo().strEntidad));
    Traspaso(strPantalla)
        ->booPAN_MEM(*this, p_colMemoria, plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen),
                     strIdioma);
    transferido = true;
  });
  // The form's own fields go to the record whatever became of the bound
  // boxes: a box that cannot be transferred must not empty the combos.
  if (!p_colMemoria.Contiene(Tipo().strEntidad)) return false;
  bool propios = false;
  plataforma::PasoConAviso(titulos_.strPanMem, [&] {
    PanAMemPropio(p_colMemoria);
    propios = true;
  });
  return transferido && propios;
}

void FormularioPaso::MemAPan(Collection& p_colMemoria) {
  plataforma::PasoConAviso(titulos_.strMemPan, [&] {
    Traspaso(strPantalla)
        ->boomem_pan(*this, p_colMemoria, plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen),
                     strIdioma);
    MemAPanPropio(p_colMemoria);
  });
}

bool FormularioPaso::booCargarYMostrar(bool p_booSoloCompleta) {
  // A procedure that has stored nothing yet shows a blank screen: the row
  // of its number, if any, is another instance's, saved since the number
  // was drawn, and the insert will take another number.
  if (booAlta) return false;
  Collection memoria;
  const bool cargado = Tramite().booBasAMem(memoria);
  if ((cargado || !p_booSoloCompleta) && memoria.Contiene(Tipo().strEntidad)) MemAPan(memoria);
  return cargado;
}

void FormularioPaso::Aceptar() {
  Collection memoria;
  // A value that cannot be transferred has been shown in its box; checking
  // the record without it would blame another field.
  if (!PanAMem(memoria)) return;
  auto registro = memoria.Item(Variant(Tipo().strEntidad)).Objeto_<Collection>();
  if (!registro) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  if (!Tramite().booValidar(*registro, strIdioma, this, strPantalla)) return;
  if (!booGuardar(memoria)) return;
  booAceptar = true;
  Unload();
}

bool FormularioPaso::booGuardar(Collection& p_colMemoria) {
  return Tramite().booMemABas(p_colMemoria, strIdioma, strParte(), booAlta, false);
}

void FormularioPaso::PulsarBoton(int16_t p_intIndice) {
  plataforma::PasoConAviso(titulos_.strBotones, [&] {
    if (p_intIndice == 0) {
      Aceptar();
    } else {
      Unload();
    }
  });
}

void FormularioPaso::Refrescar() {
  plataforma::Ejecutar("FormularioPaso", "Refrescar", [&] {
    Collection memoria;
    // After a failed transfer the screen keeps what the user typed.
    if (PanAMem(memoria)) MemAPan(memoria);
  });
}

void FormularioPaso::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == plataforma::formas::vbKeyReturn) B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
}

}  // namespace QZTramites
