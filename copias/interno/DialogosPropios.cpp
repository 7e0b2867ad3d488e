/*
 * Runs one backup file window per request: a form is created, given its settings, shown modally
 * and asked for its answer. The settings must go in before Show, because the windows read them
 * while they open. A new form for each call keeps an earlier choice from carrying over.
 */
#include "copias/interno/DialogosPropios.h"

#include "copias/interno/F_ELEGIR.h"
#include "copias/interno/F_GUARDAR.h"
#include "plataforma/formas/Constantes.h"

namespace QZCopias::interno {

namespace {

// Shows the library's windows modally and reads back what the user chose.
class DialogosPropios : public iDialogosCopia {
 public:
  RespuestaDialogoCopia Elegir(const std::string& strIdioma, const std::string& strPathDefecto,
                               const std::vector<FiltroCopia>& filtros) override {
    auto dialogo = std::make_shared<F_ELEGIR>();
    dialogo->strIdioma(strIdioma);
    dialogo->strPathDefecto(strPathDefecto);
    // The caller's filters go in before the window appends its own, so they come first in the
    // filter box.
    for (const FiltroCopia& f : filtros) {
      dialogo->AddExtension(f.strWildCard, f.strDes_Cas, f.strDes_Eus);
    }
    dialogo->Show(plataforma::formas::vbModal);
    return Respuesta(*dialogo);
  }

  RespuestaDialogoCopia Guardar(const std::string& strIdioma, const std::string& strPathDefecto,
                                const std::string& strArchivoDefecto) override {
    auto dialogo = std::make_shared<F_GUARDAR>();
    dialogo->strIdioma(strIdioma);
    dialogo->strPathDefecto(strPathDefecto);
    dialogo->strArchivoDefecto(strArchivoDefecto);
    dialogo->Show(plataforma::formas::vbModal);
    return Respuesta(*dialogo);
  }

 private:
  // A template, since strArchivoEscogido is declared in each window and not in their base. The
  // path is built only after acceptance.
  template <class Dialogo>
  static RespuestaDialogoCopia Respuesta(const Dialogo& dialogo) {
    RespuestaDialogoCopia r;
    r.booAceptar = dialogo.booAceptar();
    if (r.booAceptar) r.strArchivoEscogido = dialogo.strArchivoEscogido();
    return r;
  }
};

}  // namespace

std::shared_ptr<iDialogosCopia> CrearDialogosPropios() {
  return std::make_shared<DialogosPropios>();
}

}  // namespace QZCopias::interno
