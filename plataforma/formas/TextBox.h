#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A text box. Change runs whenever Text changes, typed or set by code.
// Qt's editor does the editing, selection and undo; typed, pasted and
// dropped characters respect MaxLength (0: no limit) and replace the
// selection. Selection positions count characters (a line break of a
// multi-line box two, as CR LF).
class TextBox : public Control {
 public:
  TextBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "TextBox"; }

  const std::string& Text() const { return texto_; }
  void Text(const std::string& texto);
  int32_t MaxLength() const { return maximo_; }
  void MaxLength(int32_t n);
  int32_t SelStart() const;
  void SelStart(int32_t n);
  int32_t SelLength() const;
  void SelLength(int32_t n);
  std::string SelText() const;
  void SelText(const std::string& texto);
  // Multi-line with its scroll bars (0 none, 1 horizontal, 2 vertical, 3 both).
  bool MultiLine() const { return multiLinea_; }
  void MultiLine(bool b);
  int16_t ScrollBars() const { return barras_; }
  void ScrollBars(int16_t b);
  int16_t Alignment() const { return alineacion_; }
  void Alignment(int16_t a);
  bool Locked() const { return bloqueado_; }
  void Locked(bool b);
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t b);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  bool AsignarDiseno(std::string_view propiedad, const Variant& valor) override;
  bool EntraTexto() const override { return true; }
  bool TomaSaltos() const override { return multiLinea_; }

 protected:
  void Redimensionado() override { Mostrar(); }
  void FuenteCambiada() override { Mostrar(); }
  void AccionCaracter(int16_t ascii) override;
  bool AccionTecla(int16_t /*codigo*/, int16_t /*shift*/) override { return false; }
  void CopiarDe(const Control& modelo) override;

 private:
  void Seleccionar(int32_t inicio, int32_t largo);
  void Insertar(const std::string& nuevo);
  void Retroceder();
  void TomarDelEditor(const std::string& texto);
  void Mostrar();
  void CrearVista();
  std::string texto_;
  int32_t maximo_ = 0;
  bool multiLinea_ = false;
  int16_t barras_ = 0;
  int16_t alineacion_ = 0;
  int16_t borde_ = 1;
  bool bloqueado_ = false;
  bool mostrando_ = false;
};

}  // namespace formas
}  // namespace plataforma
