#pragma once

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <string>
#include <vector>

#include "plataforma/impresora/ServicioImpresion.h"

namespace plataforma::interno {

// A document drawn page by page on pictures of the printable area, each page
// saved into the next of its files when it ends (ServicioImpresionImagenes).
class DocumentoImagen : public DocumentoImpresion {
 public:
  DocumentoImagen(std::vector<std::string> ficheros, double puntosPorPulgada,
                  bool fondoTransparente, int32_t orientacion, double margen);
  ~DocumentoImagen() override;

  void NuevaPagina(int32_t orientacion) override;
  void Texto(const TextoImpreso& texto) override;
  void Imagen(const ImagenImpresa& imagen) override;
  void Linea(const LineaImpresa& linea) override;
  void Terminar() override;

 private:
  void EmpezarPagina(int32_t orientacion);
  QPainter& Pintor();
  void GuardarPagina();

  std::vector<std::string> ficheros_;
  double escala_;
  bool transparente_;
  double margen_;
  size_t pagina_ = 0;  // the file of the page in progress
  QImage imagen_;
  QPainter pintor_;
};

}  // namespace plataforma::interno
