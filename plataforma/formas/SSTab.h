#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A tabbed dialog: Tabs pages numbered from 0, the current one in Tab, each
// with a caption and its own controls (placed with Poner), shown only while
// their page is current. Click runs when the current page changes, chosen
// or set by code; a page outside the dialog raises 380.
class SSTab : public Control {
 public:
  SSTab(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "SSTab"; }

  int16_t Tabs() const { return static_cast<int16_t>(paginas_.size()); }
  void Tabs(int16_t n);
  int16_t Tab() const { return actual_; }
  void Tab(int16_t pagina);
  // The page that was current before the last change.
  int16_t PreviousTab() const { return anterior_; }
  std::string TabCaption(int16_t pagina) const;
  void TabCaption(int16_t pagina, const std::string& caption);
  bool TabVisible(int16_t pagina) const;
  void TabVisible(int16_t pagina, bool b);
  bool TabEnabled(int16_t pagina) const;
  void TabEnabled(int16_t pagina, bool b);
  // Puts `hijo` on page `pagina` of the dialog.
  void Poner(Control& hijo, int16_t pagina);
  // What a person does: clicks the tab of page `pagina`.
  void ElegirPestana(int16_t pagina);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  bool TomaFoco() const override { return true; }
  bool MuestraHijo(const Control& hijo) const override;
  void Redimensionado() override { Dibujar(); }

 private:
  struct Pagina {
    std::string caption;
    bool visible = true;
    bool enabled = true;
  };
  void Pagina_(int16_t pagina) const;
  void Dibujar();
  std::vector<Pagina> paginas_;
  std::map<const Control*, int16_t> hijos_;
  int16_t actual_ = 0;
  int16_t anterior_ = 0;
  bool dibujando_ = false;
};

}  // namespace formas
}  // namespace plataforma
