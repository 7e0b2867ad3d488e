#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Coleccion.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A tab of a tab strip.
class Tab : public ElementoColeccion {
 public:
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& c);
  bool Selected() const;
  void Selected(bool b);
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  friend class TabStrip;
  std::string caption_;
  std::function<bool(const Tab&)> esElegida_;
  std::function<void(Tab&)> elegir_;
};

// A tab strip: tabs 1-based in Tabs, the selected one in SelectedItem;
// Click runs when the selection changes, chosen or set by code.
class TabStrip : public Control {
 public:
  TabStrip(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "TabStrip"; }

  Coleccion<Tab>& Tabs() const { return *pestanas_; }
  Tab* SelectedItem() const;
  void SelectedItem(Tab& tab);
  // What a person does: clicks tab i (1-based).
  void ElegirPestana(int32_t i);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  void Dibujar();
  std::shared_ptr<Coleccion<Tab>> pestanas_;
  Tab* elegida_ = nullptr;
  bool dibujando_ = false;
};

}  // namespace formas
}  // namespace plataforma
