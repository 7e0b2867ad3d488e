#pragma once

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

#include "plataforma/impresora/ServicioImpresion.h"

namespace plataforma::interno {

// A document drawn with QPainter on a QPrinter: a PDF file or a job for a
// CUPS printer, which Qt submits when the document ends. A4 sheets, the
// painter working in twips from the printable area's top left.
class DocumentoQt : public DocumentoImpresion {
 public:
  // Starts the document on a printer already set up (output file or printer
  // name). Raises 482 when the device does not start.
  DocumentoQt(std::unique_ptr<QPrinter> impresora, const std::string& trabajo, int32_t orientacion,
              double margen);
  ~DocumentoQt() override;

  void NuevaPagina(int32_t orientacion) override;
  void Texto(const TextoImpreso& texto) override;
  void Imagen(const ImagenImpresa& imagen) override;
  void Linea(const LineaImpresa& linea) override;
  void Terminar() override;

 private:
  void PrepararPagina();

  std::unique_ptr<QPrinter> impresora_;
  QPainter pintor_;
  double margen_;
};

}  // namespace plataforma::interno
