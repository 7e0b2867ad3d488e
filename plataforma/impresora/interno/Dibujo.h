#pragma once

#include <QColor>
#include <QPainter>

#include <cstdint>

#include "plataforma/impresora/ServicioImpresion.h"

namespace plataforma::interno {

// The colour of a runtime colour value (&H00BBGGRR: red in the low byte).
QColor ColorImpresion(int32_t color);

// What the printer draws, on a painter whose coordinates are twips from the
// top left of the printable area. Each leaves the painter as it found it.
void DibujarTexto(QPainter& pintor, const TextoImpreso& texto);
// Raises 481 when the file is not a picture.
void DibujarImagen(QPainter& pintor, const ImagenImpresa& imagen);
void DibujarLinea(QPainter& pintor, const LineaImpresa& linea);

}  // namespace plataforma::interno
