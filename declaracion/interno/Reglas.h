#pragma once

#include <memory>
#include <string>

namespace QZDatos {
class clsRegistro;
}

namespace QZDeclaracion {
class clsValidacionInforme;
}

// The steps that the rules objects of the domain share: the mandatory-field
// test, the street-type rule, the tax identification test and the writing
// of a note. Every helper raises its failures.
namespace QZDeclaracion::interno {

// The record a rules operation was given; raises 91 for none.
QZDatos::clsRegistro& regDatos(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);

// The first mandatory field of the record, in definition order, that is
// empty, leaving out the one named; "" when every other one is filled.
// Raises 91 when the record cannot be checked.
std::string strObligatorioVacio(QZDatos::clsRegistro& p_regDatos,
                                const std::string& p_strExcepto = "");

// Blanks SIGLAS when it holds a code that the table SIGLASCALLE of the
// application database lacks; true when it blanked it.
bool booBorrarSiglasDesconocidas(QZDatos::clsRegistro& p_regDatos);

// The street-type rule as the booCalcular of the rules class named, for a
// record with an address: only "SIGLAS" is handled; a failure shows the
// error box under "[" class "]:Calcular" and gives false.
bool booCalcularSiglas(const char* p_strClase,
                       const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                       const std::string& p_strCampo);

// True when NIF is empty or accepted, entities admitted.
bool booNIFAceptado(const QZDatos::clsRegistro& p_regDatos);

// Writes the note (record number 0, no tag) when a report is given, and
// returns false, the result of a failed check.
bool booAnotar(const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
               const std::string& p_strEntidad, const std::string& p_strCampo,
               const std::string& p_strBloque, const std::string& p_strCodigo);

// The validation that the simple rules share: the mandatory fields, then,
// when the record has a NIF, its acceptance; each failure is noted under
// the entity.
bool booValidarObligatoriosYNIF(QZDatos::clsRegistro& p_regDatos,
                                const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
                                const std::string& p_strEntidad, bool p_booConNIF);
// The same as the whole booValidar of the rules class named: any failure
// (no record) gives false, without a box.
bool booValidarObligatoriosYNIF(const char* p_strClase,
                                const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                const std::shared_ptr<clsValidacionInforme>& p_objValInforme,
                                const std::string& p_strEntidad, bool p_booConNIF) noexcept;

}  // namespace QZDeclaracion::interno
