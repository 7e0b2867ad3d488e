#pragma once

#include <cstdint>
#include <string>

namespace QZDatos {
class clsTipoPublico;
}

// The conversions of a presentation type between the stored form X, the
// display form P and the edit form E. No state: one dispatcher per
// direction picks the routine by the kind of the storage type (a type
// without storage type converts as text). The routines raise whatever their
// property reads and value-list lookups raise; the members of
// clsTipoPublico turn every failure into the empty text.
namespace QZDatos::interno::TiposFormatos {

std::string strXtoP(const clsTipoPublico& p_objTipo, const std::string& p_strXValor,
                    bool p_booMostrarCero);
std::string strPtoX(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strPtoE(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strEtoP(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                    int16_t p_intMaxLong, bool p_booMostrarCero);

std::string strXtoPTexto(const clsTipoPublico& p_objTipo, const std::string& p_strXValor);
std::string strXtoPNumero(const clsTipoPublico& p_objTipo, const std::string& p_strXValor,
                          bool p_booMostrarCero);
std::string strXtoPFecha(const clsTipoPublico& p_objTipo, const std::string& p_strXValor);
std::string strXtoPBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strXValor);

std::string strPtoXTexto(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strPtoXNumero(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strPtoXFecha(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strPtoXBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);

std::string strPtoENumero(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);
std::string strPtoEFecha(const clsTipoPublico& p_objTipo, const std::string& p_strPValor);

std::string strEtoPTexto(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                         int16_t p_intMaxLong);
// The number formatter: sign, grouped integer digits, exactly intDecimales
// decimal digits (cut, not rounded); zero and unreadable numbers shown as
// "" unless a show-zero flag is set.
std::string strEtoPNumero(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                          bool p_booMostrarCero);
std::string strEtoPFecha(const clsTipoPublico& p_objTipo, const std::string& p_strEValor);
std::string strEtoPBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strEValor);

}  // namespace QZDatos::interno::TiposFormatos
