#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {
class clsAccesos;
class clsConexion;
class clsMemoria;
class iDialogoImpresion;
}  // namespace QZTramites

// Start and end of a procedure run, and the routines that the procedure
// classes, hubs and step screens share. The routines work through the
// procedure context (VARGLOBAL) and may be called only inside a run. Each
// traps its own failures: the description in an information box titled as
// its comment says.
namespace QZTRAMITES_API QZTramites {
namespace PRINCIPAL {

// Opens the procedure context: the procedure database "_WJ\WJ.MDB" of the
// library folder, the six framework objects bound to it, the page layouts,
// the test background (only with p_booPruebas) and the page-image folder.
// True when every step succeeded. A step that answers False ends the start
// without a box; a failure of a step shows it under "Inicializar". A failed
// start releases whatever it created. The model is not read.
bool booInicializar(bool p_booPruebas, const std::string& p_strModelo = "");
// Releases the six objects (screens, memory, accesses, connection,
// printing, texts); nothing is reported.
void Finalizar();
// The library folder: setting QZ_CARPETA_TRAMITES, or else the folder from
// which the library was loaded.
std::string strCarpetaBiblioteca();

// Loads the first row of the access definition's SELECT into the record of
// the memory; True when a row was found. Box "Recuperar datos conexion".
bool booRecuperarDatos(const std::string& p_strAcceso, plataforma::Collection& p_colMemoria,
                       const std::shared_ptr<clsAccesos>& p_objAccesos,
                       const std::shared_ptr<clsMemoria>& p_objMemoria,
                       const std::shared_ptr<clsConexion>& p_objConexion = nullptr);
// Shows the first item of the error list: its message, and the label of its
// field when it names one. Question mode asks Yes/No and sets p_booRespuesta
// on Yes. Hands back the item's field in p_strCampo. Box "Mostrar Error".
void MostrarErrorValidacion(const plataforma::Collection& p_colErrores,
                            const std::string& p_strEntidad, const std::string& p_strIdioma,
                            const std::string& p_strTitulo, std::string& p_strCampo,
                            bool p_booPrefijo, bool p_booPregunta, bool& p_booRespuesta);
// Closes the text with a CR unless it already ends with a line break (a CR,
// or a CR LF pair), so that the last line ends as every other.
void CerrarTexto(std::string& p_strTexto);
// Cuts lines of at most p_intAncho characters from the front of the text
// into p_colLineas until it holds p_intMaxLineas: a line ends before a line
// break, else after its last blank, else at the width. What does not fit
// goes to p_strResto. Box "Texto a colección".
void TextoAColeccion(plataforma::Collection& p_colLineas, const std::string& p_strTexto,
                     int16_t p_intMaxLineas, int16_t p_intAncho, std::string& p_strResto);
// True when PERSONAS has a row for the NIF. Box "Existe persona".
bool booExistePersona(const std::string& p_strNIF);
// Shows the print-options dialog; when accepted, hands back place, date,
// printer and copies and answers True. A value that cannot be read answers
// False, so that nothing is printed with it. Box "Recuperar Datos impresión".
bool booRecuperarDatosImpresion(iDialogoImpresion& p_objDialogo, const std::string& p_strIdioma,
                                std::string& p_strLugar, std::string& p_strFecha,
                                std::string& p_strImpresora, int16_t& p_intCopias);
// The same with the print-options window F_IMPRESORA.
bool booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLugar,
                                std::string& p_strFecha, std::string& p_strImpresora,
                                int16_t& p_intCopias);
// Adds an empty text under each party key the collection lacks.
void CompletarPersona(plataforma::Collection& p_colPersona);
// Trims the concept text (written back) and answers its digits. Box
// "Obtener modelo".
std::string strObtenerModelo(std::string& p_strConcepto);
// The description of a period by its ORDEN, in the language ("E" Basque);
// "" when there is none. Box "Descripción período".
std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma);

}  // namespace PRINCIPAL
}  // namespace QZTramites
