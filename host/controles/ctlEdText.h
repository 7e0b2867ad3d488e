#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/UserControl.h"

namespace QZDatos {
class clsTipoPublico;
}

namespace QZHost {

// The host's edit-text control: a text box with an optional picker button,
// driven by name by the screen agent. It shows a field in display form,
// switches to edit form while it has the focus and back on leaving, keeps
// typed characters to the field's kind, and notes whether its text changed,
// typed or written by code. The button raises ButtonClick(1). Conversions use the public
// type set in objTipo; without one the text is left as typed.
class ctlEdText : public plataforma::formas::UserControl {
 public:
  ctlEdText(plataforma::formas::MatrizBase& matriz, int16_t indice);

  std::string Text() const { return txt->Text(); }
  void Text(const std::string& texto);
  bool booChanged() const { return booChanged_; }
  void booChanged(bool b) { booChanged_ = b; }
  bool booEtoPValor() const { return booEtoPValor_; }
  // Brings the text from edit form to display form.
  void EtoPValor();
  const std::shared_ptr<QZDatos::clsTipoPublico>& objTipo() const { return objTipo_; }
  void objTipo(std::shared_ptr<QZDatos::clsTipoPublico> tipo) { objTipo_ = std::move(tipo); }
  bool VisibleBoton() const { return cmdBoton->Visible(); }
  void VisibleBoton(bool b);

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

  plataforma::formas::Unico<plataforma::formas::TextBox> txt{Superficie(), "txt"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdBoton{Superficie(), "cmdBoton"};

  // Editing rules set by the configuration.
  std::string strNombreCampo;
  int32_t TipoDato = 0;  // 0 text, 1 number, 2 date
  int16_t Enteros = 0;
  int16_t Decimales = 0;
  std::string SeparadorDecimal = ",";
  std::string Mascara;
  std::string SeparadorFecha = "/";
  bool Signo = false;
  bool Mayusculas = false;
  int32_t Caracteres = 0;  // 0 any, 1 class "A", 2 class "9"
  bool EnterAsTab = false;

 protected:
  void Redimensionado() override;
  void AlRecibirFoco() override;
  void AlPerderFoco() override;

 private:
  void Colocar();
  void Filtrar(int16_t& tecla);
  std::string TextoConTecla(int16_t tecla) const;
  bool booAdmiteEnNumero(int16_t tecla) const;
  bool booAdmiteEnFecha(int16_t tecla);
  bool booSigueMascara(const std::string& texto) const;
  void PonerTexto(const std::string& texto);

  std::shared_ptr<QZDatos::clsTipoPublico> objTipo_;
  bool booChanged_ = false;
  bool booEtoPValor_ = true;
  bool porCodigo_ = false;
};

}  // namespace QZHost
