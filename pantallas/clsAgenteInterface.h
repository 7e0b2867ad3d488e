#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pantallas/EstadoPantalla.h"
#include "pantallas/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos {
class clsAccesoBD;
class clsDefMenuItem;
class clsServApp;
class clsDefPantaItem;
class clsDefPantalla;
class clsListaRegistros;
class clsRegistro;
class clsRegistroSet;
}  // namespace QZDatos

namespace QZPantallas::interno {
class clsListaValores;
class clsTablaValores;
}  // namespace QZPantallas::interno

namespace QZPANTALLAS_API QZPantallas {

class iFormEsperaActiva;

// The screen agent, a global object (clsAgenteInterface::Global()): binds
// screen, grid and list-view definitions to the host's forms and controls,
// which it reaches only by member name, and moves values between records
// and controls. It keeps only its busy flags, which stop an operation from
// being re-entered from the host's event handlers. Every operation traps
// its own failures as its comment says.
class clsAgenteInterface : public plataforma::Objeto {
 public:
  clsAgenteInterface();
  ~clsAgenteInterface() override;
  static std::shared_ptr<clsAgenteInterface> Global();

  // Sets the language of the whole library; only "EUS" means Basque.
  void ItfSetIdioma(const std::string& p_strIdioma);
  // Writes every bound field of the record (or, for list views, the list
  // when the record is null) into its control in display form. Failures end
  // in the error box; controls written before keep their values.
  void ItfDatosDeMemoriaAPantalla(
      const plataforma::Variant& p_objForm,
      const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
      const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistroDatos, bool p_booIncluirGrids,
      const std::shared_ptr<QZDatos::clsListaRegistros>& p_objListaRegistroDatos = nullptr);
  // Configures the form and every control its screen definition names.
  // Failures end in the error box; the items before stay configured.
  void ItfConfigurarPantalla(const plataforma::Variant& p_objForm,
                             const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
                             bool p_booIncluirGrids);
  // Sets a grid up from its definition; never shows a box.
  void ItfConfigurarGrid(const plataforma::Variant& p_objGrid,
                         const std::shared_ptr<plataforma::Collection>& p_objDefGrid);
  // Fills a set-up grid from a record list, a row per record.
  void ItfListaDeMemoriaAGrid1(const plataforma::Variant& p_objGrid,
                               const std::shared_ptr<plataforma::Collection>& p_objDefGrid,
                               const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista);
  // As ItfListaDeMemoriaAGrid1, with the grid definition the screen holds
  // under the grid's name and index.
  void ItfListaDeMemoriaAGrid(const plataforma::Variant& p_objGrid,
                              const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
                              const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista);
  // Sets the grid up anew and fills it from the record set, which it closes.
  void ItfRegistroSetAGrid(const plataforma::Variant& p_objGrid,
                           const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
                           const std::shared_ptr<QZDatos::clsRegistroSet>& p_objRegistroSet);
  // Writes one control back into its field in stored form: True when a
  // value was written, False when not, Empty when refused as re-entrant.
  // Shows nothing; a failure gives what was written so far.
  plataforma::Variant ItfbooDatoDePantallaAMemoria(
      const plataforma::Variant& p_objForm,
      const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
      const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistroDatos,
      std::string& p_strControlName, int16_t& p_intControlIndex);
  // Puts the focus on the first control bound to the field; silent.
  void ItfSetFocusOrigenDato(const plataforma::Variant& p_objForm,
                             const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
                             const std::string& p_strOrigenDato);
  // Fills a list view from a record list, a column per definition item.
  void ItfListaDeMemoriaAListView(const plataforma::Variant& p_objListView,
                                  const std::shared_ptr<plataforma::Collection>& p_objDefListView,
                                  const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista);

  // Print what a grid or a list view shows as a listing in landscape
  // (p_booHorizontal) or portrait at p_lngTama points, with totals of the
  // columns whose fields p_colTotales names (null for none). Return Empty.
  plataforma::Variant ItfImprimirGrid(
      const std::string& p_strTitulo, const std::string& p_strTitulo2,
      const plataforma::Variant& p_objGrid,
      const std::shared_ptr<plataforma::Collection>& p_colDefinicion, bool p_booHorizontal,
      const int32_t& p_lngTama, const std::shared_ptr<plataforma::Collection>& p_colTotales);
  plataforma::Variant ItfImprimirListView(
      const std::string& p_strTitulo, const std::string& p_strTitulo2,
      const plataforma::Variant& p_objListView,
      const std::shared_ptr<plataforma::Collection>& p_colDefinicion, bool p_booHorizontal,
      const int32_t& p_lngTama, const std::shared_ptr<plataforma::Collection>& p_colTotales);

