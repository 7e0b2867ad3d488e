#include "plataforma/formas/DirListBox.h"

#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Unidad.h"

namespace plataforma::formas {

namespace {

std::string Unir(const std::string& carpeta, const std::string& nombre) {
  return carpeta.back() == '\\' ? carpeta + nombre : carpeta + "\\" + nombre;
}

}  // namespace

DirListBox::DirListBox(MatrizBase& matriz, int16_t indice) : ListaRuta(matriz, indice) {
  AbrirEnCarpetaActual();
}

std::vector<ListaRuta::Entrada> DirListBox::Leer(const std::string& ruta,
                                                 int32_t& desplazamiento) const {
  std::vector<Entrada> entradas;
  entradas.push_back({"C:\\", std::string(interno::kUnidad) + "\\", 0, true, true});
  // "C:\A\B" has the ancestors C:\, C:\A and C:\A\B.
  size_t inicio = 3;
  while (inicio < ruta.size()) {
    size_t fin = ruta.find('\\', inicio);
    if (fin == std::string::npos) fin = ruta.size();
    entradas.push_back({ruta.substr(0, fin), ruta.substr(inicio, fin - inicio),
                        static_cast<int32_t>(entradas.size()), true, true});
    inicio = fin + 1;
  }
  desplazamiento = static_cast<int32_t>(entradas.size());
  for (const std::string& nombre : interno::Contenido(ruta, true)) {
    entradas.push_back({Unir(ruta, nombre), nombre, desplazamiento, true, false});
  }
  return entradas;
}

void DirListBox::Abrir(int32_t indice) {
  const std::string destino = List(indice);
  if (!destino.empty()) Path(destino);
}

void DirListBox::RutaCambiada() { eventos().Change(IndiceEvento()); }

}  // namespace plataforma::formas
