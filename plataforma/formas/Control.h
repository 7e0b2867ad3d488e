#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "plataforma/Despacho.h"
#include "plataforma/formas/Evento.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma::formas::interno {
struct Vista;
}  // namespace plataforma::formas::interno

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Form;
class MatrizBase;
class Picture;

// One control of a form, an element of a control array (or a control on its
// own). Owned by its array, which the form declares; lives as long as the
// form even after Unload of its element. Events go to the array's handlers.
// Positions and sizes are in twips, relative to the control's container.
// Every member is also reachable by name (Invocar); bad values raise 380.
class Control : public Despachable {
 public:
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The extender: name, index in its array (343 when it is not in one), form.
  const std::string& Name() const;
  int16_t Index() const;
  bool EsElementoMatriz() const;
  Form& Parent() const;
  MatrizBase& Matriz() const { return matriz_; }
  // The runtime's name of the kind ("CommandButton", "Label", ...).
  virtual std::string TypeName() const = 0;

  int32_t Left() const;
  void Left(int32_t twips);
  int32_t Top() const;
  void Top(int32_t twips);
  int32_t Width() const;
  void Width(int32_t twips);
  int32_t Height() const;
  void Height(int32_t twips);
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  bool Visible() const;
  virtual void Visible(bool visible);
  bool Enabled() const;
  void Enabled(bool enabled);
  int16_t TabIndex() const;
  void TabIndex(int16_t indice);
  bool TabStop() const;
  void TabStop(bool tabStop);
  const std::string& Tag() const;
  void Tag(const std::string& tag);
  const std::string& ToolTipText() const;
  void ToolTipText(const std::string& texto);
  // The frame, picture box, tab or form the control stands in (null: the form).
  Control* Container() const;
  void Container(Control& contenedor);
  // Colours as the runtime's long values (&H00BBGGRR).
  int32_t ForeColor() const;
  void ForeColor(int32_t color);
  int32_t BackColor() const;
  void BackColor(int32_t color);
  std::string FontName() const;
  void FontName(const std::string& nombre);
  double FontSize() const;
  void FontSize(double puntos);
  bool FontBold() const;
  void FontBold(bool b);
  bool FontItalic() const;
  void FontItalic(bool b);
  bool FontUnderline() const;
  void FontUnderline(bool b);
  // 0 default, 1 arrow, 11 hourglass, 99 the MouseIcon picture.
  int16_t MousePointer() const;
  void MousePointer(int16_t puntero);
  void MouseIcon(std::shared_ptr<Picture> icono);
  // Moves the focus here; raises 5 when the control cannot take it (hidden,
  // disabled, of a kind without focus, on a form not shown) or when the
  // control that has it refuses to let it go (Validate).
  void SetFocus();
  void Refresh();
  // True when the control can take the focus now.
  bool PuedeRecibirFoco() const;

  // What a person does, as the runtime handles it: tests' drivers call these,
  // and real mouse and keyboard input ends in them too.
  void Clic();
  void DobleClic();
  void ClicDerecho();
  void Teclear(std::string_view texto);
  void PulsarTecla(int16_t codigo, int16_t shift = 0);
  void MoverRaton(float x, float y, int16_t boton = 0, int16_t shift = 0);
  // A mouse button pressed or released over the control, at x, y twips
  // from its corner (MouseDown, MouseUp).
  void BajarRaton(int16_t boton, int16_t shift, float x, float y);
  void SubirRaton(int16_t boton, int16_t shift, float x, float y);
  // What its access key does: presses a control that takes the focus;
  // moves the focus past a label or frame.
  void PulsarAcceso();

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

  // For the runtime: the control's widget.
  interno::Vista& vista() const { return *vista_; }
  // For the runtime: whether the control takes typed text, and line breaks
  // in it; its caption with "&" before the access key (empty: none).
  virtual bool EntraTexto() const { return false; }
  virtual bool TomaSaltos() const { return false; }
  virtual std::string Rotulo() const { return {}; }
  // For the layout reader: sets a property the kind takes only at design
  // time (a program cannot set it); false when the kind has no such property.
  virtual bool AsignarDiseno(std::string_view /*propiedad*/, const Variant& /*valor*/) {
    return false;
  }

 protected:
  PLATAFORMA_FORMAS_INTERNO Control(MatrizBase& matriz, int16_t indice,
                                    std::unique_ptr<interno::Vista> vista);
  Eventos& eventos() const;
  int16_t IndiceEvento() const { return indice_; }
  PLATAFORMA_FORMAS_INTERNO void ReemplazarVista(std::unique_ptr<interno::Vista> vista);
  // The first part of a click: false when the control is disabled or hidden,
  // or when the control with the focus refuses to let it go.
  bool EnfocarPorClic();

  // What the kinds change: whether they ever take the focus, what a click
  // and a typed character do, whether they act on a key themselves (false:
  // Qt's editor of the control acts on it), and what they copy to a new
  // array element.
  virtual bool TomaFoco() const { return true; }
  virtual void AccionClic() { eventos().Click(indice_); }
  virtual void AccionCaracter(int16_t /*ascii*/) {}
  virtual bool AccionTecla(int16_t /*codigo*/, int16_t /*shift*/) { return true; }
  virtual void CopiarDe(const Control& modelo);
  virtual void FuenteCambiada() {}
  // Called when the control has just taken or lost the focus, after its
  // GotFocus or LostFocus, and after its size changed.
  virtual void AlRecibirFoco() {}
  virtual void AlPerderFoco() {}
  virtual void Redimensionado() {}
  // False when the container hides that child (a tab not shown).
  virtual bool MuestraHijo(const Control& /*hijo*/) const { return true; }
  // Raises the runtime's error when the element may not be unloaded now.
  virtual void AntesDeDescargar() {}

 private:
  friend class Form;
  friend class MatrizBase;
  void Descargar();

  MatrizBase& matriz_;
  int16_t indice_;
  std::unique_ptr<interno::Vista> vista_;
  Control* contenedor_ = nullptr;
  std::string tag_;
  std::string tooltip_;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  int16_t puntero_ = 0;
  std::shared_ptr<Picture> icono_;
};

}  // namespace formas
}  // namespace plataforma
