#pragma once

#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The bilingual presentation window: the Basque texts in the left panel,
// the Spanish ones in the right, taken when the window loads, and one
// default button that closes it.
class FormPresentacion : public plataforma::formas::Form {
 public:
  FormPresentacion();

  void strTituloCas(const std::string& s) { tituloCas_ = s; }
  void strMsgCas1(const std::string& s) { msgCas1_ = s; }
  void strMsgCas2(const std::string& s) { msgCas2_ = s; }
  void strTituloEus(const std::string& s) { tituloEus_ = s; }
  void strMsgEus1(const std::string& s) { msgEus1_ = s; }
  void strMsgEus2(const std::string& s) { msgEus2_ = s; }

  plataforma::formas::Unico<plataforma::formas::Image> imgFondo{*this, "imgFondo"};
  plataforma::formas::Matriz<plataforma::formas::Label> lblPanel{*this, "lblPanel", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::Label> lblTitulo{*this, "lblTitulo", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::Label> lblMsg{*this, "lblMsg", {0, 1, 2, 3}};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdAceptar{*this, "cmdAceptar"};

 protected:
  void Form_Load() override;

 private:
  std::string tituloCas_, msgCas1_, msgCas2_, tituloEus_, msgEus1_, msgEus2_;
};

}  // namespace QZDialogos
