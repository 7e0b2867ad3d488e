#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pantallas/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Despacho.h"
#include "plataforma/Variant.h"

namespace QZDatos {
class clsDefPantaItem;
class clsDefPantalla;
class clsRegistroSet;
}  // namespace QZDatos

namespace QZPANTALLAS_API QZPantallas {

class clsPresentadorRegistros;

// The library's module routines: its start-up, language, string table and
// error box, and the set-ups and fills of grids, list views and edit grids
// shared by the agent's operations. Forms and controls are reached only by
// member name; every routine raises to its caller unless it says otherwise.
namespace itfBas {

// The library's name for its string table and pictures.
inline constexpr const char* kBiblioteca = "QZPantallas";

// Bitmap resources of the library.
enum Recurso : int32_t {
  kBitmapFlecha = 1501,
  kBitmapInterrogacion = 1502,
};

// The flexible grid's members that the agent writes by dispatch identifier:
// 24 shows the selection once the grid holds data rows, 25 suspends
// repainting during a fill, 51 (False at every set-up) keeps each cell's
// text on one line.
inline const std::string kGridConDatos = plataforma::NombrePorIdentificador(24);
inline const std::string kGridDibujar = plataforma::NombrePorIdentificador(25);
inline const std::string kGridAjustar = plataforma::NombrePorIdentificador(51);

// Runs the library's start-up once, on first use: the string table, the
// pictures and the current language "CAS".
void Main();

// The language of the whole library, shared by every agent object.
std::string strIdioma();
void strIdioma(const std::string& p_strIdioma);

// 100 when the current language is exactly "EUS", else 0.
int16_t intDesplazamientoIdioma();

// Entry n of the string table in the current language.
std::string Cadena(int32_t p_intId);

// Shows the error box of the failure being handled, titled p_strTitulo.
// Call it only inside a catch block; a failure of the box is ignored.
void MostrarError(const std::string& p_strTitulo) noexcept;

// Shows the failure being handled as "description", a line break, "en ",
// p_strDonde, ".", and a line break, with the information icon and the
// title "Error". Call it only inside a catch block.
void MostrarFalloEn(const std::string& p_strDonde) noexcept;

// The control (p_strControl, p_intIndex) of a form, through the form's
// controls by name; the runtime's errors when there is none.
plataforma::Variant objControl(const plataforma::Variant& p_objForm,
                               const std::string& p_strControl, int16_t p_intIndex);

// The key of a control's grid or list-view definition: its name followed by
// its index in decimal. Raises 343 for a control outside a control array.
std::string strClaveControl(const plataforma::Variant& p_objControl);

// Grid set-up from a grid definition: columns, widths, header texts and
// fixed columns; the data rows are removed.
void ConfigurarGrid(const plataforma::Variant& p_objGrid,
                    const plataforma::Collection* p_objDefGrid);

// The row text of one record: each cell followed by a tab (a header item
// gives none). p_fnValorX gives the stored value of a field.
std::string strFila(const plataforma::Collection& p_objDefGrid, int32_t p_lngFila,
                    const std::function<std::string(const std::string&)>& p_fnValorX);

// Set-up plus fill from a record set, which is closed afterwards. Shows no
// box: a failure ends it silently.
void CargarGridDesdeRegistroSet(
    const plataforma::Variant& p_objGrid,
    const std::shared_ptr<plataforma::Collection>& p_objDefGrid,
    const std::shared_ptr<QZDatos::clsRegistroSet>& p_objRegistroSet) noexcept;
// Appends the presenter's rows until it reports the end.
void CargarGridDesdePresentador(const plataforma::Variant& p_objGrid,
                                clsPresentadorRegistros& p_objPresentador);
// Makes the first data row current and selected; a grid without data rows
// is left alone.
void SeleccionarPrimeraFila(const plataforma::Variant& p_objGrid);

// List-view set-up from a list-view definition. Shows its own error box.
void ConfigurarListView(const plataforma::Variant& p_objListView,
                        const plataforma::Collection* p_objDefListView) noexcept;

// Edit-grid set-up of the host's ctlEdGrid: column widths (only when its
// TipoGrid is 0), its Definicion and its labels. Shows its own error box.
void ConfigurarEdGrid(const plataforma::Variant& p_objEdGrid,
                      const std::shared_ptr<plataforma::Collection>& p_objDefGrid) noexcept;

// Sets a value into the control of a screen item. Shows its own error box.
void AsignarValorADefPanItem(const plataforma::Variant& p_objForm,
                             const QZDatos::clsDefPantaItem& p_objItem,
                             const plataforma::Variant& p_varValor) noexcept;

// Writes the description (p_booAsignarADescripcion) or the code into the
// control of the screen item (p_strControl, p_intIndex). Each failing step
// is ignored.
void AsignarValorSeleccionado(const plataforma::Variant& p_objForm,
                              const QZDatos::clsDefPantalla& p_objDefPantalla,
                              const std::string& p_strControl, int16_t p_intIndex,
                              const std::string& p_strCodigo, const std::string& p_strDescripcion,
                              bool p_booAsignarADescripcion) noexcept;

// Kinds and alignments of strAjustar.
enum : int32_t {
  kAjustarTexto = 31,
  kAjustarNumero = 33,
  kAlinDerecha = 10,
  kAlinIzquierda = 11,
  kAlinCentro = 12,
};

// Prints what a grid (or, with p_booListView, a list view) shows as a listing
// on the printer in force: rule and titles, column headers, numbered rows and,
// when p_colTotales holds field names, a line of column totals. The hourglass
// pointer is shown meanwhile. A failing step shows a "Cargar Grid" box and
// the next runs; a line that cannot be printed ends the document with that
// box. Returns Empty.
plataforma::Variant ImprimirTabla(const std::string& p_strTitulo, const std::string& p_strTitulo2,
                                  const plataforma::Variant& p_objControl, bool p_booListView,
                                  const plataforma::Collection* p_colDefinicion,
                                  bool p_booHorizontal, int32_t p_lngTama,
                                  const plataforma::Collection* p_colTotales);
// The cell texts of one row of a grid or list view, in column order.
std::shared_ptr<plataforma::Collection> colObtenerFila(const plataforma::Variant& p_objControl,
                                                       int32_t p_lngFila, bool p_booListView);
// The text trimmed and fitted to p_lngAncho characters: kind 33 drops a sign,
// keeps the last characters and fills with "0"; any other kind keeps the
// first characters and fills with blanks, by the alignment.
std::string strAjustar(const std::string& p_strTexto, int32_t p_intTipo, int32_t p_intAlineacion,
                       int32_t p_lngAncho);
// Prints one line in "Courier new" (or "Courier" without it); the font
// settings ignore their failures, a failing print raises.
void ImprimirCadena(bool p_booNegrita, const std::string& p_strTexto, int32_t p_lngTama);

}  // namespace itfBas
}  // namespace QZPantallas
