#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "tramites/Exporta.h"
#include "tramites/tramite/TipoTramite.h"
#include "tramites/tramite/iCentroTramite.h"

namespace QZTRAMITES_API QZTramites {

class clsTramite;
class FormularioPaso;

// The hub of one procedure, the window its show opens: one row per step
// (a "..." button that opens the step form and its label), the list of the
// stored procedures of the kind, the print of the document and the exit.
// A step is usable only after the ones before it were accepted; the hub
// loads and saves the allegations and the documentation itself. The kind's
// description gives its literals; a kind adds the step forms of its own.
// Each handler shows its failures under its own title and goes on.
class FormularioCentro : public plataforma::formas::Form, public iCentroTramite {
 public:
  // What the show hands over before showing the hub.
  void strIdioma(const std::string& p_strIdioma) override { strIdioma_ = p_strIdioma; }
  const std::string& strIdioma() const { return strIdioma_; }
  void strModelo(const std::string& p_strModelo) override { strModelo_ = p_strModelo; }
  const std::string& strModelo() const { return strModelo_; }
  void PasarClase(std::shared_ptr<clsTramitePublico> p_objTramite) override;
  void PasarContribuyente(std::shared_ptr<plataforma::Collection> p_colDatos) override;
  void PasarRepresentante(std::shared_ptr<plataforma::Collection> p_colDatos) override;
  void MostrarModal() override;

  // Written by the list when the user chooses a stored procedure.
  int32_t lngSecuencia = 0;
  // True while nothing of the procedure is stored: the steps then insert.
  bool booAlta() const { return booAlta_; }
  const std::shared_ptr<clsTramitePublico>& Tramite() const { return objTramite_; }

  plataforma::formas::Unico<plataforma::formas::Frame> fra{*this, "fra"};
  plataforma::formas::Matriz<plataforma::formas::Label> lbl;
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd;

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

 protected:
  // p_colFilas are the step rows, p_colBotones the steps' buttons followed
  // by the print, exit and list buttons; p_colDiseno places them in the
  // frame (the list and print buttons get their pictures). The row labels
  // are in the forms' small type, so that the longest fit the row's width.
  FormularioCentro(TipoTramite p_enmTipo, std::shared_ptr<clsTramitePublico> p_objTramite,
                   std::initializer_list<int16_t> p_colFilas,
                   std::initializer_list<int16_t> p_colBotones,
                   std::initializer_list<plataforma::formas::Pieza> p_colDiseno);
  // The hub of an answer or a rectification: the header step, labelled
  // p_strCabecera, the parties and the two texts, then print, exit and list.
  FormularioCentro(TipoTramite p_enmTipo, std::shared_ptr<clsTramitePublico> p_objTramite,
                   const char* p_strCabecera);
  const DescripcionTramite& Tipo() const { return *tipo_; }
  // The step form of the kind's own for that button (header,
  // identification, request to suspend) with its kind's members set; the
  // hub sets language and booAlta.
  virtual std::shared_ptr<FormularioPaso> CrearPaso(int16_t p_intIndice) = 0;

  void Form_Load() override;
  void Form_KeyPress(int16_t& KeyAscii) override;

 private:
  void Disponer(std::initializer_list<plataforma::formas::Pieza> p_colDiseno);
  clsTramite& Procedimiento() const;
  void Pulsar(int16_t p_intIndice);
  void AbrirPaso(int16_t p_intIndice);
  void PasoAceptado(int16_t p_intIndice);
  void EditarTexto(bool p_booAlegacion);
  std::string CargarTexto(bool p_booAlegacion);
  // True when the text was stored as its own part.
  bool booGuardarTexto(const std::string& p_strTexto, bool p_booAlegacion);
  void Imprimir();
  void MostrarLista();
  // The taxpayer whose procedures the list shows; "" for all.
  std::string strNifLista();
  // Enables the buttons from p_intPrimero to p_intUltimo; failures under
  // the handler's title.
  void Habilitar(int16_t p_intPrimero, int16_t p_intUltimo, const char* p_strTitulo);

  const DescripcionTramite* tipo_;
  std::string strIdioma_;
  std::string strModelo_;
  bool booAlta_ = true;
  std::shared_ptr<clsTramitePublico> objTramite_;
  std::shared_ptr<plataforma::Collection> colRecurrente_ =
      std::make_shared<plataforma::Collection>();
  std::shared_ptr<plataforma::Collection> colRepresentante_ =
      std::make_shared<plataforma::Collection>();
};

}  // namespace QZTramites