  // Offers the values of the control's value list (a pop-up menu, which
  // writes the code) or value table (the value-table window over the table's
  // rows, restricted by p_objAccesoWhere, which writes the code or, with
  // p_booAsignarADescripcion, the description) and writes the choice into
  // the control. p_intRow: in, the grid row to select; out, the row
  // accepted, 0 for none. Shows no box; a failure ends it silently.
  void ItfListarValores(const plataforma::Variant& p_objForm,
                        const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
                        const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistroDatos,
                        const std::string& p_strControlName, int16_t p_intControlIndex,
                        const std::shared_ptr<QZDatos::clsServApp>& p_objSApp,
                        bool& p_booAsignarADescripcion,
                        const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAccesoWhere,
                        int16_t& p_intRow);

  // Sets the menu elements the definition names: caption, Tag (the
  // action), enabled and visible by the active view. A failure ends in the
  // error box; the elements set before keep their state.
  void ItfConfigurarMenu(const plataforma::Variant& p_objForm,
                         const std::shared_ptr<plataforma::Collection>& p_objDefMenu,
                         const std::string& p_strVistaActiva);
  // Rebuilds the toolbar's buttons from the definition with pictures of the
  // image list; a blank view is the main view. A failure ends in the error
  // box; the buttons added stay.
  void ItfConfigurarToolBar(const plataforma::Variant& p_tbBotonera,
                            const std::shared_ptr<plataforma::Collection>& p_objDefMenu,
                            const plataforma::Variant& p_imlImageList,
                            const std::string& p_strVistaActiva);
  // Loads and sets (or unloads) the elements of menu control arrays the
  // definition lists. An element the runtime refuses with 387 leaves the
  // definition (and, when loading, lowers the next item's index); any other
  // failure ends the operation silently.
  void ItfConfigurarMenuGenerico(const plataforma::Variant& p_objForm,
                                 const std::shared_ptr<plataforma::Collection>& p_objDefMenu);
  void ItfDescargarMenuGenerico(const plataforma::Variant& p_objForm,
                                const std::shared_ptr<plataforma::Collection>& p_objDefMenu);
  // Waits, handling window events every 100 ms, while the form's Estado is
  // p_espEstado. Raises 91 for no form; a failing Estado reaches the caller.
  void ItfEsperaActiva(const std::shared_ptr<iFormEsperaActiva>& p_iForm,
                       EstadoPantalla& p_espEstado);

 private:
  // Walks the generic menu items group by group; p_fnPaso gets the item,
  // the group and item positions and the pending index correction.
  static void RecorrerMenuGenerico(const std::shared_ptr<plataforma::Collection>& p_objDefMenu,
                                   const std::function<void(QZDatos::clsDefMenuItem&, int32_t,
                                                            int32_t, bool&)>& p_fnPaso) noexcept;
  void ConfigurarItem(const plataforma::Variant& p_objForm,
                      const QZDatos::clsDefPantalla& p_objDefPantalla,
                      QZDatos::clsDefPantaItem& p_objItem, bool p_booIncluirGrids);
  void DatoAPantalla(const plataforma::Variant& p_objForm,
                     const QZDatos::clsDefPantalla& p_objDefPantalla,
                     const QZDatos::clsDefPantaItem& p_objItem,
                     const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistro,
                     bool p_booIncluirGrids,
                     const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista);
  // Writes the item's control into the record; p_booEscrito turns True as
  // soon as a value is written.
  void DatoAMemoria(const plataforma::Variant& p_objForm, const QZDatos::clsDefPantaItem& p_objItem,
                    QZDatos::clsRegistro* p_objRegistro, bool& p_booEscrito);
  void LlenarGrid(const plataforma::Variant& p_objGrid, const plataforma::Collection* p_objDefGrid,
                  const QZDatos::clsListaRegistros& p_objLista);

  std::unique_ptr<interno::clsListaValores> objListaValores_;
  std::unique_ptr<interno::clsTablaValores> objTablaValores_;
  bool booOcupadoPantalla_ = false;
  bool booOcupadoDato_ = false;
  bool booOcupadoGrid_ = false;
  bool booOcupadoListView_ = false;
};

}  // namespace QZPantallas
