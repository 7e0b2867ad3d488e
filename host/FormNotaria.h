#pragma once

#include <cstdint>
#include <memory>

#include "host/controles/ctlEdText.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/ImageList.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/Toolbar.h"

namespace QZDatos {
class clsConexionBD;
class clsDefPantalla;
class clsRegistro;
class clsServApp;
}  // namespace QZDatos

namespace QZHost {

// The example host's notary office form: the screen NOTARIA (code, name and
// street abbreviation, the last with a value-table picker behind cmdSiglas
// and behind the field's own button), the menus and toolbar of the menu
// definition NOTARIA in the notary view. It shows the office of the working
// database given (or a new one) through the screen agent; Nueva shows a new
// office, Guardar writes the fields back into the record and saves it, Salir
// (menu or toolbar) closes it. Failures show the agent's and the
// connection's own boxes.
class FormNotaria : public plataforma::formas::Form {
 public:
  explicit FormNotaria(std::shared_ptr<QZDatos::clsServApp> p_objSApp,
                       std::shared_ptr<QZDatos::clsConexionBD> p_objTrabajo = nullptr,
                       std::string p_strCodigo = "");

  // The office shown, as written back by the last Guardar.
  const std::shared_ptr<QZDatos::clsRegistro>& objRegistro() const { return objRegistro_; }
  // Rows the last Guardar saved: 1 saved, 0 not saved (or not yet asked).
  int16_t intGuardados() const { return intGuardados_; }

  plataforma::formas::Matriz<plataforma::formas::Label> lblCampo{*this, "lblCampo", {0, 1, 2}};
  plataforma::formas::Matriz<ctlEdText> txtCampo{*this, "txtCampo", {0, 1, 2}};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdSiglas{*this, "cmdSiglas"};
  plataforma::formas::Unico<plataforma::formas::Toolbar> tlbBotonera{*this, "tlbBotonera"};
  plataforma::formas::Unico<plataforma::formas::ImageList> imlBotones{*this, "imlBotones"};
  plataforma::formas::Unico<plataforma::formas::Menu> mnuArchivoTop{*this, "mnuArchivoTop"};
  plataforma::formas::Matriz<plataforma::formas::Menu> mnuArchivo{
      *this, "mnuArchivo", {0, 1, 2, 3, 4}};
  plataforma::formas::Unico<plataforma::formas::Menu> mnuVerTop{*this, "mnuVerTop"};
  plataforma::formas::Matriz<plataforma::formas::Menu> mnuVer{*this, "mnuVer"};
  plataforma::formas::Unico<plataforma::formas::Menu> mnuVerNotaria{*this, "mnuVerNotaria"};

  // The view whose menus and buttons are active.
  static constexpr const char* kVista = "NOTARIA";

 protected:
  void Form_Load() override;

 private:
  void ElegirValor(int16_t p_intIndice);
  void Ejecutar(const std::string& p_strAccion);
  void Mostrar(const std::string& p_strCodigo);
  void Guardar();

  std::shared_ptr<QZDatos::clsServApp> objSApp_;
  std::shared_ptr<QZDatos::clsConexionBD> objTrabajo_;
  std::string strCodigo_;
  std::shared_ptr<QZDatos::clsDefPantalla> objDefPantalla_;
  std::shared_ptr<QZDatos::clsRegistro> objRegistro_;
  int16_t intFilaSiglas_ = 0;
  int16_t intGuardados_ = 0;
};

}  // namespace QZHost
