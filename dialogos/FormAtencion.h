#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Line.h"
#include "plataforma/formas/Matriz.h"

namespace QZDIALOGOS_API QZDialogos {

// The contact window: whom to ask about the tax and about the program, with
// hours, telephones and e-mail addresses, the web address and the cost of
// the call, all texts of the host taken when the window loads. Clicking an
// address opens it with the desktop's handler (mailto: or http://), never
// through a shell; what the desktop answers is not examined.
class FormAtencion : public plataforma::formas::Form {
 public:
  FormAtencion();

  std::string strCaptionForm, strConsulta, strVigencia, strImpuesto, strIMPHorario, strIMPTelefono,
      strFuncionamiento, strFUNHorario, strFUNTelefono, strCosto;
  std::array<std::string, 3> strIMPEmail;
  std::array<std::string, 3> strFUNEmail;
  std::array<std::string, 2> strWeb;
  void strIdioma(const std::string& s) { desplazamiento_ = s == "EUS" ? 100 : 0; }

  plataforma::formas::Unico<plataforma::formas::Label> lblConsulta{*this, "lblConsulta"};
  plataforma::formas::Unico<plataforma::formas::Label> lblVigencia{*this, "lblVigencia"};
  plataforma::formas::Matriz<plataforma::formas::Line> Line1{*this, "Line1", {0, 1, 2}};
  plataforma::formas::Unico<plataforma::formas::Label> lblIMP{*this, "lblIMP"};
  plataforma::formas::Unico<plataforma::formas::Label> lblIMPHorario{*this, "lblIMPHorario"};
  plataforma::formas::Unico<plataforma::formas::Label> lblIMPTelefono{*this, "lblIMPTelefono"};
  plataforma::formas::Matriz<plataforma::formas::Label> lblIMPEmail{
      *this, "lblIMPEmail", {0, 1, 2}};
  plataforma::formas::Unico<plataforma::formas::Label> lblFUN{*this, "lblFUN"};
  plataforma::formas::Unico<plataforma::formas::Label> lblFUNHorario{*this, "lblFUNHorario"};
  plataforma::formas::Unico<plataforma::formas::Label> lblFUNTelefono{*this, "lblFUNTelefono"};
  plataforma::formas::Matriz<plataforma::formas::Label> lblFUNEmail{
      *this, "lblFUNEmail", {0, 1, 2}};
  plataforma::formas::Matriz<plataforma::formas::Label> lblWeb{*this, "lblWeb", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Label> lblCosto{*this, "lblCosto"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdAceptar{*this, "cmdAceptar"};

 protected:
  void Form_Load() override;

 private:
  void Disenar();
  void Enlaces();
  void Textos();
  int32_t desplazamiento_ = 0;
};

}  // namespace QZDialogos
