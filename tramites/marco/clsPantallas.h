#pragma once

#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace plataforma::formas {
class Control;
class Form;
}  // namespace plataforma::formas

namespace QZTRAMITES_API QZTramites {

class clsConexion;
class clsMemoria;
class clsPantalla;

// The screen agent of the procedure forms: the screen definitions of the
// procedure database, read when bound to the connection, as clsPantalla
// objects keyed by screen name. Load failures raise.
class clsPantallas : public plataforma::Objeto {
 public:
  // Reads every screen and its controls; True when it read some.
  bool booConectar(std::shared_ptr<clsConexion>& p_objConexion);
  // The screens keyed by name, for a form's load and for its transfers.
  plataforma::Collection& colPantallas() { return colPantallas_; }
  plataforma::Collection& colTraspasos() { return colTraspasos_; }
  // The definition of a screen; raises 5 for an unknown one.
  std::shared_ptr<clsPantalla> Pantalla(const std::string& p_strPantalla) const;
  // The form's control bound to the field on that screen; raises 5 when the
  // screen shows no such field, and the runtime's error when the form lacks
  // the control.
  plataforma::formas::Control& ObtenerControl(plataforma::formas::Form& p_frmPantalla,
                                              const std::string& p_strPantalla,
                                              const std::string& p_strEntidad,
                                              const std::string& p_strCampo) const;
  // Prepares a step form after its captions (booInicializarPantalla): each
  // bound validated text box gets the format and length of its field
  // (numbers with their digits, amounts with two decimals, texts with their
  // length).
  void PrepararPantalla(plataforma::formas::Form& p_frmPantalla,
                        const std::shared_ptr<clsMemoria>& p_objMemoria,
                        const std::string& p_strPantalla, const std::string& p_strIdioma) const;
  // Puts the focus on the field's control. A control that cannot take it
  // now (disabled, hidden, on a form not shown) leaves the focus where it is.
  void EnfocarCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                    plataforma::formas::Form& p_frmPantalla,
                    const std::string& p_strPantalla) const;
  // Settles the field's text box once a value given by the host has filled
  // it: the box shows its text from the start with nothing selected, and
  // carries the whole text as its tip, so a value longer than the box can
  // still be read. Controls that are not text boxes are left alone.
  void FijarCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                  plataforma::formas::Form& p_frmPantalla, const std::string& p_strPantalla) const;

 private:
  plataforma::Collection colPantallas_;
  plataforma::Collection colTraspasos_;
};

}  // namespace QZTramites
