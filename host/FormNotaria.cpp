/*
 * Lays out the window in code and, on load, has the screen agent configure it from the definitions
 * named "NOTARIA". Field values travel between the controls and objRegistro_ through that agent,
 * never by direct access to a text box. Mostrar replaces objRegistro_ and paints it, Guardar reads
 * the screen back into it and saves it. Menu and toolbar clicks meet in Ejecutar, which chooses by
 * the clicked item's Tag. Form_Load must run before these, since it fetches the screen definition
 * they pass on.
 */
#include "host/FormNotaria.h"

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/accbdModoSave.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsDefPantaItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/clsAgenteInterface.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Picture.h"

namespace QZHost {

namespace {

using plataforma::Variant;
using plataforma::formas::Dibujo;
using plataforma::formas::kSinMover;
using plataforma::formas::Picture;

// The empty first argument stands in the place of the index, so the picture is identified by its
// key alone.
void AnadirImagen(plataforma::formas::ImageList& lista, const char* clave, Dibujo dibujo) {
  plataforma::Argumentos imagen{Variant(), Variant(clave), Variant(Picture::Dibujar(dibujo, 16))};
  lista.ListImages().Invocar("Add", plataforma::Invocacion::Metodo, imagen, {});
}

}  // namespace

// In the layout tables an index of -1 marks a single control and 0 upwards a member of a control
// array. The handlers are attached after the layout and capture `this`, so they are valid only
// while the form lives.
FormNotaria::FormNotaria(std::shared_ptr<QZDatos::clsServApp> p_objSApp,
                         std::shared_ptr<QZDatos::clsConexionBD> p_objTrabajo,
                         std::string p_strCodigo)
    : Form("frmNotaria"),
      objSApp_(std::move(p_objSApp)),
      objTrabajo_(std::move(p_objTrabajo)),
      strCodigo_(std::move(p_strCodigo)) {
  // clang-format off
  Disenar(*this, {0, 0, 6300, 2600},
          {
              {"Toolbar", "tlbBotonera", -1, 0, 0, 6300, 450},
              {"Label", "lblCampo", 0, 120, 600, 1800, 300},
              {"ctlEdText", "txtCampo", 0, 2040, 580, 3000, 330},
              {"Label", "lblCampo", 1, 120, 1050, 1800, 300},
              {"ctlEdText", "txtCampo", 1, 2040, 1030, 3000, 330},
              {"Label", "lblCampo", 2, 120, 1500, 1800, 300},
              // The abbreviation box holds its two letters beside its picker button.
              {"ctlEdText", "txtCampo", 2, 2040, 1480, 900, 330},
              {"CommandButton", "cmdSiglas", -1, 3000, 1480, 330, 330, nullptr, "..."},
          });
  // clang-format on
  // clang-format off
  Disenar(*this, {
      {"Menu", "mnuArchivoTop", -1, kSinMover, 0, 0, 0, nullptr, "&Archivo"},
      {"Menu", "mnuArchivo", 0, kSinMover, 0, 0, 0, "mnuArchivoTop"},
      {"Menu", "mnuArchivo", 1, kSinMover, 0, 0, 0, "mnuArchivoTop"},
      {"Menu", "mnuArchivo", 2, kSinMover, 0, 0, 0, "mnuArchivoTop"},
      {"Menu", "mnuArchivo", 3, kSinMover, 0, 0, 0, "mnuArchivoTop"},
      {"Menu", "mnuArchivo", 4, kSinMover, 0, 0, 0, "mnuArchivoTop"},
      {"Menu", "mnuVerTop", -1, kSinMover, 0, 0, 0, nullptr, "&Ver"},
      {"Menu", "mnuVer", 0, kSinMover, 0, 0, 0, "mnuVerTop"},
      {"Menu", "mnuVerNotaria", -1, kSinMover, 0, 0, 0, "mnuVerTop", "&Notaría"},
  });
  // clang-format on
  AnadirImagen(*imlBotones, "nuevo", Dibujo::Aplicacion);
  AnadirImagen(*imlBotones, "guardar", Dibujo::Informacion);
  AnadirImagen(*imlBotones, "imprimir", Dibujo::Impresora);
  cmdSiglas.Click = [this] { ElegirValor(2); };
  txtCampo.ButtonClick = [this](int16_t indice, int32_t) { ElegirValor(indice); };
  // The Tag is read at the moment of the click, so the action is whatever the item carries by
  // then.
  mnuArchivo.Click = [this](int16_t i) { Ejecutar(mnuArchivo(i).Tag()); };
  tlbBotonera.ButtonClick = [this](int32_t i) { Ejecutar(tlbBotonera->Buttons().Item(i).Tag()); };
}

// This work cannot move to the constructor: shared_from_this() needs a form already owned by a
// shared_ptr. Mostrar comes last because it hands objDefPantalla_ to the agent.
void FormNotaria::Form_Load() {
  auto agente = QZPantallas::clsAgenteInterface::Global();
  objDefPantalla_ = objSApp_->objGetDefPantalla("NOTARIA");
  agente->ItfConfigurarPantalla(Variant(shared_from_this()), objDefPantalla_, false);
  auto menu = objSApp_->objGetDefMenu("NOTARIA");
  agente->ItfConfigurarMenu(Variant(shared_from_this()), menu, kVista);
  agente->ItfConfigurarToolBar(Variant(Referencia(&*tlbBotonera)), menu,
                               Variant(Referencia(&*imlBotones)), kVista);
  Mostrar(strCodigo_);
}

void FormNotaria::ElegirValor(int16_t p_intIndice) {
  bool descripcion = false;
  // Only the abbreviation field remembers its row between calls; the other fields start at 0 each
  // time.
  int16_t fila = p_intIndice == 2 ? intFilaSiglas_ : 0;
  QZPantallas::clsAgenteInterface::Global()->ItfListarValores(
      Variant(shared_from_this()), objDefPantalla_, objRegistro_, "txtCampo", p_intIndice, objSApp_,
      descripcion, nullptr, fila);
  if (p_intIndice == 2) intFilaSiglas_ = fila;
}

// A new record of the office, loaded from the working database when a code
// is given and the office is there, shown through the screen agent.
void FormNotaria::Mostrar(const std::string& p_strCodigo) {
  // Starting from a new record means that a form without a database or a code still has one to
  // show and edit.
  objRegistro_ = objSApp_->objGetDefRegistro("NOTARIA")->objCrearRegistro();
  if (objTrabajo_ && !p_strCodigo.empty()) {
    auto acceso = objSApp_->objGetDefAccesoBD("NOTARIA")->objCrearAccesoBD();
    acceso->intClaveActiva(1);
    acceso->strValorClave(Variant("CODIGO"), p_strCodigo);
    if (objTrabajo_->intLoadRegistro(objRegistro_, acceso) != 1) {
      // The record is replaced rather than reused, so nothing that an unsuccessful load may have
      // left in it reaches the screen.
      objRegistro_ = objSApp_->objGetDefRegistro("NOTARIA")->objCrearRegistro();
    }
  }
  QZPantallas::clsAgenteInterface::Global()->ItfDatosDeMemoriaAPantalla(
      Variant(shared_from_this()), objDefPantalla_, objRegistro_, false);
}

// Writes every field of the screen back into the record, then saves it
// under its code.
void FormNotaria::Guardar() {
  // Cleared first, so that the early return without a database reports 0 and not the count of an
  // earlier save.
  intGuardados_ = 0;
  auto agente = QZPantallas::clsAgenteInterface::Global();
  for (const auto& item : *objDefPantalla_) {
    std::string control = item->strControl();
    int16_t indice = item->intIndex();
    agente->ItfbooDatoDePantallaAMemoria(Variant(shared_from_this()), objDefPantalla_, objRegistro_,
                                         control, indice);
  }
  // Without a working database the record still holds what was typed, but nothing is stored.
  if (!objTrabajo_) return;
  auto acceso = objSApp_->objGetDefAccesoBD("NOTARIA")->objCrearAccesoBD();
  acceso->intClaveActiva(1);
  // The key is taken from the record after the screen was written back, so a code changed by the
  // user is the one used for saving, not strCodigo_.
  acceso->strValorClave(Variant("CODIGO"), objRegistro_->strValor(Variant("CODIGO")));
  intGuardados_ =
      objTrabajo_->intSaveRegistro(objRegistro_, acceso, QZDatos::accbdInsertSinoUpdate);
}

// Any other text, an empty Tag included, does nothing.
void FormNotaria::Ejecutar(const std::string& p_strAccion) {
  if (p_strAccion == "NUEVO") {
    Mostrar("");
  } else if (p_strAccion == "GUARDAR") {
    Guardar();
  } else if (p_strAccion == "SALIR") {
    Unload();
  }
}

}  // namespace QZHost
