#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "tramites/Exporta.h"
#include "tramites/controles/ctlTextBox.h"
#include "tramites/pasos/FormularioPaso.h"

namespace QZTRAMITES_API QZTramites {

// The header steps of the answer to a requirement and of the request for
// rectification: the organ, the tax concept, the year and the period. The
// concept list is the procedure's colConceptos; the years and periods come
// from the model's rows of MOD_EJ_PER and from LISTA_PERIODOS. Three
// remembered values keep the record's concept, year and period in step
// with the lists.
class FormularioCabecera : public FormularioPaso {
 public:
  std::string strModelo;

  plataforma::formas::Matriz<plataforma::formas::Frame> fra{*this, "fra"};
  plataforma::formas::Matriz<plataforma::formas::Label> lblCab;
  plataforma::formas::Matriz<ctlTextBox> txt;
  plataforma::formas::Matriz<plataforma::formas::ComboBox> cbo{*this, "cbo", {0, 1, 2}};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1}};

 protected:
  // The labels are the array p_strEtiquetas; p_strTituloCombos titles the
  // failures of the combo handling.
  FormularioCabecera(std::string p_strNombre, TipoTramite p_enmTipo,
                     const std::string& p_strTituloMemPan, const std::string& p_strEtiquetas,
                     std::initializer_list<int16_t> p_colEtiquetas,
                     std::initializer_list<int16_t> p_colCajas,
                     std::string p_strTituloCombos = "cbo_click");
  void HacerPasarClaseCabecera(std::shared_ptr<clsTramitePublico> p_objClase);
  void Form_Load() override;
  // True: the stored values are shown only after a load that found them.
  virtual bool booSoloCargaCompleta() const { return false; }
  // True: the organ box is settled by the screen agent after the host's
  // organ was offered to it.
  virtual bool booFijarOrgano() const { return true; }
  void PanAMemPropio(plataforma::Collection& p_colMemoria) override;
  void MemAPanPropio(plataforma::Collection& p_colMemoria) override;
  std::string strParte() const override { return Tipo().strAccesoCabecera; }

 private:
  void AlElegir(int16_t p_intIndice);
  void Elegir(int16_t p_intCombo, int32_t p_lngIndice);
  std::string strModeloListas();
  void MostrarValor(const std::string& p_strCampo, const std::string& p_strValor);
  void CargarListaConceptos();
  void CargarListaEjercicios();
  void CargarListaPeriodos();
  void MostrarValoresCombo();
  bool booMismoConcepto(const std::string& p_strTexto);

  TipoTramite enmTipo_;
  std::string strTituloCombos_;
  std::string strConceptoActual;
  std::string strEjercicioActual;
  std::string strPeriodoActual;
};

}  // namespace QZTramites
