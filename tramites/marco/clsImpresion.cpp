#include "tramites/marco/clsImpresion.h"

#include <sstream>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsImpresion";

std::vector<std::string> Partes(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> partes;
  for (std::string p; in >> p;) partes.push_back(p);
  return partes;
}

bool EsEntero(const std::string& texto, int32_t& valor) {
  if (texto.empty() || texto.size() > 9) return false;
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
  }
  valor = std::stoi(texto);
  return true;
}

bool EsClave(const std::string& texto) {
  int32_t n = 0;
  return texto.size() > 2 && texto.compare(0, 2, "K_") == 0 && EsEntero(texto.substr(2), n) && n > 0;
}

}  // namespace

bool clsImpresion::booCargarDefiniciones(const std::string& p_strFichero) {
  if (!plataforma::ExisteRuta(p_strFichero) || plataforma::EsCarpeta(p_strFichero)) return false;
  std::istringstream texto(plataforma::DeWindows1252(plataforma::LeerBytes(p_strFichero)));
  std::map<std::string, Hoja> hojas;
  int32_t numero = 0;
  for (std::string linea; std::getline(texto, linea);) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    LeerLinea(linea, numero, p_strFichero, hojas);
  }
  hojas_ = std::move(hojas);
  return !hojas_.empty();
}

void clsImpresion::LeerLinea(const std::string& linea, int32_t numero, const std::string& fichero,
                             std::map<std::string, Hoja>& hojas) const {
  std::string limpia = plataforma::Trim(linea);
  if (limpia.empty() || limpia[0] == ';') return;
  auto p = Partes(limpia);
  auto fallo = [&] {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "Línea " + std::to_string(numero) + " no válida en " + fichero + ": " + limpia);
  };
  std::string tipo = plataforma::UCase(p[0]);
  if (tipo == "HOJA") {
    if (p.size() != 3 || hojas.count(p[1]) > 0) fallo();
    hojas[p[1]].strImagen = p[2] == "-" ? "" : p[2];
    return;
  }
  auto hoja = p.size() > 1 ? hojas.find(p[1]) : hojas.end();
  if (hoja == hojas.end() || p.size() < 3 || !EsClave(p[2])) fallo();
  if (tipo == "CAMPO" && p.size() == 8) {
    CampoHoja c{p[2], 0, 0, 0, 0, plataforma::UCase(p[7])};
    if (!EsEntero(p[3], c.lngIzquierda) || !EsEntero(p[4], c.lngArriba) || !EsEntero(p[5], c.lngAncho) ||
        !EsEntero(p[6], c.intTamano) || (c.strAlineacion != "I" && c.strAlineacion != "D" && c.strAlineacion != "C")) {
      fallo();
    }
    hoja->second.colCampos.push_back(c);
  } else if (tipo == "FILAS" && p.size() == 7) {
    FilasHoja f{p[2], 0, 0, 0, 0};
    if (!EsEntero(p[3], f.lngIzquierda) || !EsEntero(p[4], f.lngArriba) || !EsEntero(p[5], f.lngAlto) ||
        !EsEntero(p[6], f.lngAncho)) {
      fallo();
    }
    hoja->second.colFilas.push_back(f);
  } else {
    fallo();
  }
}

void clsImpresion::AsignarFondo(const std::string& p_strBitmap) {
  if (!plataforma::ExisteRuta(p_strBitmap) || plataforma::EsCarpeta(p_strBitmap)) {
    plataforma::Raise(plataforma::vbErrArchivoNoEncontrado, kOrigen);
  }
  strFondo_ = p_strBitmap;
}

void clsImpresion::AsignarCarpetaImagenes(const std::string& p_strCarpeta) {
  if (!plataforma::EsCarpeta(p_strCarpeta)) plataforma::Raise(plataforma::vbErrRutaNoEncontrada, kOrigen);
  strCarpetaImagenes_ = p_strCarpeta;
}

const clsImpresion::Hoja& clsImpresion::DefHoja(const std::string& p_strHoja) const {
  auto h = hojas_.find(plataforma::Trim(p_strHoja));
  if (h == hojas_.end()) plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, "No existe la hoja " + p_strHoja);
  return h->second;
}

}  // namespace QZTramites
