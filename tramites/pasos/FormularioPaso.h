#pragma once

#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/formas/Form.h"
#include "tramites/Exporta.h"
#include "tramites/tramite/TipoTramite.h"

namespace QZTRAMITES_API QZTramites {

class clsTramite;
class clsTramitePublico;

// The contract between a hub and one of its step forms, and the skeleton
// of the steps bound to the screen agent: the hub sets strIdioma, booAlta
// and the procedure, shows the form modally and reads booAceptar, which is
// True only after the step's own part was saved. The step loads the whole
// stored procedure, shows its screen, validates it and saves its own part.
// Each handler shows its failures under its own title and goes on.
class FormularioPaso : public plataforma::formas::Form {
 public:
  std::string strIdioma;
  bool booAlta = false;
  bool booAceptar = false;

 protected:
  // The titles of the failure boxes of one step's handlers.
  struct Titulos {
    std::string strCarga;    // Form_Load
    std::string strBotones;  // command buttons
    std::string strPanMem;   // screen to memory
    std::string strMemPan;   // memory to screen
  };
  FormularioPaso(std::string p_strNombre, Titulos p_objTitulos);

  // Holds the hub's procedure; one of another kind raises 13.
  void HacerPasarClase(std::shared_ptr<clsTramitePublico> p_objClase, TipoTramite p_enmTipo);
  clsTramite& Tramite() const;
  const DescripcionTramite& Tipo() const;
  const Titulos& TitulosPaso() const { return titulos_; }

  // The screen's captions and field formats for the language.
  void PrepararPaso();
  // A new record filled from the bound controls (and the form's own
  // additions) under the kind's entity; False when a value could not be
  // transferred (its box has been shown).
  bool PanAMem(plataforma::Collection& p_colMemoria);
  // The record shown on the bound controls (and the form's own additions).
  void MemAPan(plataforma::Collection& p_colMemoria);
  // Load of the stored procedure and its display (only a whole load with
  // p_booSoloCompleta); the answer of the load. Nothing is loaded while
  // booAlta says the procedure has no row of its own.
  bool booCargarYMostrar(bool p_booSoloCompleta = false);
  // Aceptar: screen to memory, validation of the screen, save of the own
  // part; the form closes only after the save.
  void Aceptar();
  // What the form adds to the transfers (combo boxes of the headers).
  virtual void PanAMemPropio(plataforma::Collection&) {}
  virtual void MemAPanPropio(plataforma::Collection&) {}
  // The save of the step's own part; the parties step saves more.
  virtual bool booGuardar(plataforma::Collection& p_colMemoria);
  // The access definition of the step's own part.
  virtual std::string strParte() const = 0;

  // The two buttons of a step: 0 accepts, 1 closes; failures under the
  // buttons' title.
  void PulsarBoton(int16_t p_intIndice);
  // After a text box is left: the record's form of what was typed shown
  // again; failures are ignored.
  void Refrescar();
  void Form_KeyPress(int16_t& KeyAscii) override;

  std::string strPantalla;

 private:
  Titulos titulos_;
  std::shared_ptr<clsTramitePublico> objTramite_;
};

}  // namespace QZTramites
