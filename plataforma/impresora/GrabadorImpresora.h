#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/impresora/Exporta.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/ServicioImpresion.h"

namespace PLATAFORMA_IMPRESORA_API plataforma {

// For tests: printers that keep what is printed on them. Every document is
// kept with its job name, printer, margin and pages, each page with the texts,
// pictures and lines drawn on it in order; `terminado` turns True at EndDoc.
class ServicioGrabador : public ServicioImpresion {
 public:
  struct Pagina {
    int32_t orientacion = 1;
    std::vector<TextoImpreso> textos;
    std::vector<ImagenImpresa> imagenes;
    std::vector<LineaImpresa> lineas;
  };
  struct Documento {
    std::string impresora;
    std::string trabajo;
    double margen = 0;
    std::vector<Pagina> paginas;
    bool terminado = false;
  };

  std::vector<std::string> Impresoras() const override;
  std::string ImpresoraPorDefecto() const override;
  std::unique_ptr<DocumentoImpresion> Empezar(const std::string& impresora,
                                              const std::string& trabajo, int32_t orientacion,
                                              double margen) override;

  // The installed printers it offers and the default one, which tests may
  // change before printing.
  std::vector<std::string> impresoras{"Impresora de pruebas", "Otra impresora"};
  std::string porDefecto = "Impresora de pruebas";
  std::vector<Documento> documentos;
};

// Puts a printer on a recording service in force for the life of the guard
// and then puts back the one it replaced.
class GrabadorImpresora {
 public:
  GrabadorImpresora();
  ~GrabadorImpresora();
  GrabadorImpresora(const GrabadorImpresora&) = delete;
  GrabadorImpresora& operator=(const GrabadorImpresora&) = delete;

  ServicioGrabador& operator*() { return *servicio_; }
  ServicioGrabador* operator->() { return servicio_.get(); }
  // The printer in force while the guard lives.
  Printer& Impresora() { return *impresora_; }

 private:
  std::shared_ptr<ServicioGrabador> servicio_;
  std::shared_ptr<Printer> impresora_;
  std::shared_ptr<Printer> anterior_;
};

}  // namespace plataforma
