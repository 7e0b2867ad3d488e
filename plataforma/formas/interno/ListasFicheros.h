#pragma once

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace plataforma::formas::interno {

// What the file lists share: reading a folder, matching patterns, indexes.
std::vector<std::string> Entradas(const std::string& carpeta, bool carpetas);
bool Coincide(const std::string& nombre, const std::string& patrones);
std::string SinSeparadorFinal(std::string ruta);
// The folder's full local path; raises 76 when it is not a folder.
std::string CarpetaExistente(const std::string& ruta, const std::string& origen);
std::string Unir(const std::string& carpeta, const std::string& nombre);
void Indice(int32_t i, int32_t desde, int32_t cuenta, const std::string& origen);
void LlenarLista(QWidget* lista, const std::vector<std::string>& textos, int32_t actual);

}  // namespace plataforma::formas::interno
