#pragma once

#include <string>
#include <vector>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A menu element: a caption ("-" is a separator line), a check mark, and
// the elements under it (those that name it their parent menu). Click runs
// when it is chosen. The visible menus under no other are the form's menu
// bar. A menu keeps at least one visible element: hiding or unloading the
// last one raises 387.
class Menu : public Control {
 public:
  Menu(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "Menu"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  bool Checked() const { return marcado_; }
  void Checked(bool b);
  bool EsSeparador() const { return caption_ == "-"; }
  // True shows every "&" of the caption as itself, not as the mark of an
  // access key; loaded elements take it from their model.
  bool SinTeclaAcceso() const { return sinTeclaAcceso_; }
  void SinTeclaAcceso(bool b) { sinTeclaAcceso_ = b; }
  // The caption as the menu shows it, where "&&" stands for one "&" and a
  // lone "&" marks the access key.
  std::string TextoMostrado() const;
  Menu* MenuPadre() const { return padre_; }
  // Puts this element under `padre` (design time).
  void MenuPadre(Menu& padre);
  // The elements under this menu, in the form's order.
  std::vector<Menu*> Elementos() const;
  using Control::Visible;
  void Visible(bool visible) override;
  // Chooses the element as a person would: its Click, when it is enabled.
  void Elegir();

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  bool AsignarDiseno(std::string_view propiedad, const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return false; }
  void CopiarDe(const Control& modelo) override;
  void AntesDeDescargar() override;

 private:
  bool UltimoVisible() const;
  std::string caption_;
  bool marcado_ = false;
  bool sinTeclaAcceso_ = false;
  Menu* padre_ = nullptr;
};

}  // namespace formas
}  // namespace plataforma
