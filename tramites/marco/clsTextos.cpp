/*
 * Loads two sets of texts from a database file into a map and answers lookups from that map alone.
 * booCargarTextos closes the database before it returns, so strLiteral needs no connection, but it
 * raises for every key until a load has succeeded.
 */
#include "tramites/marco/clsTextos.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/Workspace.h"

namespace QZTramites {

using plataforma::TextoSinNulo;

plataforma::Variant clsTextos::booCargarTextos(const std::string& p_strRuta,
                                               const std::string& p_strConjunto,
                                               const std::string& p_strConjuntoPantallas) {
  // Emptied before the file is opened, so a load that fails at opening leaves no texts rather than
  // the old ones.
  textos_.clear();
  // In DAO's argument order: not exclusive, and read-only.
  auto db =
      plataforma::dao::DBEngine::Instancia()->Workspaces(0)->OpenDatabase(p_strRuta, false, true);
  plataforma::DeshacerSiFalla(
      [&] {
        // When both names are the same set, each row meets both conditions but is still returned
        // once.
        auto rs = db->OpenRecordset(
            "SELECT TIPO, NUMERO, TEXTOCAS, TEXTOEUS FROM TEXTOS WHERE CONJUNTO = ? OR CONJUNTO = "
            "?",
            {plataforma::Variant(p_strConjunto), plataforma::Variant(p_strConjuntoPantallas)});
        for (; !rs->Eof(); rs->MoveNext()) {
          // Assignment through the key means that, of two rows with the same type and number, the
          // one read last stays.
          textos_[{plataforma::UCase(TextoSinNulo(rs->Fields(0)->Value())),
                   plataforma::CLng(rs->Fields(1)->Value())}] =
              Texto{TextoSinNulo(rs->Fields(2)->Value()), TextoSinNulo(rs->Fields(3)->Value())};
        }
        db->Close();
      },
      [&] { db->Close(); });
  return plataforma::Variant(!textos_.empty());
}

std::string clsTextos::strLiteral(const std::string& p_strTipo, int32_t p_lngNumero,
                                  const std::string& p_strIdioma) const {
  // The type is trimmed and upper-cased to match the stored key, so " con " finds "CON".
  auto t = textos_.find({plataforma::UCase(plataforma::Trim(p_strTipo)), p_lngNumero});
  if (t == textos_.end()) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, "clsTextos.strLiteral",
                      "No existe el texto " + p_strTipo + " " + std::to_string(p_lngNumero));
  }
  // Only a capital "E" selects Basque; "e" or an empty language gives Spanish.
  return p_strIdioma == "E" ? t->second.euskera : t->second.castellano;
}

}  // namespace QZTramites
