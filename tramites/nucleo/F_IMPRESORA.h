#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The print options of a procedure document: place and date of signature,
// copies for the interested party (and, when shown, for the
// administration) and the printer. Place, copies and printer are kept in
// section "OPCIONES IMPRESION" of "QRT.INI" in the Windows folder and
// written on every Aceptar; the date is today's and is not kept. Texts in
// Spanish ("C") or Basque (any other letter). Failures show the
// procedures' error box and the dialog goes on.
class F_IMPRESORA : public plataforma::formas::Form {
 public:
  F_IMPRESORA();

  // True after Aceptar passed the checks and the settings were stored.
  bool booAceptarPulsado = false;
  std::string strIdioma = "C";
  // False hides the administration's copies; they then count for nothing.
  bool booAdministracion = true;
  plataforma::Collection colMensajes;

  // The parameters "LOC", "FEC", "IMP", "INT" and "ADM"; another key shows
  // a box and answers "" (get) or stores nothing (set).
  std::string strValorParametro(const std::string& p_strParametro);
  void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor);

  plataforma::formas::Matriz<plataforma::formas::Frame> Fra{*this, "Fra"};
  plataforma::formas::Matriz<plataforma::formas::Label> Lbl{*this, "Lbl", {0, 1, 2, 3}};
  plataforma::formas::Matriz<plataforma::formas::TextBox> txt{*this, "txt", {0, 1, 2, 3}};
  plataforma::formas::Unico<plataforma::formas::ComboBox> cboImpresoras{*this, "cboImpresoras"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> Cmd{*this, "Cmd", {0, 1}};

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

 protected:
  void Form_Load() override;
  void Form_KeyPress(int16_t& KeyAscii) override;

 private:
  bool booEuskera() const { return strIdioma != "C"; }
  std::string strTexto(const char* p_strCastellano, const char* p_strEuskera) const;
  void PonerTextos();
  void CargarImpresoras();
  void LeerOpcionesIni();
  void GuardarOpcionesIni();
  void ParametrosAControles();
  void ControlesAParametros();
  bool booDatoObligatorio(const std::string& p_strParametro,
                          plataforma::formas::TextBox& p_txtCaja);
  bool booValidarDatos();
  std::string strMensaje(int32_t p_lngNumero) const;
  void Rechazar(int32_t p_lngMensaje, plataforma::formas::TextBox& p_txtCaja);
  void TeclaFecha(int16_t& KeyAscii);
  void Aceptar();

  plataforma::Collection colParametros_;
};

}  // namespace QZTramites
