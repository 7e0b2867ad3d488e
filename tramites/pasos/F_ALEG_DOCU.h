#pragma once

#include <string>

#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The editor of a procedure's allegations or documentation. The hub hands
// the stored text in strTexto and, when booAceptar is True, takes the
// edited text back from it and saves it; the editor stores nothing. The
// text comes back exactly as typed.
class F_ALEG_DOCU : public plataforma::formas::Form {
 public:
  F_ALEG_DOCU();

  bool booAlegacion = false;
  bool booDocumentacion = false;
  std::string strIdioma;
  std::string strTexto;
  bool booAceptar = false;

  plataforma::formas::Matriz<plataforma::formas::TextBox> txtMemo{*this, "txtMemo"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1}};

 protected:
  void Form_Load() override;
};

}  // namespace QZTramites
