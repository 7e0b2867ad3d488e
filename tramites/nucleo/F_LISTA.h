#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Variant.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

class clsListas;

// The list of the stored procedures of one kind (the kind flag that is
// True), optionally only those of one NIF, ordered by name or by NIF, which
// the user prints or from which he chooses one to reopen: its SECUENCIA goes
// into lngSecuencia of the hub form that opened the list (frmOrigen, set by
// name). The grid is filled and printed by the framework's list manager,
// made with the window. Needs the procedure context. Failures show the
// procedures' error box and the window goes on.
class F_LISTA : public plataforma::formas::Form {
 public:
  F_LISTA();
  ~F_LISTA() override;

  std::string strIdioma = "C";
  bool booRequerimiento = false;
  bool booRectificacion = false;
  bool booRecurso = false;
  std::string strNif;
  // The hub form that opened the list.
  plataforma::Variant frmOrigen;

  plataforma::formas::Unico<plataforma::formas::FlexGrid> grdLista{*this, "grdLista"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmd{*this, "cmd", {0, 1, 2, 3}};

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

 protected:
  void Form_Load() override;

 private:
  struct Tipo {
    const char* strLista;
    const char* strClave;
    int32_t lngTitulo;
    int32_t lngSubtitulo;
  };
  const Tipo& TipoLista() const;
  void DeclararColumnas();
  void CargarGrid(int32_t p_lngSecuencia);
  void Pulsar(int16_t p_intIndice);
  void ImprimirLista();
  std::string strLiteral(int32_t p_lngNumero) const;

  std::shared_ptr<clsListas> objListas_;
  std::string strOrden_ = "NOMBRE";
};

}  // namespace QZTramites
