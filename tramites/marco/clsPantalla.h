#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace plataforma::formas {
class Form;
}

namespace QZTRAMITES_API QZTramites {

class clsMemoria;

// The definition of one procedure screen, read from DEF_PANTALLAS and
// DEF_PANTALLA_CONTROLES: its caption and its controls, each with the field
// it is bound to and its caption in both languages. Made by clsPantallas;
// holds no form. Asking for a control it lacks raises 5.
class clsPantalla : public plataforma::Objeto {
 public:
  struct Control {
    std::string strControl;  // control (array) name, as "txt" or "lblCab"
    int32_t intIndice = 0;
    std::string strTipo;   // "TBX", "LBL", "FRA", "CHK", "BOT" or "CBO"
    std::string strCampo;  // bound field, "" when none
    std::string strCaptionCAS;
    std::string strCaptionEUS;
  };

  clsPantalla(std::string p_strPantalla, std::string p_strEntidad, std::string p_strTituloCAS,
              std::string p_strTituloEUS);
  const std::string& strPantalla() const { return strPantalla_; }
  // The entity whose record the screen shows ("" for the list).
  const std::string& strEntidad() const { return strEntidad_; }
  // The form's caption in the language ("E" Basque, anything else Spanish).
  std::string strTitulo(const std::string& p_strIdioma) const;
  // The controls in definition order.
  const std::vector<Control>& Controles() const { return controles_; }
  const Control& DefControl(const std::string& p_strControl, int32_t p_intIndice) const;
  // The caption of a control in the language; "" for one that shows none.
  std::string strCaption(const std::string& p_strControl, int32_t p_intIndice,
                         const std::string& p_strIdioma) const;
  // The control bound to a field; raises 5 when none is.
  const Control& ControlDeCampo(const std::string& p_strCampo) const;
  void AnadirControl(Control p_objControl);
  // Prepares a form of this screen: its caption and, with p_booCaptions,
  // the caption of each control that shows one, in the language; without
  // it, only the design captions (those ending in "_", and those that are
  // the definition's Spanish caption). A control
  // the form lacks raises the runtime's error. True when done.
  bool booInicializarPantalla(plataforma::formas::Form& p_frmPantalla,
                              const std::string& p_strIdioma, bool p_booCaptions) const;
  // Copies the bound text boxes and check boxes of the form into the record
  // held under the screen's entity in the memory: a text as typed, a blank
  // number as 0, a ticked box as "S" and an unticked one as "". A number
  // is read as typed (plataforma/Numeros.h); a box whose text is not exactly
  // a number leaves its field as it was and the answer is False. A value a
  // field cannot take raises its error with the field's label in the
  // language added to the description, after the other fields were copied.
  bool booPAN_MEM(plataforma::formas::Form& p_frmPantalla, plataforma::Collection& p_colMemoria,
                  const clsMemoria& p_objMemoria, const std::string& p_strIdioma) const;
  // Shows the record on the bound controls: a number 0 as an empty box, an
  // amount with two decimals after a comma, a mark "S" or "X" as ticked.
  bool boomem_pan(plataforma::formas::Form& p_frmPantalla, plataforma::Collection& p_colMemoria,
                  const clsMemoria& p_objMemoria, const std::string& p_strIdioma) const;

 private:
  // Copies one bound control into its field of the record; False, with the
  // field left as it was, when its box holds no number a number field reads.
  bool TraspasarCampo(plataforma::formas::Form& p_frmPantalla, const Control& p_objControl,
                      const clsMemoria& p_objMemoria, plataforma::Collection& p_colRegistro) const;

  std::string strPantalla_;
  std::string strEntidad_;
  std::string strTituloCAS_;
  std::string strTituloEUS_;
  std::vector<Control> controles_;
};

}  // namespace QZTramites
