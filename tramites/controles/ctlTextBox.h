#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/UserControl.h"
#include "tramites/Exporta.h"
#include "tramites/marco/iCajaCampo.h"

namespace QZTRAMITES_API QZTramites {

// The validated text box of the procedure screens: one borderless text box
// with a key filter driven by the entry format and the accepted and
// forbidden characters, reversed colours while it has the focus, and the
// tidying of a number when the focus leaves it. Raises Change whenever its
// text changes. Every member ignores its failures; it never shows a box.
// A number whose integer part is longer than allowed is never cut: a digit
// that would make it so is refused as typed, and one set by code is kept
// whole and reported by booExcedeDigitos.
class ctlTextBox : public plataforma::formas::UserControl, public iCajaCampo {
 public:
  ctlTextBox(plataforma::formas::MatrizBase& matriz, int16_t indice);

  std::string strValorGotFocus() const { return strValorGotFocus_; }
  void strValorGotFocus(const std::string& v) { strValorGotFocus_ = v; }
  int32_t lngNumeroMaximoDigitos() const { return lngNumeroMaximoDigitos_; }
  void lngNumeroMaximoDigitos(int32_t v) override { lngNumeroMaximoDigitos_ = v; }
  int32_t lngDecimales() const { return lngDecimales_; }
  void lngDecimales(int32_t v) override { lngDecimales_ = v; }
  bool booCualquierCaracter() const { return booCualquierCaracter_; }
  void booCualquierCaracter(bool v) { booCualquierCaracter_ = v; }
  bool booAlfabeticos() const { return booAlfabeticos_; }
  void booAlfabeticos(bool v) { booAlfabeticos_ = v; }
  bool booDigitos() const { return booDigitos_; }
  void booDigitos(bool v) { booDigitos_ = v; }
  bool booEspacios() const { return booEspacios_; }
  void booEspacios(bool v) { booEspacios_ = v; }
  std::string strOtrosCaracteres() const { return strOtrosCaracteres_; }
  void strOtrosCaracteres(const std::string& v) { strOtrosCaracteres_ = v; }
  std::string strProhibidos() const { return strProhibidos_; }
  void strProhibidos(const std::string& v) { strProhibidos_ = v; }

  bool booTabStop() const;
  void booTabStop(bool b);
  // The characters the current format accepts; "" places no restriction.
  std::string strCaracteresAceptados() const;
  // Gives the inner box the focus and selects its text in the focus colours.
  void Enfocar();
  // Stored trimmed and in capitals.
  void strCodigo(const std::string& v);
  std::string strCodigo() const { return strCodigo_; }
  // The number the code begins with (0 when none), to the nearest whole.
  int32_t lngCodigo() const;
  // The text without outer blanks (both ways).
  std::string Text() const override;
  void Text(const std::string& v);
  // 0 or less: no limit.
  void lngMaxLength(int32_t n) override;
  void strToolTipText(const std::string& v) override;
  // 0 left, 1 right, 2 centre.
  void intAlineacion(int16_t a);
  // Enables or disables the box; its background turns white either way.
  void Enabled(bool b);
  bool Enabled() const;
  void lngBackColor(int32_t color);
  int32_t lngBackColor() const;
  void booSigno(bool b) { booSigno_ = b; }
  // One of "TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA", "HORA" (any
  // case, blanks around); any other name gives "TEXTO".
  void strFormato(const std::string& v) override;
  void booMayusculas(bool b) { booMayusculas_ = b; }
  // True when the number in the box has more integer digits than allowed
  // (set by code or pasted); the text was left as it was.
  bool booExcedeDigitos() const;
  plataforma::formas::TextBox& CajaTexto() override { return *txt; }

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

  plataforma::formas::Unico<plataforma::formas::TextBox> txt{Superficie(), "txt"};

 protected:
  void Redimensionado() override;

 private:
  void FiltrarTecla(int16_t& KeyAscii);
  bool booCaracterFijoRechazado(int16_t KeyAscii) const;
  bool booLongitudAgotada() const;
  bool booExcedeDigitosAlTeclear(int16_t KeyAscii) const;
  int32_t lngEnterosPermitidos() const;
  bool booEsNumero() const;
  void AlEntrar();
  void AlSalir();
  void RecortarNumero();

  std::string strFormato_ = "TEXTO";
  bool booSigno_ = false;
  bool booMayusculas_ = false;
  std::string strCodigo_;
  std::string strValorGotFocus_;
  int32_t lngNumeroMaximoDigitos_ = 0;
  int32_t lngDecimales_ = 0;
  bool booCualquierCaracter_ = true;
  bool booAlfabeticos_ = false;
  bool booDigitos_ = false;
  bool booEspacios_ = false;
  std::string strOtrosCaracteres_;
  std::string strProhibidos_;
};

}  // namespace QZTramites
